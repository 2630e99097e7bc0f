// The NIP-1 application of version 4: the applicant repeated on its annex sheets, the counts of the sheets, and its
// own document with the sheets inside it, today's and the older layout of the business's accounts.
#include "support/testing.h"

#include "declaration/declaration.h"
#include "declaration/ruleset.h"
#include "declaration/storedxml.h"
#include "forms/nip1_04/nip1_04.h"
#include "forms/pages/page_checks.h"
#include "forms/registry.h"
#include "xml/qsxml.h"

namespace tarvo::forms {
namespace {

using namespace declaration;

struct Nip1Fixture : ::testing::Test {
    const Form form = nip1_04::version4();
    const RuleSet rules{form};

    Declaration application() const { return Declaration(form, rules); }
};

// The company gives the applicant's address, office and person; what it lacks ends empty, not as it was.
TEST_F(Nip1Fixture, TheCompanyFillsTheRegisteredAddressAndThePerson)
{
    Declaration nip = application();
    nip.enter("c_form.dane_imiem", "Ewa");
    nip.enter("c_form.dane_zam_miejscowosc", "Kraków");
    const QString sheet = nip.addSheet("NIP-B");
    fillFromCompany(nip,
        RegisterCompany{.info = "<FIRMA><DANE><NIP>111</NIP><KRAJ ID=\"DE\">Deutschland</KRAJ>"
                                "<MIEJSCOWOSC>Berlin</MIEJSCOWOSC><US ID=\"1471\">Urząd</US></DANE>"
                                "<OSOBA><NAZWISKO>Nowak</NAZWISKO><DATA_UR>1970-03-15</DATA_UR></OSOBA></FIRMA>"});
    EXPECT_EQ(nip.value("c_form.dane_nip"), "111");
    EXPECT_EQ(nip.value("c_form.dane_krajid"), "DE");
    EXPECT_EQ(nip.value("c_form.dane_miejscowosc"), "Berlin");
    EXPECT_EQ(nip.value("c_form.info_uskid"), "1471");
    EXPECT_EQ(nip.value("c_form.dane_dataur"), QDate(1970, 3, 15));
    EXPECT_EQ(nip.value("c_form.dane_imiem"), "") << "the company names no mother";
    EXPECT_EQ(nip.value("c_form.dane_zam_miejscowosc"), "Kraków") << "the residence is not the company's";
    EXPECT_EQ(nip.value(sheet, nip.field("c_nipb.dane_nazwisko")), "Nowak");
    EXPECT_EQ(nip.value(sheet, nip.field("c_nipb.dane_nip")), "111");
}

// A sheet always repeats the applicant and the date of filling in as the application holds them now.
TEST_F(Nip1Fixture, TheSheetsFollowTheApplicantAndTheDateAtOnce)
{
    Declaration nip = application();
    nip.enter("c_form.dane_nazwisko", "Kowalska");
    const QString first = nip.addSheet("NIP-B");
    const QString second = nip.addSheet("NIP-B");
    const QString place = nip.addSheet("NIP-C");
    EXPECT_EQ(nip.value("c_form.info_nipb"), 2);
    EXPECT_EQ(nip.value("c_form.info_nipc"), 1);
    EXPECT_EQ(nip.value(second, nip.field("c_nipb.dane_nazwisko")), "Kowalska");

    nip.enter("c_form.dane_nazwisko", "Nowak");
    nip.enter("c_form.dane_pesel", "80010112345");
    nip.enter("c_form.info_data", QDate(2008, 1, 2));
    for (const QString& sheet : {first, second}) {
        EXPECT_EQ(nip.value(sheet, nip.field("c_nipb.dane_nazwisko")), "Nowak");
        EXPECT_EQ(nip.value(sheet, nip.field("c_nipb.info_data")), QDate(2008, 1, 2));
    }
    EXPECT_EQ(nip.value(place, nip.field("c_nipc.info_data")), QDate(2008, 1, 2));
    EXPECT_EQ(nip.value(place, nip.field("c_nipc.dane_pesel")), "80010112345");

    nip.deleteSheet(place);
    EXPECT_EQ(nip.value("c_form.info_nipc"), 0);
}

TEST_F(Nip1Fixture, CountryNamesFollowTheirCodesInTheCurrentSheetOnly)
{
    Declaration nip = application();
    const QString first = nip.addSheet("NIP-B");
    const QString second = nip.addSheet("NIP-B");
    nip.enter(first, nip.field("c_nipb.bank3_krajid"), "EL");
    EXPECT_EQ(nip.value(first, nip.field("c_nipb.bank3_kraj")), "Grecja");
    EXPECT_EQ(nip.value(second, nip.field("c_nipb.bank3_kraj")), "");
    const QString place = nip.addSheet("NIP-C");
    EXPECT_EQ(nip.value(place, nip.field("c_nipc.adr8_krajid")), "PL");
    EXPECT_EQ(nip.value(place, nip.field("c_nipc.adr8_powod")), 1);
}

// Tax numbers obtained in other countries name a country other than Poland, in every version; the addresses may lie
// anywhere, Poland included.
TEST(Nip1Versions, NumbersObtainedAbroadOfferEveryCountryButPoland)
{
    for (const int version : {3, 4, 5}) {
        const Page& page = registry().find("NIP-1", version).form->page();
        for (const char* key : {"c_form.dane_nipkraj1id", "c_form.dane_nipkraj2id"})
            EXPECT_EQ(test::boxOf(page, key).dictionary(), "krawyd") << "NIP-1 (" << version << ") " << key;
        EXPECT_EQ(test::boxOf(page, "c_form.dane_krajid").dictionary(), "kra") << "NIP-1 (" << version << ")";
    }
}

TEST_F(Nip1Fixture, TheOwnDocumentCarriesTheAccountsAndTheSheetsAndReadsBack)
{
    Declaration nip = application();
    nip.enter("c_form.dane_nip", "1234563218");
    nip.enter("c_form.dzial_bank_rachunek1old", "11 1111");
    nip.enter("c_form.dzial_bank_bank3", "Bank Trzeci");
    nip.enter("c_form.dzial_bank_likwidacja3", 1);
    const QString place = nip.addSheet("NIP-C");
    nip.enter(place, nip.field("c_nipc.adr2_miejscowosc"), "Radom");
    const QString accounts = nip.addSheet("NIP-B");
    nip.enter(accounts, nip.field("c_nipb.bank10_rachunek"), "PL 99");
    nip.addSheet("NIP-B");
    const QString stored = textsToStore(nip).own;

    QsXml xml;
    xml.loadXml(stored);
    EXPECT_EQ(xml.getNodeText("/FORM/@WARIANT").text(), "1") << stored.toStdString();
    EXPECT_EQ(xml.getNodeText("/FORM/DZIAL/BANKI/ZWROT/RACHUNEKOLD").text(), "11 1111");
    EXPECT_EQ(xml.getNodeText("/FORM/DZIAL/BANKI/BANK[2]/NAZWA").text(), "Bank Trzeci");
    EXPECT_EQ(xml.getNodeText("/FORM/DZIAL/BANKI/BANK[2]/LIKWIDACJA").text(), "1");
    EXPECT_EQ(xml.getNodeText("/FORM/DANE/ZAMIESZKANIE/KRAJ/@ID").text(), "PL");
    EXPECT_EQ(xml.getNodeText("/FORM/INFO/NIPB").text(), "2");
    // Every sheet of NIP-B comes before every sheet of NIP-C, whatever the order they were added in.
    EXPECT_EQ(xml.getNodeText("/FORM/ZALACZNIKI/ZALACZNIK[1]/@TYP").text(), "NIP-B");
    EXPECT_EQ(xml.getNodeText("/FORM/ZALACZNIKI/ZALACZNIK[1]/@WERSJA").text(), "4");
    EXPECT_EQ(xml.getNodeText("/FORM/ZALACZNIKI/ZALACZNIK[1]/BANKI/BANK[10]/RACHUNEK").text(), "PL 99");
    EXPECT_EQ(xml.getNodeText("/FORM/ZALACZNIKI/ZALACZNIK[3]/@TYP").text(), "NIP-C");
    EXPECT_EQ(xml.getNodeText("/FORM/ZALACZNIKI/ZALACZNIK[3]/ADRESY/ADRES[2]/MIEJSCOWOSC").text(), "Radom");
    EXPECT_EQ(xml.getNodeText("/FORM/ZALACZNIKI/ZALACZNIK[3]/ADRESY/ADRES[1]/POWOD").text(), "1");

    Declaration back = application();
    loadStoredXml(back, {}, stored, false);
    EXPECT_EQ(back.value("c_form.dzial_bank_bank3"), "Bank Trzeci");
    EXPECT_EQ(back.value("c_form.dzial_bank_rachunek1old"), "11 1111");
    EXPECT_EQ(back.sheetCount("NIP-B"), 2);
    const QString read = back.sheetsOf("NIP-C").front();
    EXPECT_EQ(back.value(read, back.field("c_nipc.adr2_miejscowosc")), "Radom");
    EXPECT_EQ(back.value(read, back.field("c_nipc.dane_nip")), "1234563218");
    EXPECT_EQ(back.value(back.sheetsOf("NIP-B").front(), back.field("c_nipb.bank10_rachunek")), "PL 99");

    // A copy of the fixed parts takes the applicant and the business, not the purpose, the counts or the sheets.
    Declaration copy = application();
    nip.enter("c_form.info_cel", 1);
    fillFromDeclaration(copy, {}, textsToStore(nip).own, true);
    EXPECT_EQ(copy.value("c_form.dane_nip"), "1234563218");
    EXPECT_EQ(copy.value("c_form.dzial_bank_bank3"), "Bank Trzeci");
    EXPECT_EQ(copy.value("c_form.info_cel"), 2);
    EXPECT_EQ(copy.sheetCount("NIP-B"), 0);
}

// Documents written before the variant was hold the accounts of the business flat in one BANK, and no sheets.
TEST_F(Nip1Fixture, TheOlderLayoutReadsTheFlatAccounts)
{
    Declaration nip = application();
    loadStoredXml(nip, {},
        "<FORM TYP=\"NIP-1\" WERSJA=\"4\"><INFO><CEL>1</CEL><NIPB>3</NIPB></INFO><DANE><NIP>111</NIP></DANE>"
        "<DZIAL><BANK><BANK1_KRAJ ID=\"DE\">Niemcy</BANK1_KRAJ><RACHUNEK1OLD>22</RACHUNEK1OLD>"
        "<LIKWIDACJA3>1</LIKWIDACJA3></BANK></DZIAL>"
        "<ZALACZNIKI><ZALACZNIK TYP=\"NIP-B\" WERSJA=\"4\"/></ZALACZNIKI></FORM>",
        false);
    EXPECT_EQ(nip.value("c_form.info_cel"), 1);
    EXPECT_EQ(nip.value("c_form.dzial_bank_bank1krajid"), "DE");
    EXPECT_EQ(nip.value("c_form.dzial_bank_rachunek1old"), "22");
    EXPECT_EQ(nip.value("c_form.dzial_bank_likwidacja3"), 1);
    EXPECT_EQ(nip.value("c_form.dane_krajid"), "") << "a missing element is read as empty, not as the default";
    EXPECT_EQ(nip.sheetCount("NIP-B"), 0);
}

} // namespace
} // namespace tarvo::forms
