// GHD-1 beyond what typing shows: the period proposed by the clock and stored as the key, and a copy of the
// identification only.
#include "support/testing.h"

#include "core/clock.h"
#include "declaration/storedxml.h"
#include "forms/cit8_fixture.h"
#include "forms/registry.h"

namespace tarvo::forms {
namespace {

using namespace declaration;

// The dictionaries are static because the declaration is handed their address and outlives this
// call. The period is proposed from the clock in force while this runs, so a test that fixes the
// date must create its FixedClock first.
Declaration newInformation()
{
    static const test::Dictionaries dictionaries;
    const RegisteredForm& form = registry().find("GHD-1", 1);
    Declaration declaration(*form.form, *form.rules, &dictionaries);
    declaration.recalculate();
    return declaration;
}

TEST(Ghd1, TheMonthBeforeTodayIsProposedAndStoredAsThePeriod)
{
    // Both dates sit on an edge: 31 March has to step back to February, which has no 31st, and 15
    // January into December of the year before.
    for (const auto& [today, period] : {std::pair{QDate(2010, 3, 31), "201002"}, {QDate(2011, 1, 15), "201012"}}) {
        const FixedClock clock(QDateTime(today, QTime(9, 0)));
        Declaration declaration = newInformation();
        EXPECT_EQ(declaration.value("c_form.info_okres"), period);
        EXPECT_EQ(textsToStore(declaration).period, period);
    }
    Declaration cleared = newInformation();
    cleared.enter("c_form.info_okres", "");
    // A cleared period is stored as six blanks, as wide as a key such as 201002, and not as an
    // empty text.
    EXPECT_EQ(textsToStore(cleared).period, "      ");
}

TEST(Ghd1, ACopyOfTheIdentificationTakesTheAuthorityThePersonAndTheEntityAlone)
{
    Declaration stored = newInformation();
    for (const auto& [field, value] :
        std::initializer_list<std::pair<const char*, Value>>{{"info_okres", "200905"}, {"info_organ", "Urząd Celny"},
            {"info_email", "biuro@example.com"}, {"dane_nip", "5260001246"}, {"dane_krajid", "DE"}, {"p21", 1000}})
        stored.enter(QStringLiteral("c_form.") + field, value);
    stored.addSheet("ORD-ZU");
    const QString own = writeOwnXml(stored);

    // The stored period is 200905, so 201202 in the copy shows that the new declaration's own
    // proposal was kept.
    const FixedClock clock(QDateTime(QDate(2012, 3, 1), QTime(9, 0)));
    Declaration copy = newInformation();
    fillFromDeclaration(copy, {}, own, true);
    EXPECT_EQ(copy.value("c_form.info_organ"), "Urząd Celny");
    EXPECT_EQ(copy.value("c_form.info_email"), "biuro@example.com");
    EXPECT_EQ(copy.value("c_form.dane_kraj"), "Niemcy");
    EXPECT_EQ(copy.value("c_form.info_okres"), "201202");
    EXPECT_EQ(copy.value("c_form.info_cel"), 1);
    EXPECT_EQ(copy.value("c_form.p23"), 0);
    EXPECT_EQ(copy.sheetCount("ORD-ZU"), 0);

    Declaration whole = newInformation();
    // With the last argument false the amounts and the sheet come along: p23, which was not
    // entered, is 250 after p21 = 1000, and info_cel turns to 2.
    fillFromDeclaration(whole, {}, own, false);
    EXPECT_EQ(whole.value("c_form.p23"), 250);
    EXPECT_EQ(whole.value("c_form.info_cel"), 2);
    EXPECT_EQ(whole.sheetCount("ORD-ZU"), 1);
    EXPECT_EQ(whole.value(whole.sheetsOf("ORD-ZU").front(), whole.field("c_ordzu.dane_nip")), "5260001246");
}

} // namespace
} // namespace tarvo::forms
