// The CIT-ST information filed on its own: what its own document, a copy of its identification and the company
// register give a declaration, with the copies counted as read.
#include "support/testing.h"

#include "cit8_fixture.h"

#include "declaration/declaration.h"
#include "declaration/storedxml.h"
#include "forms/attachments/ministry/elements.h"
#include "forms/registry.h"

namespace tarvo::forms {
namespace {

using namespace declaration;
using test::valueOf;

// The dictionaries outlive the call because they are static, so the address given to the returned
// declaration stays valid.
Declaration newCitst()
{
    static const test::Dictionaries dictionaries;
    const RegisteredForm& citst = registry().find("CIT-ST", 7);
    return Declaration(*citst.form, *citst.rules, &dictionaries);
}

// Builds the list of eighteen places that one CIT-ST holds, with the given element first and the
// rest empty. The argument must be a whole ZAKLAD element, as it is inserted unchanged.
QString establishments(const QString& filled)
{
    QString all;
    for (int n = 1; n <= 18; ++n)
        all += n == 1 ? filled : QStringLiteral("<ZAKLAD/>");
    return "<ZAKLADY>" + all + "</ZAKLADY>";
}

// The count stored is stale: the document holds two further copies.
const QString stored =
    "<FORM TYP=\"CIT-ST\" WERSJA=\"7\" WARIANT=\"1\"><INFO><OKRESOD>2014-01-01</OKRESOD><OKRESDO>2014-12-31</OKRESDO>"
    "<ZALNO>1</ZALNO><ZALCOUNT>5</ZALCOUNT><US ID=\"1471\">Urząd</US><CEL>1</CEL><SPOSOB>2</SPOSOB>"
    "<NAZWISKO>Anna Nowak</NAZWISKO><DATA>2015-02-01</DATA></INFO><DANE><NIP>526-000-12-46</NIP>"
    "<NAZWA>Przykład SA</NAZWA><REGON>012345678</REGON><KRAJ ID=\"PL\">Polska</KRAJ><MIEJSCOWOSC>Toruń"
    "</MIEJSCOWOSC></DANE><POLA><P22>30</P22></POLA>"
    + establishments("<ZAKLAD><GMINA ID=\"0463011\">Toruń jak zapisano</GMINA><NAZWA>Siedziba</NAZWA>"
                     "<ILOSC>20</ILOSC></ZAKLAD>")
    + "<ZALACZNIKI><ZALACZNIK TYP=\"CIT-ST\" WERSJA=\"7\">"
    + establishments("<ZAKLAD><NAZWA>Oddział A</NAZWA><ILOSC>6</ILOSC></ZAKLAD>")
    + "</ZALACZNIK><ZALACZNIK TYP=\"CIT-ST\" WERSJA=\"7\">"
    + establishments("<ZAKLAD><NAZWA>Oddział B</NAZWA></ZAKLAD>")
    + "</ZALACZNIK><ZALACZNIK TYP=\"CIT-ST/A\" WERSJA=\"5\"><ZAKLADY>"
      "<ZAKLAD><NAZWA>Oddział A</NAZWA><KRAJ ID=\"EL\">Grecja</KRAJ></ZAKLAD></ZAKLADY></ZALACZNIK>"
      "</ZALACZNIKI></FORM>";

TEST(CitstDocuments, TheOwnDocumentCountsTheCopiesThatItHolds)
{
    Declaration declaration = newCitst();
    loadStoredXml(declaration, {}, stored, false);
    // The form itself and its two copies make 3, which replaces the stored 5. The CIT-ST/A sheet
    // is not part of this count.
    EXPECT_EQ(valueOf(declaration, "c_form.info_zalcount"), 3);
    EXPECT_EQ(valueOf(declaration, "c_form.info_sposob"), 2);
    EXPECT_EQ(valueOf(declaration, "c_form.zak1_gmina"), "Toruń jak zapisano") << "a name read is not looked up";
    const QStringList copies = declaration.sheetsOf("CIT-ST");
    ASSERT_EQ(copies.size(), 2);
    // A field is looked up once and then read on whichever copy is named, because both copies
    // share the same fields.
    const FieldRef number = declaration.field("c_citst.info_zalno");
    const FieldRef count = declaration.field("c_citst.info_zalcount");
    // The form is number 1, so the copies go on with 2 and 3, and both repeat the total.
    EXPECT_EQ(declaration.value(copies[0], number), 2);
    EXPECT_EQ(declaration.value(copies[1], number), 3);
    EXPECT_EQ(declaration.value(copies[0], count), 3);
    EXPECT_EQ(declaration.value(copies[1], count), 3);
    EXPECT_EQ(declaration.value(copies[1], declaration.field("c_citst.zak1_nazwa")), "Oddział B");
    // Neither attachment states a taxpayer; the NIP is handed down from the form. The next line
    // marks the limit of that: SPOSOB is 2 on the form but stays 1 on the copy.
    EXPECT_EQ(declaration.value(copies[0], declaration.field("c_citst.dane_nip")), "526-000-12-46");
    EXPECT_EQ(declaration.value(copies[0], declaration.field("c_citst.info_sposob")), 1) << "not copied";
    ASSERT_EQ(declaration.sheetCount("CIT-ST/A"), 1);
    EXPECT_EQ(valueOf(declaration, "c_citsta.zak1_kraj"), "Grecja");
    // CIT-ST/A sheets have their own numbering from 1, apart from the copies of CIT-ST.
    EXPECT_EQ(valueOf(declaration, "c_citsta.info_zalno"), 1);
}

TEST(CitstDocuments, ASheetIsKnownByItsWholeType)
{
    Declaration declaration = newCitst();
    QString text = stored;
    // The two foreign sheets go in front of the real ones, because matching by the beginning of
    // the type would then fail in both ways: CIT-STX would make a third copy, and CIT-ST/AX would
    // come first and give "Niemcy". The opening tag occurs once in the text, so there is one
    // insertion.
    text.replace("<ZALACZNIKI>",
        "<ZALACZNIKI><ZALACZNIK TYP=\"CIT-ST/AX\" WERSJA=\"5\"><ZAKLADY><ZAKLAD><NAZWA>Obcy</NAZWA>"
        "<KRAJ ID=\"DE\">Niemcy</KRAJ></ZAKLAD></ZAKLADY></ZALACZNIK><ZALACZNIK TYP=\"CIT-STX\" WERSJA=\"7\"/>");
    loadStoredXml(declaration, {}, text, false);
    EXPECT_EQ(declaration.sheetCount("CIT-ST"), 2);
    ASSERT_EQ(declaration.sheetCount("CIT-ST/A"), 1);
    EXPECT_EQ(valueOf(declaration, "c_citsta.zak1_kraj"), "Grecja") << "the sheet of CIT-ST/A is the one so named";
}

TEST(CitstDocuments, ADuplicateTakesTheOfficeThePreparerAndTheTaxpayerAlone)
{
    Declaration declaration = newCitst();
    fillFromDeclaration(declaration, {}, stored, true);
    // The office name is looked up from its code here, unlike in a plain reading, which keeps the
    // stored "Urząd". SPOSOB returns to 1 although the source has 2, and the count is 1 because
    // the copies are left behind and the form stands alone.
    for (const auto& [field, expected] : std::initializer_list<std::pair<const char*, Value>>{{"info_uskid", "1471"},
             {"info_us", "Pierwszy Urząd Skarbowy Warszawa-Śródmieście"}, {"info_nazwisko", "Anna Nowak"},
             {"dane_nip", "526-000-12-46"}, {"dane_miejscowosc", "Toruń"}, {"info_sposob", 1}, {"info_zalcount", 1},
             {"p22", 0}, {"zak1_nazwa", ""}})
        EXPECT_EQ(valueOf(declaration, QStringLiteral("c_form.") + field), expected) << field;
    EXPECT_EQ(declaration.sheetCount("CIT-ST"), 0);
    EXPECT_EQ(declaration.sheetCount("CIT-ST/A"), 0);
}

TEST(CitstDocuments, TheCompanyGivesTheTaxpayerItsSeatAndItsOfficeAndReachesTheCopies)
{
    Declaration declaration = newCitst();
    // Loaded first so that there are copies and a CIT-ST/A sheet for the company to reach.
    loadStoredXml(declaration, {}, stored, false);
    fillFromCompany(declaration,
        RegisterCompany{.info = "<FIRMA><DANE><NIP>111-222-33-44</NIP><NAZWA>Alfa</NAZWA><US ID=\"1471\">x</US>"
                                "<MIEJSCOWOSC>Gdańsk</MIEJSCOWOSC></DANE></FIRMA>"});
    EXPECT_EQ(valueOf(declaration, "c_form.dane_nip"), "111-222-33-44");
    // The company gives no REGON, and the one read from the document must not stay beside the new
    // NIP.
    EXPECT_EQ(valueOf(declaration, "c_form.dane_regon"), "");
    EXPECT_EQ(valueOf(declaration, "c_form.dane_krajid"), "") << "a company without a country has none";
    EXPECT_EQ(valueOf(declaration, "c_form.dane_kraj"), "");
    EXPECT_EQ(valueOf(declaration, "c_form.info_us"), "Pierwszy Urząd Skarbowy Warszawa-Śródmieście");
    EXPECT_EQ(valueOf(declaration, "c_form.info_nazwisko"), "Anna Nowak");
    EXPECT_EQ(valueOf(declaration, "c_form.zak1_nazwa"), "Siedziba");
    // The seat is passed on to the sheets already attached: Gdańsk replaces the Toruń they had
    // taken from the form. The CIT-ST/A sheet likewise gets the new name.
    EXPECT_EQ(valueOf(declaration, "c_citst.dane_miejscowosc"), "Gdańsk");
    EXPECT_EQ(valueOf(declaration, "c_citsta.dane_nazwa"), "Alfa");
}

// An older template: its first eighteen establishments fill the first copy, the rest a further copy, and CIT-ST/A
// keeps its own namespace, in which its establishments are packed five to a sheet.
TEST(CitstDocuments, ADocumentOfTemplate1449IsPackedIntoCopiesOfEighteen)
{
    // The common beginning of the namespaces, to which the paths of the template and its schemas
    // are added below. Within this test the variable hides the function registry(); newCitst still
    // reaches the function, as it is defined outside.
    const QString registry = ministry::templates({});
    QString entries;
    // The number goes into both the name and P_G, as arg replaces every %1, so an establishment
    // can be recognised after packing by either. The gmina is given as a code alone.
    for (int n = 1; n <= 20; ++n)
        entries += QStringLiteral("<P_E typ=\"G\"><P_D>0463011</P_D><P_E1>Zakład %1</P_E1><P_G>%1</P_G></P_E>").arg(n);
    QString sheets;
    // Six is one more than a sheet holds, the smallest number that forces a second one.
    for (int n = 1; n <= 6; ++n)
        sheets += QStringLiteral("<P_B1 typ=\"G\"><P_1>Oddział %1</P_1><P_6A>PL</P_6A></P_B1>").arg(n);
    // The taxpayer's elements use the etd prefix while the rest of the main document uses the
    // default namespace, and the attachment declares another default of its own. Reading has to
    // follow all three. P_22 is 210, the sum of 1 to 20.
    const QString document = "<Deklaracja xmlns=\"" + registry + "wzor/2014/01/02/1449/\" xmlns:etd=\"" + registry
        + "xml/schematy/dziedzinowe/mf/2011/06/21/eD/DefinicjeTypy/\"><Naglowek><CelZlozenia>1</CelZlozenia>"
          "<OkresOd>2013-01-01</OkresOd><OkresDo>2013-12-31</OkresDo><KodUrzedu>1471</KodUrzedu></Naglowek>"
          "<Podmiot1><etd:OsobaNiefizyczna><etd:NIP>5260001246</etd:NIP></etd:OsobaNiefizyczna></Podmiot1>"
          "<PozycjeSzczegolowe><P_22>210</P_22>"
        + entries + "<P_169>2014-01-20</P_169></PozycjeSzczegolowe><Zalaczniki><Zalacznik_CIT-ST_A xmlns=\"" + registry
        + "xml/schematy/dziedzinowe/mf/2012/01/19/eD/CITSTAM/\"><PozycjeSzczegolowe>" + sheets
        + "</PozycjeSzczegolowe></Zalacznik_CIT-ST_A></Zalaczniki></Deklaracja>";
    Declaration declaration = newCitst();
    loadStoredXml(declaration, document, {}, false);
    EXPECT_EQ(valueOf(declaration, "c_form.dane_nip"), "5260001246");
    EXPECT_EQ(valueOf(declaration, "c_form.p22"), 210);
    // The last place on the form is filled, so number 19 must open the copy.
    EXPECT_EQ(valueOf(declaration, "c_form.zak18_nazwa"), "Zakład 18");
    EXPECT_EQ(valueOf(declaration, "c_form.zak18_gmina"), "") << "a name the document lacks is not looked up";
    // Twenty establishments need the form and one copy: 18 + 2.
    EXPECT_EQ(valueOf(declaration, "c_form.info_zalcount"), 2);
    ASSERT_EQ(declaration.sheetCount("CIT-ST"), 1);
    // Number 19 is first on the copy and number 20 second, with the third place empty. The date
    // comes from P_169 and, like the NIP, reaches the copy too.
    for (const auto& [field, expected] : std::initializer_list<std::pair<const char*, Value>>{{"info_zalno", 2},
             {"info_zalcount", 2}, {"zak1_nazwa", "Zakład 19"}, {"zak2_ilosc", 20}, {"zak3_nazwa", ""},
             {"info_data", QDate(2014, 1, 20)}, {"dane_nip", "5260001246"}})
        EXPECT_EQ(valueOf(declaration, QStringLiteral("c_citst.") + field), expected) << field;
    const QStringList citsta = declaration.sheetsOf("CIT-ST/A");
    ASSERT_EQ(citsta.size(), 2);
    // Five entries fill the first sheet, so the sixth is the first entry of the second sheet,
    // which is numbered 2.
    EXPECT_EQ(declaration.value(citsta[1], declaration.field("c_citsta.zak1_nazwa")), "Oddział 6");
    EXPECT_EQ(declaration.value(citsta[1], declaration.field("c_citsta.info_zalno")), 2);
}

} // namespace
} // namespace tarvo::forms
