// The CIT-D information on its own: what its own document, its Ministry document of either generation, a copy of the
// identification and the company register give a declaration.
#include "support/testing.h"

#include "cit8_fixture.h"

#include "core/clock.h"
#include "declaration/declaration.h"
#include "declaration/storedxml.h"
#include "forms/registry.h"

namespace tarvo::forms {
namespace {

using namespace declaration;
using test::valueOf;

// The dictionaries give names for codes such as 1471 or DE. They are static because the
// declaration receives their address and is returned to the caller: a local object would be gone
// by then.
Declaration newCitd()
{
    static const test::Dictionaries dictionaries;
    const RegisteredForm& citd = registry().find("CIT-D", 3);
    return Declaration(*citd.form, *citd.rules, &dictionaries);
}

// Several values are chosen to be told apart from defaults and lookups: the office is called just
// "Urząd" although code 1471 has a longer name in the dictionary, RODZAJ is 3, and ZALCOUNT is 3
// although a single attachment follows. The first OBDAROWANY is empty so that the second tests the
// position. The ORD-ZU attachment carries no taxpayer of its own.
const QString stored = "<FORM TYP=\"CIT-D\" WERSJA=\"3\" WARIANT=\"1\"><INFO><OKRESOD>2012-01-01</OKRESOD>"
                       "<OKRESDO>2012-12-31</OKRESDO><ZALNO>2</ZALNO><ZALCOUNT>3</ZALCOUNT>"
                       "<US ID=\"1471\">Urząd</US><ZEZN>1</ZEZN><CEL>1</CEL><RODZAJ>3</RODZAJ>"
                       "<NAZWISKO>Kowalska</NAZWISKO><IMIE>Anna</IMIE><DATA>2013-02-01</DATA></INFO>"
                       "<DANE><NIP>526-000-12-46</NIP><NAZWA>Fundacja</NAZWA><REGON>012345678</REGON>"
                       "<KRAJ ID=\"PL\">Polska</KRAJ><MIEJSCOWOSC>Kraków</MIEJSCOWOSC></DANE>"
                       "<DARCZYNCY><DARCZYNCA><KWOTA>100.00</KWOTA><NAZWA>Beta</NAZWA><KRAJ ID=\"DE\">Niemcy</KRAJ>"
                       "</DARCZYNCA></DARCZYNCY><OBDAROWANI><OBDAROWANY/><OBDAROWANY><KWOTAP>5.00</KWOTAP>"
                       "</OBDAROWANY></OBDAROWANI><POLA><P23>100.00</P23><P74>1</P74></POLA>"
                       "<ZALACZNIKI><ZALACZNIK TYP=\"ORD-ZU\" WERSJA=\"2\"><POLA><P13>Błąd w poz. 23</P13></POLA>"
                       "</ZALACZNIK></ZALACZNIKI></FORM>";

// A document read keeps the purpose it states, even a filing that carries ORD-ZU; the sheet takes the taxpayer read.
TEST(CitdDocuments, TheOwnDocumentIsReadWholeWithItsJustification)
{
    Declaration declaration = newCitd();
    loadStoredXml(declaration, {}, stored, false);
    // The count stays as the document states it and is not worked out from the one sheet attached.
    EXPECT_EQ(valueOf(declaration, "c_form.info_zalcount"), 3);
    EXPECT_EQ(valueOf(declaration, "c_form.info_rodzaj"), 3);
    EXPECT_EQ(valueOf(declaration, "c_form.dar1_kraj"), "Niemcy");
    // An empty element still takes its place: the 5.00 belongs to the second recipient and must
    // not move up to the first.
    EXPECT_EQ(valueOf(declaration, "c_form.obd2_kwotap"), 5);
    EXPECT_EQ(valueOf(declaration, "c_form.p74"), 1);
    ASSERT_EQ(declaration.sheetCount("ORD-ZU"), 1);
    EXPECT_EQ(valueOf(declaration, "c_ordzu.p13"), "Błąd w poz. 23");
    // The attachment has no NIP, so this value can only come from the main form. The next line
    // shows that the sheet's dane_rodzaj is not the form's info_rodzaj, which is 3 here.
    EXPECT_EQ(valueOf(declaration, "c_ordzu.dane_nip"), "526-000-12-46");
    EXPECT_EQ(valueOf(declaration, "c_ordzu.dane_rodzaj"), 1);
    EXPECT_EQ(valueOf(declaration, "c_form.info_cel"), 1);
}

TEST(CitdDocuments, ACopyOfTheIdentificationTakesTheOfficeTheTaxpayerAndTheRepresentative)
{
    // Fixes the proposed values: in June 2014 the period starts on 2013-01-01 and the date is the
    // current day, both different from the 2012 and 2013 dates of the stored document.
    const FixedClock clock(QDateTime(QDate(2014, 6, 1), QTime(9, 0)));
    Declaration declaration = newCitd();
    fillFromDeclaration(declaration, {}, stored, true);
    // The element type is spelled out because the expected values mix text, numbers and dates,
    // from which a plain braced list could not deduce one type. The office name is the
    // dictionary's for code 1471, not the "Urząd" stored. The count and RODZAJ are back at 1
    // instead of 3, and the donor and box 23 are empty, as they lie outside the identification.
    for (const auto& [field, expected] : std::initializer_list<std::pair<const char*, Value>>{{"info_uskid", "1471"},
             {"info_us", "Pierwszy Urząd Skarbowy Warszawa-Śródmieście"}, {"info_nazwisko", "Kowalska"},
             {"info_imie", "Anna"}, {"dane_nip", "526-000-12-46"}, {"dane_miejscowosc", "Kraków"},
             {"info_okresod", QDate(2013, 1, 1)}, {"info_zalcount", 1}, {"info_rodzaj", 1},
             {"info_data", QDate(2014, 6, 1)}, {"dar1_nazwa", ""}, {"p23", 0}})
        EXPECT_EQ(valueOf(declaration, QStringLiteral("c_form.") + field), expected) << field;
    EXPECT_EQ(declaration.sheetCount("ORD-ZU"), 0);
}

TEST(CitdDocuments, TheCompanyGivesTheTaxpayerItsSeatAndItsOffice)
{
    Declaration declaration = newCitd();
    // Starting from a filled declaration shows both halves of the rule: the taxpayer is replaced
    // as a whole, while the representative and the donors stay.
    loadStoredXml(declaration, {}, stored, false);
    fillFromCompany(declaration,
        RegisterCompany{.info = "<FIRMA><DANE><NIP>111-222-33-44</NIP><NAZWA>Alfa</NAZWA><KRAJ ID=\"DE\">x</KRAJ>"
                                "<US ID=\"1471\">x</US></DANE></FIRMA>"});
    EXPECT_EQ(valueOf(declaration, "c_form.dane_nip"), "111-222-33-44");
    // The company states neither a REGON nor a town. Both are emptied, since keeping 012345678 or
    // Kraków would mix two taxpayers in one declaration.
    EXPECT_EQ(valueOf(declaration, "c_form.dane_regon"), "");
    EXPECT_EQ(valueOf(declaration, "c_form.dane_miejscowosc"), "");
    EXPECT_EQ(valueOf(declaration, "c_form.dane_kraj"), "Niemcy") << "the names follow the codes";
    EXPECT_EQ(valueOf(declaration, "c_form.info_us"), "Pierwszy Urząd Skarbowy Warszawa-Śródmieście");
    EXPECT_EQ(valueOf(declaration, "c_form.info_nazwisko"), "Kowalska");
    EXPECT_EQ(valueOf(declaration, "c_form.dar1_nazwa"), "Beta");
}

// The older generation: a foreign seat, a donor whose country is named from its code, and ORD-ZU without namespace.
TEST(CitdDocuments, TheMinistryDocumentWithoutNamespaceIsRead)
{
    // Boxes are numbered through the whole form, so a donor is found by number: P_25 is the amount
    // of the second donor, and P_38, P_39A and P_46 are its name, country and town. Countries come
    // as codes without names, and the attachment has an empty header.
    const QString ministry =
        "<Deklaracja><Naglowek><KodFormularza kodSystemowy=\"CIT-D1 (3)\" kodPodatku=\"CIT\" "
        "rodzajZobowiazania=\"Z\">CIT-D</KodFormularza><WariantFormularza>3</WariantFormularza>"
        "<CelZlozenia>2</CelZlozenia><OkresOd poz=\"P_4\">2008-01-01</OkresOd><OkresDo poz=\"P_5\">2008-12-31"
        "</OkresDo><KodUrzedu>1471</KodUrzedu></Naglowek><Podmiot1 rola=\"Podatnik\"><OsobaNiefizyczna>"
        "<NIP>5260001246</NIP><PelnaNazwa>Fundacja</PelnaNazwa></OsobaNiefizyczna><AdresSiedziby "
        "rodzajAdresu=\"RAD\"><AdresZagr><KodKraju>DE</KodKraju><Miejscowosc>Berlin</Miejscowosc></AdresZagr>"
        "</AdresSiedziby></Podmiot1><PozycjeSzczegolowe><P_6>2</P_6><P_8>1</P_8><P_10>1</P_10><P_25>40.00</P_25>"
        "<P_38>Beta</P_38><P_39A>CZ</P_39A><P_46>Praga</P_46><P_61>1</P_61></PozycjeSzczegolowe>"
        "<Oswiadczenie>…</Oswiadczenie><Zalaczniki><Zalacznik_ORD-ZU><Naglowek/><PozycjeSzczegolowe>"
        "<P_13>Korekta</P_13></PozycjeSzczegolowe></Zalacznik_ORD-ZU></Zalaczniki></Deklaracja>";
    Declaration declaration = newCitd();
    loadStoredXml(declaration, ministry, {}, false);
    // The country names follow from DE and CZ, which is all the document gives. The NIP stays as
    // written, without hyphens, and what the document lacks, such as the REGON and box 60, reads
    // as empty or zero.
    for (const auto& [field, expected] : std::initializer_list<std::pair<const char*, Value>>{{"info_cel", 2},
             {"info_zalno", 2}, {"info_us", "Pierwszy Urząd Skarbowy Warszawa-Śródmieście"}, {"dane_nip", "5260001246"},
             {"dane_krajid", "DE"}, {"dane_kraj", "Niemcy"}, {"dane_miejscowosc", "Berlin"}, {"dane_regon", ""},
             {"dar2_kwota", 40}, {"dar2_krajid", "CZ"}, {"dar2_kraj", "Czechy"}, {"dar2_miejscowosc", "Praga"},
             {"p61", 1}, {"p60", 0}})
        EXPECT_EQ(valueOf(declaration, QStringLiteral("c_form.") + field), expected) << field;
    ASSERT_EQ(declaration.sheetCount("ORD-ZU"), 1);
    EXPECT_EQ(valueOf(declaration, "c_ordzu.p13"), "Korekta");
    // With nothing in the attachment's header, the sheet takes the NIP from the declaration it
    // belongs to.
    EXPECT_EQ(valueOf(declaration, "c_ordzu.dane_nip"), "5260001246");
}

} // namespace
} // namespace tarvo::forms
