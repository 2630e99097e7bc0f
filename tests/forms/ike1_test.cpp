// The IKE-1 information of version 2: the company fill with the head of the office, and copies of a declaration
// with annex sheets.
#include "support/testing.h"

#include "core/clock.h"
#include "declaration/declaration.h"
#include "declaration/storedxml.h"
#include "forms/registry.h"

namespace tarvo::forms {
namespace {

using namespace declaration;

// No dictionaries are passed here, so the tests below check no name that would be looked up from a
// code.
Declaration newIke1()
{
    const RegisteredForm& registered = registry().find("IKE-1", 2);
    return Declaration(*registered.form, *registered.rules);
}

TEST(Ike1, TheFilerAndItsOfficeComeFromTheCompany)
{
    Declaration information = newIke1();
    // Typed before the company fill, so that a fill reaching into the oszc_ fields would overwrite
    // the 999 and be noticed.
    information.enter("c_form.oszc_nip", "999");
    // The office number is taken from the ID attribute of the US element, not from its text:
    // "9999" rather than "Urząd".
    fillFromCompany(information,
        RegisterCompany{.info = "<FIRMA><DANE><NIP>111</NIP><NAZWA>Fundusz</NAZWA><KRAJ ID=\"PL\">Polska</KRAJ>"
                                "<US ID=\"9999\">Urząd</US></DANE></FIRMA>"});
    EXPECT_EQ(information.value("c_form.dane_nip"), "111");
    EXPECT_EQ(information.value("c_form.dane_nazwaskr"), "") << "the register keeps no short name";
    EXPECT_EQ(information.value("c_form.info_uskid"), "9999");
    EXPECT_EQ(information.value("c_form.oszc_nip"), "999") << "the saver is not the company's";
}

// A duplicate of a declaration with sheets takes none of them, so it declares none either.
TEST(Ike1, ADuplicateHasNoSheetsAndCountsNone)
{
    const FixedClock clock(QDateTime(QDate(2011, 4, 2), QTime(9, 0)));
    Declaration source = newIke1();
    source.enter("c_form.dane_nip", "111");
    const QString payments = source.addSheet("IKE-1/A");
    // The amount goes on the first of two IKE-1/A sheets. It comes back below as p143 of that
    // sheet and as p37 of the main form, so 250 is followed through both totals.
    source.enter(payments, source.field("c_ike1a.kwota3"), 250);
    source.addSheet("IKE-1/A");
    source.addSheet("IKE-1/C");
    source.enter("c_form.info_kopia", 2);
    const QString stored = textsToStore(source).own;
    // The source must count its two sheets; otherwise the zeros expected of the duplicate would
    // prove nothing.
    ASSERT_EQ(source.value("c_form.info_ike1a"), 2);

    Declaration duplicate = newIke1();
    fillFromDeclaration(duplicate, {}, stored, true);
    EXPECT_EQ(duplicate.sheetCount("IKE-1/A"), 0);
    // p37 belongs with the sheet counts because it sums up amounts on the sheets: without sheets
    // it has to be 0, not the 250 of the source.
    for (const char* count : {"c_form.info_ike1a", "c_form.info_ike1b", "c_form.info_ike1c", "c_form.p37"})
        EXPECT_EQ(duplicate.value(count), 0) << count;
    EXPECT_EQ(duplicate.value("c_form.dane_nip"), "111");
    EXPECT_EQ(duplicate.value("c_form.info_kopia"), 2);

    Declaration correction = newIke1();
    // The same stored text with false as the last argument brings the sheets and their amounts
    // along, so the flag alone makes the difference from the duplicate above.
    fillFromDeclaration(correction, {}, stored, false);
    EXPECT_EQ(correction.sheetCount("IKE-1/A"), 2);
    EXPECT_EQ(correction.sheetCount("IKE-1/C"), 1);
    EXPECT_EQ(correction.value("c_form.info_ike1a"), 2);
    EXPECT_EQ(correction.value("c_form.p37"), 250);
    const QString first = correction.sheetsOf("IKE-1/A").front();
    EXPECT_EQ(correction.value(first, correction.field("c_ike1a.p143")), 250);
    // The number was typed only on the main form; the sheet shows it as well.
    EXPECT_EQ(correction.value(first, correction.field("c_ike1a.dane_nip")), "111");
}

} // namespace
} // namespace tarvo::forms
