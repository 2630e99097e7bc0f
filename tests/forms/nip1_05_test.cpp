// The NIP-1 application of version 5: every box of its own document at its element, read back whole, the reading of
// documents of another version or variant, whole or only their identification, and the help of its boxes.
#include "support/testing.h"

#include "declaration/declaration.h"
#include "declaration/ruleset.h"
#include "declaration/storedxml.h"
#include "forms/nip1_05/nip1_05.h"
#include "xml/qsxml.h"

#include <map>

namespace tarvo::forms {
namespace {

using namespace declaration;

// googletest builds a new fixture object for each test, so every test gets its own form and rules
// and nothing one test stores can reach another.
struct Nip1Version5 : ::testing::Test {
    // Declared before the rules because members are initialised in the order of their declaration
    // and the rules are built from this form; with the two swapped, they would be built from an
    // object not yet constructed.
    const Form form = nip1_05::version5();
    const RuleSet rules{form};

    // Starts a new application on the fixture's form and rules, so one test can hold two of them
    // side by side: one that writes a document or reads it whole, and one that starts again from
    // the defaults.
    Declaration application() const { return Declaration(form, rules); }
};

/// Each element of the document with the field it holds; a name's code stands in its `ID`.
const std::vector<std::pair<QString, QString>> elements{{"/FORM/INFO/CEL", "info_cel"},
    {"/FORM/INFO/US/@ID", "info_uskid"}, {"/FORM/INFO/US", "info_us"}, {"/FORM/INFO/ZAKRES", "info_zakres"},
    {"/FORM/INFO/USOLD/@ID", "info_usoldid"}, {"/FORM/INFO/USOLD", "info_usold"},
    {"/FORM/INFO/ZMIANA1", "info_zmiana1"}, {"/FORM/INFO/ZMIANA2", "info_zmiana2"},
    {"/FORM/INFO/ZMIANA3", "info_zmiana3"}, {"/FORM/INFO/ZMIANA4", "info_zmiana4"},
    {"/FORM/INFO/ZMIANA5", "info_zmiana5"}, {"/FORM/INFO/ZMIANA6", "info_zmiana6"},
    {"/FORM/INFO/ZMIANA7", "info_zmiana7"}, {"/FORM/INFO/ZMIANA8", "info_zmiana8"},
    {"/FORM/INFO/ZMIANA9", "info_zmiana9"}, {"/FORM/INFO/ZMIANA10", "info_zmiana10"},
    {"/FORM/INFO/ZMIANA11", "info_zmiana11"}, {"/FORM/INFO/ZMIANA12", "info_zmiana12"},
    {"/FORM/INFO/NIPB", "info_nipb"}, {"/FORM/INFO/NIPC", "info_nipc"}, {"/FORM/INFO/DOK1", "info_dok1"},
    {"/FORM/INFO/DOK2", "info_dok2"}, {"/FORM/INFO/DOK3", "info_dok3"}, {"/FORM/INFO/DOK4", "info_dok4"},
    {"/FORM/INFO/DOK5", "info_dok5"}, {"/FORM/INFO/DOK6", "info_dok6"}, {"/FORM/INFO/DOK7", "info_dok7"},
    {"/FORM/INFO/IMIE", "info_imie"}, {"/FORM/INFO/NAZWISKO", "info_nazwisko"}, {"/FORM/INFO/NIP", "info_nip"},
    {"/FORM/INFO/ADRES", "info_adres"}, {"/FORM/INFO/DATA", "info_data"}, {"/FORM/DANE/NIP", "dane_nip"},
    {"/FORM/DANE/PESEL", "dane_pesel"}, {"/FORM/DANE/NAZWISKO", "dane_nazwisko"}, {"/FORM/DANE/IMIE", "dane_imie"},
    {"/FORM/DANE/IMIE2", "dane_imie2"}, {"/FORM/DANE/IMIEO", "dane_imieo"}, {"/FORM/DANE/IMIEM", "dane_imiem"},
    {"/FORM/DANE/DATA_UR", "dane_dataur"}, {"/FORM/DANE/MIEJSCE_UR", "dane_miejsceur"},
    {"/FORM/DANE/PLEC", "dane_plec"}, {"/FORM/DANE/NAZWISKO_ROD", "dane_nazwiskorod"},
    {"/FORM/DANE/DOKUMENT/@ID", "dane_dokumentid"}, {"/FORM/DANE/DOKUMENT", "dane_dokument"},
    {"/FORM/DANE/DOKUMENT_NR", "dane_dokumentnr"}, {"/FORM/DANE/OBYWAT_PL", "dane_obywatpl"},
    {"/FORM/DANE/OBYWAT_KRAJ1/@ID", "dane_obywatkrajid1"}, {"/FORM/DANE/OBYWAT_KRAJ1", "dane_obywatkraj1"},
    {"/FORM/DANE/OBYWAT_KRAJ2/@ID", "dane_obywatkrajid2"}, {"/FORM/DANE/OBYWAT_KRAJ2", "dane_obywatkraj2"},
    {"/FORM/DANE/OBYWAT_KRAJ3/@ID", "dane_obywatkrajid3"}, {"/FORM/DANE/OBYWAT_KRAJ3", "dane_obywatkraj3"},
    {"/FORM/DANE/NIP_KRAJ1/@ID", "dane_nipkraj1id"}, {"/FORM/DANE/NIP_KRAJ1", "dane_nipkraj1"},
    {"/FORM/DANE/NIP_NR1", "dane_nipnr1"}, {"/FORM/DANE/NIP_KRAJ2/@ID", "dane_nipkraj2id"},
    {"/FORM/DANE/NIP_KRAJ2", "dane_nipkraj2"}, {"/FORM/DANE/NIP_NR2", "dane_nipnr2"},
    {"/FORM/DANE/NIEMA", "dane_niema"}, {"/FORM/DANE/KORESPONDENCJA", "dane_korespond"},
    {"/FORM/DANE/DATA_ZAMEL", "dane_datazamel"}, {"/FORM/DANE/KRAJ/@ID", "dane_krajid"},
    {"/FORM/DANE/KRAJ", "dane_kraj"}, {"/FORM/DANE/WOJEWODZTWO", "dane_wojewodztwo"},
    {"/FORM/DANE/POWIAT", "dane_powiat"}, {"/FORM/DANE/GMINA", "dane_gmina"}, {"/FORM/DANE/ULICA", "dane_ulica"},
    {"/FORM/DANE/NR_DOMU", "dane_nrdomu"}, {"/FORM/DANE/NR_LOKALU", "dane_nrlokalu"},
    {"/FORM/DANE/MIEJSCOWOSC", "dane_miejscowosc"}, {"/FORM/DANE/KOD", "dane_kod"},
    {"/FORM/DANE/POCZTA", "dane_poczta"}, {"/FORM/DANE/TELEFON", "dane_telefon"}, {"/FORM/DANE/FAKS", "dane_faks"},
    {"/FORM/DANE/EMAIL", "dane_email"}, {"/FORM/DANE/ZAMIESZKANIE/DATA_ZAMIE", "dane_zam_datazamie"},
    {"/FORM/DANE/ZAMIESZKANIE/KRAJ/@ID", "dane_zam_krajid"}, {"/FORM/DANE/ZAMIESZKANIE/KRAJ", "dane_zam_kraj"},
    {"/FORM/DANE/ZAMIESZKANIE/WOJEWODZTWO", "dane_zam_wojewodztwo"},
    {"/FORM/DANE/ZAMIESZKANIE/POWIAT", "dane_zam_powiat"}, {"/FORM/DANE/ZAMIESZKANIE/GMINA", "dane_zam_gmina"},
    {"/FORM/DANE/ZAMIESZKANIE/ULICA", "dane_zam_ulica"}, {"/FORM/DANE/ZAMIESZKANIE/NR_DOMU", "dane_zam_nrdomu"},
    {"/FORM/DANE/ZAMIESZKANIE/NR_LOKALU", "dane_zam_nrlokalu"},
    {"/FORM/DANE/ZAMIESZKANIE/MIEJSCOWOSC", "dane_zam_miejscowosc"}, {"/FORM/DANE/ZAMIESZKANIE/KOD", "dane_zam_kod"},
    {"/FORM/DANE/ZAMIESZKANIE/POCZTA", "dane_zam_poczta"}, {"/FORM/DANE/BANK_KRAJ/@ID", "dane_bankkrajid"},
    {"/FORM/DANE/BANK_KRAJ", "dane_bankkraj"}, {"/FORM/DANE/BANK", "dane_bank"},
    {"/FORM/DANE/POSIADACZ", "dane_posiadacz"}, {"/FORM/DANE/RACHUNEK", "dane_rachunek"},
    {"/FORM/DANE/REZYGNACJA", "dane_rezygnacja"}, {"/FORM/DZIAL/DATA", "dzial_data"},
    {"/FORM/DZIAL/REGON", "dzial_regon"}, {"/FORM/DZIAL/RODZAJ", "dzial_rodzaj"}, {"/FORM/DZIAL/PKD", "dzial_pkd"},
    {"/FORM/DZIAL/STATUS1", "dzial_status1"}, {"/FORM/DZIAL/STATUS2", "dzial_status2"},
    {"/FORM/DZIAL/BANKI/ZWROT/KRAJ/@ID", "dzial_bank_bank1krajid"},
    {"/FORM/DZIAL/BANKI/ZWROT/KRAJ", "dzial_bank_bank1kraj"}, {"/FORM/DZIAL/BANKI/ZWROT/NAZWA", "dzial_bank_bank1"},
    {"/FORM/DZIAL/BANKI/ZWROT/POSIADACZ", "dzial_bank_posiadacz1"},
    {"/FORM/DZIAL/BANKI/ZWROT/RACHUNEK", "dzial_bank_rachunek1"},
    {"/FORM/DZIAL/BANKI/ZWROT/RACHUNEKOLD", "dzial_bank_rachunek1old"},
    {"/FORM/DZIAL/BANKI/BANK[1]/KRAJ/@ID", "dzial_bank_bank2krajid"},
    {"/FORM/DZIAL/BANKI/BANK[1]/KRAJ", "dzial_bank_bank2kraj"}, {"/FORM/DZIAL/BANKI/BANK[1]/NAZWA", "dzial_bank_bank2"},
    {"/FORM/DZIAL/BANKI/BANK[1]/POSIADACZ", "dzial_bank_posiadacz2"},
    {"/FORM/DZIAL/BANKI/BANK[1]/RACHUNEK", "dzial_bank_rachunek2"},
    {"/FORM/DZIAL/BANKI/BANK[1]/LIKWIDACJA", "dzial_bank_likwidacja2"},
    {"/FORM/DZIAL/BANKI/BANK[2]/KRAJ/@ID", "dzial_bank_bank3krajid"},
    {"/FORM/DZIAL/BANKI/BANK[2]/KRAJ", "dzial_bank_bank3kraj"}, {"/FORM/DZIAL/BANKI/BANK[2]/NAZWA", "dzial_bank_bank3"},
    {"/FORM/DZIAL/BANKI/BANK[2]/POSIADACZ", "dzial_bank_posiadacz3"},
    {"/FORM/DZIAL/BANKI/BANK[2]/RACHUNEK", "dzial_bank_rachunek3"},
    {"/FORM/DZIAL/BANKI/BANK[2]/LIKWIDACJA", "dzial_bank_likwidacja3"},
    {"/FORM/DZIAL/BIURO/RODZAJ", "dzial_biuro_rodzaj"}, {"/FORM/DZIAL/BIURO/MIEJSCE", "dzial_biuro_miejsce"},
    {"/FORM/DZIAL/BIURO/NIP", "dzial_biuro_nip"}, {"/FORM/DZIAL/BIURO/NAZWA", "dzial_biuro_nazwa"},
    {"/FORM/DZIAL/BIURO/KRAJ/@ID", "dzial_biuro_krajid"}, {"/FORM/DZIAL/BIURO/KRAJ", "dzial_biuro_kraj"},
    {"/FORM/DZIAL/BIURO/WOJEWODZTWO", "dzial_biuro_wojewodztwo"}, {"/FORM/DZIAL/BIURO/POWIAT", "dzial_biuro_powiat"},
    {"/FORM/DZIAL/BIURO/GMINA", "dzial_biuro_gmina"}, {"/FORM/DZIAL/BIURO/ULICA", "dzial_biuro_ulica"},
    {"/FORM/DZIAL/BIURO/NR_DOMU", "dzial_biuro_nrdomu"}, {"/FORM/DZIAL/BIURO/NR_LOKALU", "dzial_biuro_nrlokalu"},
    {"/FORM/DZIAL/BIURO/MIEJSCOWOSC", "dzial_biuro_miejscowosc"}, {"/FORM/DZIAL/BIURO/KOD", "dzial_biuro_kod"},
    {"/FORM/DZIAL/BIURO/POCZTA", "dzial_biuro_poczta"}, {"/FORM/DZIAL/REJESTRACJA/ORGAN", "dzial_rej_organ"},
    {"/FORM/DZIAL/REJESTRACJA/REJESTR", "dzial_rej_rejestr"}, {"/FORM/DZIAL/REJESTRACJA/DATA", "dzial_rej_data"},
    {"/FORM/DZIAL/REJESTRACJA/NUMER", "dzial_rej_numer"}, {"/FORM/DZIAL/REJESTRACJA/NAZWA", "dzial_rej_nazwa"},
    {"/FORM/DZIAL/REJESTRACJA/NAZWA_SKR", "dzial_rej_nazwaskr"},
    {"/FORM/DZIAL/SIEDZIBA/KORESPONDENCJA", "dzial_sie_korespond"},
    {"/FORM/DZIAL/SIEDZIBA/DATA_OD", "dzial_sie_dataod"}, {"/FORM/DZIAL/SIEDZIBA/KRAJ/@ID", "dzial_sie_krajid"},
    {"/FORM/DZIAL/SIEDZIBA/KRAJ", "dzial_sie_kraj"}, {"/FORM/DZIAL/SIEDZIBA/WOJEWODZTWO", "dzial_sie_wojewodztwo"},
    {"/FORM/DZIAL/SIEDZIBA/POWIAT", "dzial_sie_powiat"}, {"/FORM/DZIAL/SIEDZIBA/GMINA", "dzial_sie_gmina"},
    {"/FORM/DZIAL/SIEDZIBA/ULICA", "dzial_sie_ulica"}, {"/FORM/DZIAL/SIEDZIBA/NR_DOMU", "dzial_sie_nrdomu"},
    {"/FORM/DZIAL/SIEDZIBA/NR_LOKALU", "dzial_sie_nrlokalu"},
    {"/FORM/DZIAL/SIEDZIBA/MIEJSCOWOSC", "dzial_sie_miejscowosc"}, {"/FORM/DZIAL/SIEDZIBA/KOD", "dzial_sie_kod"},
    {"/FORM/DZIAL/SIEDZIBA/POCZTA", "dzial_sie_poczta"}, {"/FORM/DZIAL/ADRESD1/POWOD", "dzial_adrd1_powod"},
    {"/FORM/DZIAL/ADRESD1/KRAJ/@ID", "dzial_adrd1_krajid"}, {"/FORM/DZIAL/ADRESD1/KRAJ", "dzial_adrd1_kraj"},
    {"/FORM/DZIAL/ADRESD1/WOJEWODZTWO", "dzial_adrd1_wojewodztwo"},
    {"/FORM/DZIAL/ADRESD1/POWIAT", "dzial_adrd1_powiat"}, {"/FORM/DZIAL/ADRESD1/GMINA", "dzial_adrd1_gmina"},
    {"/FORM/DZIAL/ADRESD1/ULICA", "dzial_adrd1_ulica"}, {"/FORM/DZIAL/ADRESD1/NR_DOMU", "dzial_adrd1_nrdomu"},
    {"/FORM/DZIAL/ADRESD1/NR_LOKALU", "dzial_adrd1_nrlokalu"},
    {"/FORM/DZIAL/ADRESD1/MIEJSCOWOSC", "dzial_adrd1_miejscowosc"}, {"/FORM/DZIAL/ADRESD1/KOD", "dzial_adrd1_kod"},
    {"/FORM/DZIAL/ADRESD1/POCZTA", "dzial_adrd1_poczta"}, {"/FORM/DZIAL/ADRESD1/OPIS", "dzial_adrd1_opis"}};

/// A value of the field's type that no other field of the table holds.
Value distinct(const Field& field, int index)
{
    // The index is the position of the entry in the table, so two fields of the same kind get
    // different values. That is what lets a swapped pair of paths show up as a mismatch instead of
    // two equal texts.
    switch (field.type().kind()) {
    case FieldType::Kind::Integer:
        return index;
    case FieldType::Kind::Date:
        // Index 0 gives 1 January 2001 and index 31 gives 1 February 2001, so each date is a real
        // day whatever the length of the months.
        return QDate(2001, 1, 1).addDays(index);
    default:
        // From index 100 on the plain form has four characters, as in "t100", which a field
        // narrower than four could not hold. Those fields get the index in base 36 instead: adding
        // 36 starts the count at "10", so index 0 gives "10", index 10 gives "1A", and two
        // characters last up to index 1259. The upper case keeps these codes apart from the texts
        // that begin with a small "t".
        return field.type().width() < 4 ? QString::number(index + 36, 36).toUpper() : QStringLiteral("t%1").arg(index);
    }
}

// Writing and reading are checked apart. A round trip alone would pass if a field were written to
// a wrong element and read back from the same wrong one, so the stored document is first looked up
// by the paths of the table, and then loaded into a second application.
TEST_F(Nip1Version5, EveryFieldHasItsElementAndReadsBack)
{
    Declaration nip = application();
    // A field added to the form without a row in the table fails here. The opposite slip, one
    // field listed twice to make up the number, fails further down: the second store replaces the
    // first value, and the earlier row no longer finds its own.
    ASSERT_EQ(elements.size(), form.main().fields().size() - 1) << "every field but the key";
    std::vector<Value> values;
    for (const auto& [path, key] : elements) {
        const FieldRef field = nip.field("c_form." + key);
        // The size of the list before the push is the index of the current entry, so values[n]
        // belongs to elements[n] in both loops that follow. The definition of the field, found
        // through its position in the main layout, decides the type of the value.
        values.push_back(distinct(form.main().field(field.field), int(values.size())));
        nip.store({}, field, values.back());
    }
    // The text is taken after the last store, so one document carries all the values at once and
    // two fields sharing an element cannot both pass.
    const QString stored = textsToStore(nip).own;
    QsXml xml;
    xml.loadXml(stored);
    for (size_t entry = 0; entry < elements.size(); ++entry)
        EXPECT_EQ(xml.getNodeText(elements[entry].first).text(), values[entry].toString())
            << elements[entry].first.toStdString();

    // A new application holds none of the values stored above, so whatever matches below must have
    // come out of the document.
    Declaration back = application();
    loadStoredXml(back, {}, stored, false);
    for (size_t entry = 0; entry < elements.size(); ++entry)
        EXPECT_EQ(back.value("c_form." + elements[entry].second), values[entry])
            << elements[entry].second.toStdString();
}

// Version 5 reads any document by its own paths, whatever version or variant it names; what the document lacks reads
// empty, not as the default, and a sheet is known by the beginning of its kind.
TEST_F(Nip1Version5, OtherVersionsAndVariantsAreReadByTheSamePaths)
{
    // Besides the older version number, the document has gaps on purpose: a DOKUMENT without its
    // ID, an OBYWATELSTWO element that the table has no path for, no country of the registered
    // address, an annex whose first bank is empty, and a second annex of the unlisted kind NIP-X.
    const QString older =
        "<FORM TYP=\"NIP-1\" WERSJA=\"4\"><INFO><CEL>1</CEL><US ID=\"1471\">Naczelnik</US>"
        "<IMIE>Jan</IMIE><DATA>2007-05-06</DATA></INFO>"
        "<DANE><NIP>111</NIP><DOKUMENT>Paszport</DOKUMENT><OBYWATELSTWO>polskie</OBYWATELSTWO></DANE>"
        "<DZIAL><BANKI><ZWROT><RACHUNEKOLD>22</RACHUNEKOLD></ZWROT><BANK><NAZWA>Drugi</NAZWA></BANK></BANKI></DZIAL>"
        "<ZALACZNIKI><ZALACZNIK TYP=\"NIP-B/1\" WERSJA=\"4\"><BANKI><BANK/><BANK><NAZWA>Bank</NAZWA></BANK></BANKI>"
        "</ZALACZNIK><ZALACZNIK TYP=\"NIP-X\"/></ZALACZNIKI></FORM>";
    Declaration nip = application();
    loadStoredXml(nip, {}, older, false);
    EXPECT_EQ(nip.value("c_form.info_cel"), 1);
    EXPECT_EQ(nip.value("c_form.info_data"), QDate(2007, 5, 6));
    // RACHUNEKOLD is taken from a document that calls itself version 4, because the path decides
    // and not the version.
    EXPECT_EQ(nip.value("c_form.dzial_bank_rachunek1old"), "22");
    // The refund account in ZWROT is the first bank of the form, so the first BANK element fills
    // the fields numbered 2 and the second one those numbered 3.
    EXPECT_EQ(nip.value("c_form.dzial_bank_bank2"), "Drugi");
    // A name and its code are read separately: without the attribute the code stays empty, and it
    // is not looked up from the name "Paszport".
    EXPECT_EQ(nip.value("c_form.dane_dokumentid"), "");
    EXPECT_EQ(nip.value("c_form.dane_dokument"), "Paszport");
    // The word "polskie" in OBYWATELSTWO does not set the answer, since version 5 looks at
    // OBYWAT_PL, which this document lacks.
    EXPECT_EQ(nip.value("c_form.dane_obywatpl"), 0);
    EXPECT_EQ(nip.value("c_form.dane_krajid"), "");
    // "NIP-B/1" counts as a sheet of NIP-B by its beginning. The check is an assertion because
    // taking the front of an empty list below would be undefined.
    ASSERT_EQ(nip.sheetCount("NIP-B"), 1);
    EXPECT_EQ(nip.sheetCount("NIP-C"), 0);
    const QString sheet = nip.sheetsOf("NIP-B").front();
    // The empty first BANK still takes its place, so the named one lands in the fields of the
    // second bank; skipping empty elements would move it to the first.
    EXPECT_EQ(nip.value(sheet, nip.field("c_nipb.bank2_nazwa")), "Bank");
    // The annex in the document has neither a number nor a date of its own, so both of these
    // values come from the main form: 111 from DANE and 6 May 2007 from INFO.
    EXPECT_EQ(nip.value(sheet, nip.field("c_nipb.dane_nip")), "111");
    EXPECT_EQ(nip.value(sheet, nip.field("c_nipb.info_data")), QDate(2007, 5, 6));

    // A copy of the identification takes the applicant, the business, the office and the representative, and keeps
    // the new application's purpose and date of filling in; it reads no sheet.
    Declaration copy = application();
    // Read from the new application before the copy is made. This spares the test a fixed clock,
    // and an overwritten date would show as the 2007 one of the document.
    const Value today = copy.value("c_form.info_data");
    fillFromDeclaration(copy, {}, older, true);
    EXPECT_EQ(copy.value("c_form.dane_nip"), "111");
    EXPECT_EQ(copy.value("c_form.info_uskid"), "1471");
    EXPECT_EQ(copy.value("c_form.info_imie"), "Jan");
    EXPECT_EQ(copy.value("c_form.dzial_bank_bank2"), "Drugi");
    // The document says 1 and the copy still says 2, the purpose a new application starts with.
    EXPECT_EQ(copy.value("c_form.info_cel"), 2);
    EXPECT_EQ(copy.value("c_form.info_nipb"), 0);
    EXPECT_EQ(copy.value("c_form.info_data"), today);
    // Within the copied parts, a gap in the document empties the field here too, just as in a
    // whole reading.
    EXPECT_EQ(copy.value("c_form.dane_dokumentid"), "");
    EXPECT_EQ(copy.value("c_form.dane_obywatpl"), 0);
    EXPECT_EQ(copy.sheetCount("NIP-B"), 0);
}

// The help of a box is titled by its name, its subject before it where it has one, but no longer by its number.
TEST_F(Nip1Version5, HelpIsTitledWithoutTheBoxNumber)
{
    // A sample of boxes for each way a title is made up. "Nazwisko" stands alone, "Kontakt - Faks"
    // has its subject and a dash before it, and full sentences such as those of dane_niema and
    // info_nipc keep their closing full stop.
    const std::map<QString, QString> titles{{"info_cel", "Przeznaczenie formularza"},
        {"info_uskid", "Naczelnik urzędu skarbowego, do którego adresowane jest zgłoszenie"},
        {"dane_nazwisko", "Nazwisko"}, {"dane_dokumentid", "Rodzaj dokumentu stwierdzającego tożsamość"},
        {"dane_obywatpl", "Czy podmiot posiada obywatelstwo polskie?"},
        {"dane_obywatkrajid3", "Obywatelstwo kraju innego, niż Polska"},
        {"info_zmiana12", "Numery zmienionych pozycji"},
        {"dane_zam_wojewodztwo", "Adres miejsca zamieszkania - Województwo"},
        {"dane_niema",
            "Adres miejsca zameldowania - Należy zaznaczyć, jeżeli składający nie posiada adresu miejsca "
            "zameldowania."},
        {"dane_faks", "Kontakt - Faks"},
        {"dzial_bank_likwidacja3", "Rachunek związany z działalnością - Likwidacja rachunku"},
        {"dzial_adrd1_opis", "Adres innego miejsca wykonywania działalności - Określenie opisowe adresu nietypowego"},
        {"info_nipc", "Liczba dołączonych formularzy NIP-C lub listy adresów."},
        {"info_adres", "Adres do korespondencji"}};
    // Counts the boxes that were compared. Without it a field renamed in the form, or a title
    // listed for a field that has no box, would drop out of the loop unnoticed and the test would
    // still pass.
    size_t seen = 0;
    // The walk goes over the boxes of the page rather than the titles, because the help belongs to
    // the box; a box whose field is not in the sample is passed over.
    for (const Box* box : boxesOf(form.page())) {
        const auto title = titles.find(box->field().name());
        if (title == titles.end())
            continue;
        ++seen;
        EXPECT_EQ(box->help().title, title->second) << title->first.toStdString();
        // The label carries help of its own, so both titles are compared: one could keep the
        // number of the box while the other had lost it.
        EXPECT_EQ(box->labelHelp().title, title->second) << title->first.toStdString();
    }
    EXPECT_EQ(seen, titles.size());
}

} // namespace
} // namespace tarvo::forms
