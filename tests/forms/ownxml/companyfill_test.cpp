// A new CIT-8 return filled from the company register: the taxpayer, the seat and the tax office of its `FIRMA`.
#include "support/testing.h"

#include "core/clock.h"
#include "declaration/storedxml.h"
#include "forms/cit8_fixture.h"

namespace tarvo::forms {
namespace {

using namespace declaration;
using test::newCit8;

/// As the company window writes it, with a preparer and an owner that no declaration takes.
const QString company = "<FIRMA ID=\"ALFA\">\n <DANE>\n  <NIP>526-10-20-300</NIP>\n  <RODZAJ>1</RODZAJ>\n"
                        "  <NAZWA>Alfa &amp; Syn Sp. z o.o.</NAZWA>\n  <REGON>012345678</REGON>\n"
                        "  <KRAJ ID=\"PL\">Polska</KRAJ>\n  <WOJEWODZTWO>mazowieckie</WOJEWODZTWO>\n"
                        "  <POWIAT>Warszawa</POWIAT>\n  <GMINA>Śródmieście</GMINA>\n  <ULICA>Marszałkowska</ULICA>\n"
                        "  <NR_DOMU>10</NR_DOMU>\n  <NR_LOKALU>5</NR_LOKALU>\n  <MIEJSCOWOSC>Warszawa</MIEJSCOWOSC>\n"
                        "  <KOD>00-950</KOD>\n  <POCZTA>Warszawa</POCZTA>\n"
                        "  <US ID=\"1471\">Pierwszy Urząd Skarbowy Warszawa-Śródmieście</US>\n </DANE>\n"
                        " <TARVO>\n  <NAZWISKO>Kowalska</NAZWISKO>\n  <IMIE>Anna</IMIE>\n  <TELEFON>22 1</TELEFON>\n"
                        " </TARVO>\n <OSOBA>\n  <NAZWISKO>Nowak</NAZWISKO>\n  <IMIE>Jan</IMIE>\n  <DATA_UR></DATA_UR>\n"
                        "  <PESEL>80010112345</PESEL>\n </OSOBA>\n</FIRMA>";

TEST(Cit8CompanyFill, TheTaxpayerSeatAndOfficeFromFirma)
{
    const FixedClock clock(QDateTime(QDate(2015, 3, 1), QTime(9, 0)));
    Declaration declaration = newCit8();
    fillFromCompany(declaration, RegisterCompany{.info = company});
    const std::pair<const char*, const char*> filled[] = {{"dane_nip", "526-10-20-300"}, {"dane_regon", "012345678"},
        {"dane_nazwa", "Alfa & Syn Sp. z o.o."}, {"dane_kraj", "Polska"}, {"dane_krajid", "PL"},
        {"dane_wojewodztwo", "mazowieckie"}, {"dane_powiat", "Warszawa"}, {"dane_gmina", "Śródmieście"},
        {"dane_ulica", "Marszałkowska"}, {"dane_nrdomu", "10"}, {"dane_nrlokalu", "5"},
        {"dane_miejscowosc", "Warszawa"}, {"dane_kod", "00-950"}, {"dane_poczta", "Warszawa"}, {"info_uskid", "1471"},
        {"info_us", "Pierwszy Urząd Skarbowy Warszawa-Śródmieście"},
        // Neither the preparer nor the owner: the person who signs is typed in the declaration.
        {"info_nazwisko", ""}, {"info_telefon", ""}};
    for (const auto& [field, expected] : filled)
        EXPECT_EQ(declaration.value(QStringLiteral("c_form.") + field), QString::fromUtf8(expected)) << field;
    EXPECT_EQ(declaration.value("c_form.info_okresod"), QDate(2014, 1, 1)) << "the period is the proposed one";
    EXPECT_EQ(declaration.value("c_form.info_cel"), 1);
    EXPECT_FALSE(declaration.changed()) << "a fill of a new declaration is no change of the user's";
}

TEST(Cit8CompanyFill, AFirmaWithoutDaneEmptiesTheIdentification)
{
    Declaration declaration = newCit8();
    fillFromCompany(declaration,
        RegisterCompany{.info = "<FIRMA ID=\"ALFA\"><TARVO><NAZWISKO>Kowalska</NAZWISKO></TARVO></FIRMA>"});
    for (const char* field : {"dane_nip", "dane_nazwa", "dane_kraj", "dane_krajid", "info_uskid", "info_us"})
        EXPECT_EQ(declaration.value(QStringLiteral("c_form.") + field), "") << field;
    EXPECT_EQ(declaration.value("c_form.info_nazwisko"), "");
}

// The company that the recogniser makes of a declaration file names its country and office by their codes alone; the
// return's names follow the codes when it is recomputed after the fill.
TEST(Cit8CompanyFill, CodesWithoutNamesAreNamedFromTheDictionaries)
{
    Declaration declaration = newCit8();
    fillFromCompany(declaration,
        RegisterCompany{.info = "<FIRMA><DANE><NIP>5261020300</NIP><KRAJ ID=\"DE\"/><US ID=\"1471\"/></DANE>"
                                "<OSOBA/></FIRMA>"});
    EXPECT_EQ(declaration.value("c_form.dane_krajid"), "DE");
    EXPECT_EQ(declaration.value("c_form.dane_kraj"), "Niemcy");
    EXPECT_EQ(declaration.value("c_form.info_us"), "Pierwszy Urząd Skarbowy Warszawa-Śródmieście");
}

TEST(Cit8CompanyFill, TheRegisterNamesACompanyWhoseInfoIsEmpty)
{
    Declaration named = newCit8();
    fillFromCompany(named, {"ALFA", "  Alfa Sp. z o.o. ", ""});
    EXPECT_EQ(named.value("c_form.dane_nazwa"), "Alfa Sp. z o.o.");
    EXPECT_EQ(named.value("c_form.dane_krajid"), "PL") << "nothing else is taken from an empty company";
    EXPECT_FALSE(named.changed());

    Declaration filled = newCit8();
    fillFromCompany(filled, {"ALFA", "Alfa (stara nazwa)", company});
    EXPECT_EQ(filled.value("c_form.dane_nazwa"), "Alfa & Syn Sp. z o.o.") << "the company's own data come last";
    EXPECT_EQ(filled.value("c_form.dane_nip"), "526-10-20-300");
}

} // namespace
} // namespace tarvo::forms
