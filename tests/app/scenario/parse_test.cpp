// The words and cases of a scenario file.
#include "support/testing.h"

#include "app/scenario/scenario.h"

namespace tarvo::app::scenario {
namespace {

// Comment lines and blank lines give no step, the title is the rest of the case line, and blanks
// around a step's words are dropped.
TEST(ScenarioFile, SplitsWordsKeepsQuotedBlanksAndEscapesAndStartsCases)
{
    const auto cases = parse("# a comment\n"
                             "case one and two\n"
                             "type c_form.p27 1000\n"
                             "\n"
                             "expect-said \"Czy \\\"na pewno\\\"?\\n\" \"\" last\\\\\n"
                             "case second\n"
                             "   open CIT-8 21   \n");
    ASSERT_EQ(cases.size(), 2u);
    EXPECT_EQ(cases[0].title, "one and two");
    ASSERT_EQ(cases[0].steps.size(), 2u);
    EXPECT_EQ(cases[0].steps[0].words, QStringList({"type", "c_form.p27", "1000"}));
    // Lines count from 1 and include the comment and the blank line, so this step is on the fifth.
    EXPECT_EQ(cases[0].steps[1].line, 5);
    // Escapes are resolved inside quotes only: the unquoted last word keeps both its backslashes,
    // and an empty pair of quotes is still a word.
    EXPECT_EQ(cases[0].steps[1].words, QStringList({"expect-said", "Czy \"na pewno\"?\n", "", "last\\\\"}));
    EXPECT_EQ(cases[1].steps[0].words, QStringList({"open", "CIT-8", "21"}));
}

TEST(ScenarioFile, RefusesAStepBeforeAnyCaseAndAQuoteLeftOpen)
{
    EXPECT_ERROR(parse("open CIT-8 21\n"), "1: a step before the first case");
    // The number before the colon is the line in the file.
    EXPECT_ERROR(parse("case x\nexpect-said \"open\n"), "2: niezamknięty cudzysłów");
}

} // namespace
} // namespace tarvo::app::scenario
