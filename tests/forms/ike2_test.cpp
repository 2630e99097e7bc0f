// The IKE-2 information of version 1: what the company register gives it, its period key and a copy of its fixed
// parts.
#include "support/testing.h"

#include "core/clock.h"
#include "declaration/declaration.h"
#include "declaration/storedxml.h"
#include "forms/cit8_fixture.h"
#include "forms/registry.h"

namespace tarvo::forms {
namespace {

using namespace declaration;

// The dictionaries have to outlive the declaration, which is handed their address, hence the
// static object.
Declaration newIke2()
{
    static const test::Dictionaries dictionaries;
    const RegisteredForm& registered = registry().find("IKE-2", 1);
    return Declaration(*registered.form, *registered.rules, &dictionaries);
}

// The KRAJ element has a text but no ID attribute. The code therefore stays empty, and since the
// name is derived from the code, "Niemcy" is dropped instead of being kept beside an empty code.
TEST(Ike2, TheCompanyIsTheIssuerAndItsCountryFollowsTheCode)
{
    Declaration information = newIke2();
    fillFromCompany(information,
        RegisterCompany{.info = "<FIRMA><DANE><NIP>526-10-20-300</NIP><NAZWA>Fundusz</NAZWA><KRAJ>Niemcy</KRAJ>"
                                "<ULICA>Długa</ULICA><US ID=\"1471\">US</US></DANE></FIRMA>"});
    EXPECT_EQ(information.value("c_form.dane_nip"), "526-10-20-300");
    EXPECT_EQ(information.value("c_form.dane_ulica"), "Długa");
    EXPECT_EQ(information.value("c_form.dane_krajid"), "") << "a country without its code";
    EXPECT_EQ(information.value("c_form.dane_kraj"), "") << "the name follows the empty code";
    EXPECT_EQ(information.value("c_form.fina_kraj"), "Polska") << "the other institutions are not the company's";
}

TEST(Ike2, TheMonthOfPreparationIsThePeriodAndACopyTakesTheIssuerAndThePerson)
{
    const FixedClock clock(QDateTime(QDate(2010, 6, 1), QTime(9, 0)));
    Declaration source = newIke2();
    source.enter("c_form.info_data", QDate(2010, 3, 15));
    // The key is the year and month of info_data: 15 March 2010 gives "201003", although the clock
    // stands in June.
    EXPECT_EQ(textsToStore(source).period, "201003");
    source.enter("c_form.info_nazwisko", "Kowalska");
    source.enter("c_form.dane_nip", "111");
    source.enter("c_form.oszc_pesel", "80010212345");
    source.enter("c_form.p57", 10);
    const QString stored = textsToStore(source).own;

    Declaration copy = newIke2();
    // Of the values typed above, those of the preparer and the issuer are copied; oszc_pesel and
    // the amount p57 are typed so that their absence from the copy means something.
    fillFromDeclaration(copy, {}, stored, true);
    EXPECT_EQ(copy.value("c_form.info_nazwisko"), "Kowalska");
    EXPECT_EQ(copy.value("c_form.info_data"), QDate(2010, 3, 15));
    EXPECT_EQ(copy.value("c_form.dane_nip"), "111");
    EXPECT_EQ(copy.value("c_form.oszc_pesel"), "");
    EXPECT_EQ(copy.value("c_form.p57"), 0);

    source.enter("c_form.info_data", QDate());
    // Without a date the key is six spaces, as long as "201003", so its width does not depend on
    // whether the date is filled.
    EXPECT_EQ(textsToStore(source).period, "      ");
}

} // namespace
} // namespace tarvo::forms
