// CIT-10Z read back from the Ministry documents of each generation: the payer, the boxes as written, the justification
// and the PESEL that only the documents without namespace carry.
#include "support/testing.h"

#include "cit8_fixture.h"

#include "declaration/declaration.h"
#include "declaration/ministry.h"
#include "declaration/storedxml.h"
#include "forms/attachments/ministry/elements.h"
#include "forms/registry.h"
#include "xml/qsxml.h"

namespace tarvo::forms {
namespace {

using namespace declaration;
using test::valueOf;

Declaration newCit10z()
{
    static const test::Dictionaries dictionaries;
    const RegisteredForm& cit10z = registry().find("CIT-10Z", 1);
    return Declaration(*cit10z.form, *cit10z.rules, &dictionaries);
}

/// A declaration of a natural person with a PESEL, the first month of the payments and its justification, in the
/// namespace given (none, or the older template's with its types and ORD-ZU namespaces).
QString document(const QString& nameSpace)
{
    const bool plain = nameSpace.isEmpty();
    const QString etd = plain ? QString() : QStringLiteral("etd:");
    const QString root = plain
        ? QStringLiteral("<Deklaracja>")
        : QStringLiteral("<Deklaracja xmlns=\"%1\" xmlns:etd=\"%2\">").arg(nameSpace, ministry::types());
    const QString ordzu = plain
        ? QStringLiteral("<Zalacznik_ORD-ZU>")
        : QStringLiteral("<Zalacznik_ORD-ZU xmlns=\"%1\">")
              .arg(ministry::types().replace("2011/06/21/eD/DefinicjeTypy/", "2011/10/07/eD/ORDZU/"));
    return root
        + QStringLiteral(
            "<Naglowek><KodFormularza kodSystemowy=\"CIT10Z (1)\">CIT-10Z</KodFormularza>"
            "<WariantFormularza>1</WariantFormularza><CelZlozenia poz=\"P_7\">2</CelZlozenia>"
            "<OkresOd poz=\"P_4\">2011-01-01</OkresOd><OkresDo poz=\"P_5\">2011-12-31</OkresDo>"
            "<KodUrzedu>1471</KodUrzedu></Naglowek><Podmiot1 rola=\"Płatnik\"><%1OsobaFizyczna>"
            "<%1NIP>5260001246</%1NIP><%1ImiePierwsze>Jan</%1ImiePierwsze><%1Nazwisko>Kowalski</%1Nazwisko>"
            "<%1DataUrodzenia>1970-05-01</%1DataUrodzenia><%1PESEL>70050112345</%1PESEL></%1OsobaFizyczna>"
            "<AdresZamieszkaniaSiedziby rodzajAdresu=\"RAD\"><%1AdresZagr><%1KodKraju>DE</%1KodKraju>"
            "<%1Miejscowosc>Berlin</%1Miejscowosc></%1AdresZagr></AdresZamieszkaniaSiedziby>"
            "<InneNiezbedneOznaczenia poz=\"P_22\">c/o Bank</InneNiezbedneOznaczenia></Podmiot1>"
            "<PozycjeSzczegolowe><P_8>1</P_8><P_9>0</P_9><P_37>1500.5</P_37><P_43>150</P_43>"
            "<P_55>99</P_55><P_231>12</P_231><P_232>3</P_232></PozycjeSzczegolowe>"
            "<Pouczenie>-</Pouczenie><Oswiadczenie>-</Oswiadczenie><Zalaczniki>")
              .arg(etd)
        + ordzu
        + QStringLiteral("<PozycjeSzczegolowe><P_13>Błąd w kwocie</P_13></PozycjeSzczegolowe>"
                         "</Zalacznik_ORD-ZU></Zalaczniki></Deklaracja>");
}

/// Reads the Ministry document into the declaration as it stands, as an import does.
void read(Declaration& declaration, const QString& document, bool identificationOnly)
{
    QsXml xml;
    ASSERT_TRUE(xml.loadXml(document));
    declaration::ministry::read(declaration, xml, identificationOnly);
}

// Every generation reads the payer abroad, the other marks, the titles and the boxes as written, a month's amount due
// included, and the first justification; a month left out reads as 0.
TEST(Cit10zDocuments, EachGenerationReadsThePayerTheBoxesAsWrittenAndTheJustification)
{
    for (const QString& nameSpace :
        {QString(), ministry::templates("wzor/2012/01/17/749/"), ministry::templates("wzor/2012/03/01/775/")}) {
        SCOPED_TRACE(nameSpace.toStdString());
        Declaration declaration = newCit10z();
        declaration.enter("c_form.p38", 5);
        read(declaration, document(nameSpace), false);
        for (const auto& [field, expected] : std::initializer_list<std::pair<const char*, Value>>{
                 {"c_form.info_us", "Pierwszy Urząd Skarbowy Warszawa-Śródmieście"}, {"c_form.info_cel", 2},
                 {"c_form.info_okresod", QDate(2011, 1, 1)}, {"c_form.dane_rodzaj", 2},
                 {"c_form.dane_nazwisko", "Kowalski"}, {"c_form.dane_dataur", QDate(1970, 5, 1)},
                 {"c_form.dane_krajid", "DE"}, {"c_form.dane_kraj", "Niemcy"}, {"c_form.dane_miejscowosc", "Berlin"},
                 {"c_form.dane_inne", "c/o Bank"}, {"c_form.info_tytul1", 1}, {"c_form.p37", 1500.5_dec},
                 {"c_form.p38", 0}, {"c_form.p55", 99}, {"c_form.p114", 0}, {"c_form.p231", 12}, {"c_form.p232", 3},
                 {"c_ordzu.p13", "Błąd w kwocie"}})
            EXPECT_EQ(valueOf(declaration, field), expected) << field;
        EXPECT_EQ(declaration.sheetsOf("ORD-ZU").size(), 1);
    }
}

// Only the documents without namespace carry a PESEL; reading one of a template keeps the PESEL held.
TEST(Cit10zDocuments, OnlyTheDocumentWithoutNamespaceGivesThePesel)
{
    Declaration plain = newCit10z();
    read(plain, document({}), true);
    EXPECT_EQ(valueOf(plain, "c_form.dane_pesel"), "70050112345");

    Declaration older = newCit10z();
    older.enter("c_form.dane_pesel", "80010112345");
    read(older, document(ministry::templates("wzor/2012/01/17/749/")), true);
    EXPECT_EQ(valueOf(older, "c_form.dane_pesel"), "80010112345");
    EXPECT_EQ(valueOf(older, "c_form.dane_nazwisko"), "Kowalski");
    // Reading the identification only leaves the purpose, the boxes and the justification alone.
    EXPECT_EQ(valueOf(older, "c_form.info_cel"), 1);
    EXPECT_EQ(valueOf(older, "c_form.p37"), 0);
    EXPECT_TRUE(older.sheetsOf("ORD-ZU").isEmpty());
}

// The company gives the payer and the office by its code, whose name the dictionary replaces; without OSOBA the
// natural person's names stay empty, and the other marks are never filled from it.
TEST(Cit10zDocuments, TheCompanyFillTakesThePayerAndTheOfficeByItsCode)
{
    Declaration declaration = newCit10z();
    declaration.enter("c_form.dane_inne", "skr. 1");
    fillFromCompany(declaration,
        RegisterCompany{.info = "<FIRMA><DANE><NIP>526-000-12-46</NIP><RODZAJ>1</RODZAJ><NAZWA>Alfa</NAZWA>"
                                "<REGON>012345678</REGON><KRAJ ID=\"DE\">x</KRAJ><MIEJSCOWOSC>Berlin</MIEJSCOWOSC>"
                                "<US ID=\"1471\">dowolna</US></DANE></FIRMA>"});
    for (const auto& [field, expected] : std::initializer_list<std::pair<const char*, Value>>{{"c_form.dane_rodzaj", 1},
             {"c_form.dane_nip", "526-000-12-46"}, {"c_form.dane_regon", "012345678"}, {"c_form.dane_krajid", "DE"},
             {"c_form.dane_kraj", "Niemcy"}, {"c_form.dane_miejscowosc", "Berlin"}, {"c_form.info_uskid", "1471"},
             {"c_form.info_us", "Pierwszy Urząd Skarbowy Warszawa-Śródmieście"}, {"c_form.dane_nazwisko", ""},
             {"c_form.dane_inne", "skr. 1"}})
        EXPECT_EQ(valueOf(declaration, field), expected) << field;
}

} // namespace
} // namespace tarvo::forms
