// Every field of a return and of one sheet of each kind, stored in the own document and read into a new return.
#include "support/testing.h"

#include "core/clock.h"
#include "declaration/ownxml.h"
#include "forms/cit8_fixture.h"
#include "forms/ownxml/ownxml_fixture.h"

#include <QSet>

namespace tarvo::forms {
namespace {

using namespace declaration;
using test::newCit8;
using test::reopened;
using test::sheet;

/// A value of the field's type that tells it from the other fields of its row, made from its place in the row.
Value distinct(const Field& field, int place)
{
    const FieldType& type = field.type();
    switch (type.kind()) {
    case FieldType::Kind::Text:
        // Characters that XML escapes, and Polish ones, where the width leaves room for them.
        return type.width() >= 8 ? QStringLiteral("Ż<&> %1").arg(place)
                                 : QString::number(place, 36).rightJustified(std::min(type.width(), 2), u'0');
    case FieldType::Kind::Memo:
        return QStringLiteral("Opis %1,\nw dwóch wierszach. ").arg(place).repeated(150).trimmed();
    case FieldType::Kind::Integer:
        return place + 1;
    case FieldType::Kind::Currency:
        return Decimal::fromUnits((place % 3 == 0 ? -1 : 1) * (place * 100'003 + 37), 2);
    case FieldType::Kind::Number:
        return Decimal::fromUnits(place % 900 * 100 + 50, 2);
    case FieldType::Kind::Date:
        return QDate(2013, 1, 1).addDays(place);
    case FieldType::Kind::Logical:
        return place % 2 == 0;
    }
    return {};
}

/// Every field of the row but its key and those named takes its distinct value.
void fill(Row& row, const QStringList& kept = {})
{
    for (int place = 1; place < row.layout().size(); ++place)
        if (!kept.contains(row.layout().field(place).name()))
            row.set(place, distinct(row.layout().field(place), place));
}

/// The fields of a sheet that its element does not hold, as the definitions of the elements list them: the copies of
/// the return's header, the counts and numbers of the sheets, and what no page shows.
struct Kind {
    const char* key;
    QStringList notStored;
};

const QStringList seat{"dane_kraj", "dane_wojewodztwo", "dane_powiat", "dane_gmina", "dane_ulica", "dane_nrdomu",
    "dane_nrlokalu", "dane_miejscowosc", "dane_kod", "dane_poczta"};
const QStringList person{"dane_nazwisko", "dane_imie", "dane_dataur"};

const Kind kinds[] = {
    {"CIT-8/O", {"info_okresod", "info_okresdo", "dane_nip", "dane_nazwa", "dane_regon"}},
    {"CIT-D",
        QStringList{"info_okresod", "info_okresdo", "info_zalno", "info_zalcount", "info_us", "info_zezn", "info_cel",
            "info_nazwisko", "info_imie", "info_data", "dane_nip", "dane_nazwa", "dane_regon"}
            + seat},
    {"CIT-ST",
        QStringList{"info_okresod", "info_okresdo", "info_zalno", "info_zalcount", "info_us", "info_cel", "info_sposob",
            "info_nazwisko", "dane_nip", "dane_nazwa", "dane_regon"}
            + seat},
    {"CIT-ST/A", {"info_zalno", "dane_nip", "dane_nazwa", "dane_regon"}},
    {"SSE-R", QStringList{"info_okresod", "info_okresdo", "dane_nip", "dane_rodzaj", "dane_nazwa"} + person},
    {"SSE-R4", QStringList{"info_okresod", "info_okresdo", "dane_nip", "dane_rodzaj", "dane_nazwa"} + person},
    {"SSE/A", QStringList{"info_zalno", "info_zalcount", "dane_nip", "dane_rodzaj", "dane_nazwa"} + person},
    {"SSE-R/A", QStringList{"info_zalno", "info_zalcount", "dane_nip", "dane_rodzaj", "dane_nazwa"} + person},
    {"SPR/MT",
        QStringList{"info_okresod", "info_okresdo", "dane_nip", "dane_rodzaj", "dane_nazwa", "dane_regon"} + person},
    // Only the text of the justification; the subjects are working copies of the window's rules.
    {"ORD-ZU", {}},
};

/// The main record's counts of sheets, which follow the sheets read.
const QStringList counts{"info_citst", "info_sser", "info_cit8o", "info_citd", "info_spr2"};

/// A return with one sheet of each kind, every field of each filled.
Declaration filledReturn()
{
    Declaration declaration = newCit8();
    for (const Kind& kind : kinds)
        declaration.readSheet(kind.key);
    fill(declaration.main(), counts);
    for (const Kind& kind : kinds)
        fill(const_cast<Row&>(sheet(declaration, kind.key)));
    return declaration;
}

TEST(Cit8OwnXmlRoundTrip, EveryFieldComesBack)
{
    const FixedClock clock(QDateTime(QDate(2015, 3, 1), QTime(9, 0)));
    const Declaration original = filledReturn();
    const Declaration back = reopened(writeOwnXml(original));

    const Row& main = back.document().main();
    for (int place = 1; place < main.layout().size(); ++place)
        EXPECT_EQ(main.at(place), original.document().main().at(place))
            << main.layout().field(place).name().toStdString();

    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.key);
        ASSERT_EQ(back.sheetCount(kind.key), 1);
        const Row& written = sheet(original, kind.key);
        const Row& read = sheet(back, kind.key);
        const Layout& layout = read.layout();
        const QStringList stored = back.form().attachment(kind.key)->kind().ownMapping().fields();
        for (int place = 1; place < layout.size(); ++place) {
            const QString name = layout.field(place).name();
            const std::string shown = name.toStdString();
            const bool isStored = stored.contains(name, Qt::CaseInsensitive);
            if (QString(kind.key) == "ORD-ZU") {
                EXPECT_EQ(isStored, name == "p13") << shown;
            } else {
                EXPECT_NE(isStored, kind.notStored.contains(name)) << shown << " is stored unless listed";
            }
            if (isStored) {
                EXPECT_EQ(read.at(place), written.at(place)) << shown;
            }
        }
    }
}

TEST(Cit8OwnXmlRoundTrip, SeveralSheetsComeBackInTheirOrderWithTheReturnsHeader)
{
    Declaration original = newCit8();
    original.enter("c_form.info_nazwisko", "Jan Kowalski");
    original.enter("c_form.info_data", QDate(2015, 3, 20));
    for (const char* donor : {"pierwszy", "drugi", "trzeci"}) {
        const QString dokid = original.addSheet("CIT-D");
        original.enter(dokid, original.field("c_citd.dar1_nazwa"), donor);
    }
    const Declaration back = reopened(writeOwnXml(original));
    ASSERT_EQ(back.sheetCount("CIT-D"), 3);
    const char* donors[] = {"pierwszy", "drugi", "trzeci"};
    for (int n = 0; n < 3; ++n) {
        const Row& read = sheet(back, "CIT-D", n);
        EXPECT_EQ(read["dar1_nazwa"], donors[n]);
        EXPECT_EQ(read["info_zalno"], n + 1);
        EXPECT_EQ(read["info_zalcount"], 3);
        EXPECT_EQ(read["info_imie"].text().trimmed(), "Jan");
        EXPECT_EQ(read["info_nazwisko"], "Kowalski");
        EXPECT_EQ(read["info_data"], QDate(2015, 3, 20));
    }
    EXPECT_EQ(back.value("c_form.info_citd"), 3);
}

/// A round trip cannot see two elements swapped; these are the paths that the definitions give the fields, chosen
/// where names repeat, slots count and codes sit in attributes.
TEST(Cit8OwnXmlRoundTrip, EachFieldInItsElement)
{
    const FixedClock clock(QDateTime(QDate(2015, 3, 1), QTime(9, 0)));
    const Declaration declaration = filledReturn();
    const QString text = writeOwnXml(declaration);
    struct Place {
        const char* kind;
        const char* path;
        const char* field;
    };
    // The kinds' elements stand in the order the document writes them.
    const QStringList order{
        "CIT-8/O", "CIT-D", "SSE-R", "SSE-R4", "SSE/A", "SSE-R/A", "CIT-ST/A", "CIT-ST", "SPR/MT", "ORD-ZU"};
    const Place places[] = {{"", "INFO/US/@ID", "info_uskid"}, {"", "INFO/US", "info_us"},
        {"", "INFO/NAZWISKO", "info_nazwisko"}, {"", "INFO/TELEFON", "info_telefon"}, {"", "INFO/DATA", "info_data"},
        {"", "INFO/OKRESDO", "info_okresdo"}, {"", "INFO/CEL", "info_cel"}, {"", "INFO/SPR2", "info_spr2"},
        {"", "DANE/REGON", "dane_regon"}, {"", "DANE/KRAJ/@ID", "dane_krajid"}, {"", "DANE/KRAJ", "dane_kraj"},
        {"", "DANE/NR_LOKALU", "dane_nrlokalu"}, {"", "DANE/DOKUMENTACJA", "dane_dokumentacja"},
        {"", "POLA/P57", "p57"}, {"CIT-8/O", "POLA/P18", "p18"}, {"CIT-8/O", "POLA/P58", "p58"},
        {"CIT-D", "INFO/RODZAJ", "info_rodzaj"}, {"CIT-D", "DARCZYNCY/DARCZYNCA[3]/KRAJ/@ID", "dar3_krajid"},
        {"CIT-D", "DARCZYNCY/DARCZYNCA[2]/NR_DOMU", "dar2_nrdomu"},
        {"CIT-D", "OBDAROWANI/OBDAROWANY[3]/KOD_KRAJU", "obd3_kodkraju"},
        {"CIT-D", "OBDAROWANI/OBDAROWANY[1]/NUMER", "obd1_numer"}, {"CIT-D", "POLA/P74", "p74"},
        {"SSE-R", "INFO/SSERA", "info_ssera"}, {"SSE-R", "SPOLKI/SPOLKA[2]/STREFA", "sp2_strefa"},
        {"SSE-R", "SPOLKI/SPOLKA[1]/ADRES", "sp1_adres"}, {"SSE-R", "POLA/P6a", "p6a"}, {"SSE-R", "POLA/P18a", "p18a"},
        {"SSE-R", "POLA/P9", "p9"}, {"SSE-R4", "SPOLKI/SPOLKA[2]/STREFA", "sp2_strefa"},
        {"SSE-R4", "POLA/P20a", "p20a"}, {"SSE-R4", "POLA/P9", "p9"}, {"SSE/A", "SPOLKI/SPOLKA[7]/NAZWA", "sp7_nazwa"},
        {"SSE/A", "SPOLKI/SPOLKA[7]/STREFA", "sp7_strefa"}, {"SSE-R/A", "POMOCE/POMOC[6]/PODSTAWA", "pop6_podstawa"},
        {"SSE-R/A", "POMOCE/POMOC[1]/DATA", "pop1_data"}, {"SSE-R/A", "POMOCE/POMOC[2]/RODZAJ", "pop2_rodzaj"},
        {"SSE-R/A", "KOSZTY/KOSZT[26]/MIESIAC", "kos26_miesiac"}, {"SSE-R/A", "KOSZTY/KOSZT[26]/ROK", "kos26_rok"},
        {"SSE-R/A", "KOSZTY/KOSZT[25]/RODZAJ", "kos25_rodzaj"},
        {"CIT-ST/A", "ZAKLADY/ZAKLAD[5]/NAZWA_SKR", "zak5_nazwaskr"},
        {"CIT-ST/A", "ZAKLADY/ZAKLAD[5]/KRAJ/@ID", "zak5_krajid"}, {"CIT-ST/A", "ZAKLADY/ZAKLAD[4]/KRAJ", "zak4_kraj"},
        {"CIT-ST/A", "ZAKLADY/ZAKLAD[1]/DATA", "zak1_data"}, {"CIT-ST/A", "ZAKLADY/ZAKLAD[2]/GMINA", "zak2_gmina"},
        {"CIT-ST", "INFO/DATA", "info_data"}, {"CIT-ST", "POLA/P22", "p22"},
        {"CIT-ST", "ZAKLADY/ZAKLAD[18]/GMINA/@ID", "zak18_gminaid"},
        {"CIT-ST", "ZAKLADY/ZAKLAD[18]/GMINA", "zak18_gmina"}, {"CIT-ST", "ZAKLADY/ZAKLAD[17]/ILOSC", "zak17_ilosc"},
        {"SPR/MT", "INFO/DATA", "info_data"}, {"SPR/MT", "DECYZJA/OKRES_DO", "decy_okresdo"},
        {"SPR/MT", "DECYZJA/RODZAJ", "poro_rodzaj"}, {"SPR/MT", "PODMIOT/KRAJ/@ID", "podm_krajid"},
        {"SPR/MT", "PODMIOT/KRAJ", "podm_kraj"}, {"SPR/MT", "PODMIOT/ADRES/KRAJ/@ID", "adre_krajid"},
        {"SPR/MT", "PODMIOT/ADRES/POCZTA", "adre_poczta"}, {"SPR/MT", "PODMIOT/IMIE", "podm_imie"},
        {"SPR/MT", "MEMA/RODZAJ", "decy_rodzaj"}, {"SPR/MT", "MEMA/SKUTKI", "decy_skutki"},
        {"ORD-ZU", "POLA/P13", "p13"}};
    for (const Place& place : places) {
        const QString kind = place.kind;
        const QString element = kind.isEmpty()
            ? QStringLiteral("/FORM")
            : QStringLiteral("/FORM/ZALACZNIKI/ZALACZNIK[%1]").arg(order.indexOf(kind) + 1);
        const Row& row = kind.isEmpty() ? declaration.document().main() : sheet(declaration, kind);
        EXPECT_EQ(test::nodeText(text, element + u'/' + place.path), row[place.field].toString())
            << place.kind << " " << place.path;
    }
}

} // namespace
} // namespace tarvo::forms
