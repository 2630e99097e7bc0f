// What the company register and a copy of the identification give the CIT-5 statement and the CIT-7 information.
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

// Serves both forms, and the tests choose type and version. The dictionaries are static so that
// the address given to the declaration stays valid after the return.
Declaration newDeclaration(const QString& type, int version)
{
    static const test::Dictionaries dictionaries;
    const RegisteredForm& form = registry().find(type, version);
    return Declaration(*form.form, *form.rules, &dictionaries);
}

// The country and the office are both named "x", which is not a usable name: a proper name in the
// declaration can then only come from the codes DE and 1471.
const QString company =
    "<FIRMA><DANE><NIP>526-10-20-300</NIP><NAZWA>Alfa</NAZWA><REGON>012345678</REGON>"
    "<KRAJ ID=\"DE\">x</KRAJ><MIEJSCOWOSC>Berlin</MIEJSCOWOSC><US ID=\"1471\">x</US></DANE></FIRMA>";

// The register has no short name: a fill empties it; the other subject and the person are left alone.
TEST(DividendsDocuments, TheCompanyIsTheTaxpayerOfCit5AndThePayerOfCit7)
{
    Declaration cit5 = newDeclaration("CIT-5", 9);
    // These values are there before the fill, so the test can tell a box that was emptied from one
    // that was never set. They are stored on the form itself, named by the empty first argument.
    for (const auto& [field, value] : {std::pair{"c_form.dane_nazwaskr", "Alfa skr."},
             std::pair{"c_form.plat_nazwa", "Płatnik"}, std::pair{"c_form.info_nazwisko", "Kowalska"}})
        cit5.store({}, cit5.field(field), QString::fromUtf8(value));
    fillFromCompany(cit5, RegisterCompany{.info = company});
    for (const auto& [field, expected] :
        std::initializer_list<std::pair<const char*, Value>>{{"dane_nip", "526-10-20-300"}, {"dane_nazwaskr", ""},
            {"dane_kraj", "Niemcy"}, {"info_us", "Pierwszy Urząd Skarbowy Warszawa-Śródmieście"},
            {"plat_nazwa", "Płatnik"}, {"info_nazwisko", "Kowalska"}})
        EXPECT_EQ(valueOf(cit5, QStringLiteral("c_form.") + field), expected) << "CIT-5 " << field;

    Declaration cit7 = newDeclaration("CIT-7", 9);
    fillFromCompany(cit7, RegisterCompany{.info = company});
    // On CIT-7 the company goes into the dane fields as payer. The pod fields belong to the other
    // subject and keep what a new declaration has: an empty NIP and "Polska". Writing to the wrong
    // subject would show as "Niemcy".
    for (const auto& [field, expected] :
        std::initializer_list<std::pair<const char*, Value>>{{"dane_regon", "012345678"},
            {"dane_miejscowosc", "Berlin"}, {"dane_kraj", "Niemcy"}, {"pod_nip", ""}, {"pod_kraj", "Polska"}})
        EXPECT_EQ(valueOf(cit7, QStringLiteral("c_form.") + field), expected) << "CIT-7 " << field;
}

TEST(DividendsDocuments, ACopyOfTheIdentificationTakesTheSubjectsAndThePersonOnly)
{
    // The clock stands in 2013, so today's date cannot be mistaken for the 2009 date in the
    // document.
    const FixedClock clock(QDateTime(QDate(2013, 6, 1), QTime(9, 0)));
    // A document of version 8 is copied into version 9 below. The two subjects have different
    // NIPs, 1 and 2, so that swapping them would show.
    const QString stored = "<FORM TYP=\"CIT-7\" WERSJA=\"8\" WARIANT=\"1\"><INFO><NAZWISKO>Kowalska</NAZWISKO>"
                           "<DATA>2009-03-01</DATA></INFO><DANE><NIP>1</NIP><NAZWASKR>Alfa</NAZWASKR></DANE>"
                           "<PODATNIK><NIP>2</NIP><KRAJ ID=\"DE\">Niemcy</KRAJ></PODATNIK><POLA><P29>2009-02-01</P29>"
                           "<P30>10.00</P30></POLA></FORM>";
    Declaration declaration = newDeclaration("CIT-7", 9);
    fillFromDeclaration(declaration, {}, stored, true);
    // Both subjects arrive with their own data, while the date is the current day of the fixed
    // clock. P29 and P30 are filled in the source and must stay an empty date and zero, since
    // boxes are not part of the identification.
    for (const auto& [field, expected] : std::initializer_list<std::pair<const char*, Value>>{
             {"info_nazwisko", "Kowalska"}, {"dane_nazwaskr", "Alfa"}, {"pod_nip", "2"}, {"pod_krajid", "DE"},
             {"pod_kraj", "Niemcy"}, {"info_data", QDate(2013, 6, 1)}, {"p29", QDate()}, {"p30", 0}})
        EXPECT_EQ(valueOf(declaration, QStringLiteral("c_form.") + field), expected) << field;
}

} // namespace
} // namespace tarvo::forms
