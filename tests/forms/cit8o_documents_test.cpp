// The CIT-8/O information on its own: what its stored documents, a copy of another one and the company register
// give a new declaration of either version.
#include "support/testing.h"

#include "core/clock.h"
#include "declaration/declaration.h"
#include "declaration/storedxml.h"
#include "forms/registry.h"

namespace tarvo::forms {
namespace {

using namespace declaration;

// Needs no dictionaries, as no test here expects a name looked up from a code. Default values such
// as the proposed period depend on the clock, so a test that relies on them sets its FixedClock
// before calling this.
Declaration newInformation(int version)
{
    const RegisteredForm& form = registry().find("CIT-8/O", version);
    return Declaration(*form.form, *form.rules);
}

// P18 disagrees with P7 on purpose, so that a recomputed total would show. The document has no
// REGON and covers 2006, which lets the copy test tell values taken from here from those a new
// declaration proposes.
const QString version7 = "<FORM TYP=\"CIT-8/O\" WERSJA=\"7\"><INFO><OKRESOD>2006-01-01</OKRESOD>"
                         "<OKRESDO>2006-12-31</OKRESDO></INFO><DANE><NIP>526-10-20-300</NIP><NAZWA>Alfa</NAZWA></DANE>"
                         "<POLA><P7>100.00</P7><P16>Tytuł</P16><P18>999.00</P18><P58>2006-05-04</P58></POLA></FORM>";

TEST(Cit8oDocuments, AStoredDocumentIsReadAsStoredAndATotalIsNotRecomputed)
{
    Declaration declaration = newInformation(7);
    // The second argument is the Ministry document and the third the program's own; here the first
    // of the two is empty. The last argument limits the reading to the identification, so false
    // asks for the boxes as well.
    loadStoredXml(declaration, {}, version7, false);
    EXPECT_EQ(declaration.value("c_form.info_okresdo"), QDate(2006, 12, 31));
    EXPECT_EQ(declaration.value("c_form.p7"), 100);
    EXPECT_EQ(declaration.value("c_form.p16"), "Tytuł");
    EXPECT_EQ(declaration.value("c_form.p18"), 999) << "a total disagreeing with its boxes stays as stored";
    EXPECT_EQ(declaration.value("c_form.p58"), QDate(2006, 5, 4));
}

TEST(Cit8oDocuments, ADocumentWithoutItsSectionsReadsEmptyNotTheDefaults)
{
    // Fixes the defaults: in March 2008 a new declaration proposes a period starting on
    // 2007-01-01. Without a known default, the empty date below would not prove that reading had
    // cleared it. The clock is passed to nothing, so it has to exist before the declaration is
    // made and last until the end of the test.
    const FixedClock clock(QDateTime(QDate(2008, 3, 1), QTime(9, 0)));
    Declaration declaration = newInformation(8);
    loadStoredXml(declaration, {}, "<FORM TYP=\"CIT-8/O\" WERSJA=\"8\"><POLA><P8>5.00</P8></POLA></FORM>", false);
    EXPECT_EQ(declaration.value("c_form.info_okresod"), QDate());
    EXPECT_EQ(declaration.value("c_form.dane_nip"), "");
    EXPECT_EQ(declaration.value("c_form.p8"), 5);
}

// Duplicating into the newest version takes the taxpayer alone, whatever the version copied.
TEST(Cit8oDocuments, ACopyOfTheIdentificationTakesTheTaxpayerAndKeepsTheProposedPeriod)
{
    const FixedClock clock(QDateTime(QDate(2008, 3, 1), QTime(9, 0)));
    Declaration declaration = newInformation(8);
    // The document copied is of version 7 while the target is version 8, so the fill must work
    // across versions.
    fillFromDeclaration(declaration, {}, version7, true);
    EXPECT_EQ(declaration.value("c_form.dane_nip"), "526-10-20-300");
    EXPECT_EQ(declaration.value("c_form.dane_nazwa"), "Alfa");
    EXPECT_EQ(declaration.value("c_form.dane_regon"), "");
    // The proposal for 2008 survives; a copied period would give 2006-01-01.
    EXPECT_EQ(declaration.value("c_form.info_okresod"), QDate(2007, 1, 1));
    EXPECT_EQ(declaration.value("c_form.p8"), 0);
}

TEST(Cit8oDocuments, TheCompanyGivesTheIdentificationThatTheVersionHas)
{
    // The name of 130 characters is longer than the 120 that version 7 keeps and still fits
    // version 8, so one company tests both limits.
    const QString company = "<FIRMA><DANE><NIP>526-10-20-300</NIP><NAZWA>" + QString(130, u'N')
        + "</NAZWA><REGON>012345678</REGON><US ID=\"1471\">Urząd</US></DANE></FIRMA>";
    Declaration eight = newInformation(8);
    fillFromCompany(eight, RegisterCompany{.info = company});
    EXPECT_EQ(eight.value("c_form.dane_regon"), "012345678");
    EXPECT_EQ(eight.value("c_form.dane_nazwa"), QString(130, u'N'));
    Declaration seven = newInformation(7);
    fillFromCompany(seven, RegisterCompany{.info = company});
    EXPECT_EQ(seven.value("c_form.dane_nip"), "526-10-20-300");
    EXPECT_EQ(seven.value("c_form.dane_nazwa"), QString(120, u'N')) << "version 7 keeps 120 characters of the name";

    // The declaration still holds the values of the first fill, so this shows that a company
    // without a DANE section empties the identification rather than leaving the old taxpayer in
    // place.
    fillFromCompany(eight, RegisterCompany{.info = "<FIRMA><OSOBA/></FIRMA>"});
    EXPECT_EQ(eight.value("c_form.dane_nip"), "");
    EXPECT_EQ(eight.value("c_form.dane_regon"), "");
}

// A stored row of version 8 without its own document is read from its Ministry document, which has no identification.
TEST(Cit8oDocuments, TheMinistryDocumentGivesThePeriodAndTheBoxes)
{
    // The period sits in the header and the boxes in PozycjeSzczegolowe; there is no taxpayer
    // element. P_21 holds a year, which is read as text and not as a number.
    const QString ministry = "<Zalacznik_CIT-8_O><Naglowek><KodFormularza kodSystemowy=\"CIT8/O (8)\">CIT-8/O"
                             "</KodFormularza><WariantFormularza>8</WariantFormularza><OkresOd poz=\"P_4\">2007-01-01"
                             "</OkresOd><OkresDo poz=\"P_5\">2007-12-31</OkresDo></Naglowek><PozycjeSzczegolowe>"
                             "<P_21>2005</P_21><P_22>500.00</P_22><P_24>100.00</P_24><P_58>2007-02-03</P_58>"
                             "</PozycjeSzczegolowe></Zalacznik_CIT-8_O>";
    Declaration declaration = newInformation(8);
    // With the own document empty, the Ministry one is the source.
    loadStoredXml(declaration, ministry, {}, false);
    EXPECT_EQ(declaration.value("c_form.info_okresdo"), QDate(2007, 12, 31));
    EXPECT_EQ(declaration.value("c_form.p21"), "2005");
    EXPECT_EQ(declaration.value("c_form.p24"), 100);
    EXPECT_EQ(declaration.value("c_form.p41"), 0) << "nothing is computed on reading";
    EXPECT_EQ(declaration.value("c_form.p58"), QDate(2007, 2, 3));

    Declaration identified = newInformation(8);
    loadStoredXml(identified, ministry, {}, true);
    // The same document read for the identification alone has nothing to give, and its P_24 of
    // 100.00 must not slip through.
    EXPECT_EQ(identified.value("c_form.p24"), 0);
}

} // namespace
} // namespace tarvo::forms
