// The questions before a declaration is made: the company to fill it from, and the kind of copy.
#include "support/testing.h"

#include "app/declaration/choice_dialogs.h"
#include "ui/preset_answers.h"

namespace tarvo::app::test {
namespace {

TEST(ChoiceDialogs, ConfirmedUnchangedTheyGiveNoCompanyAndACorrection)
{
    tarvo::test::PresetAnswers answers;
    DlgFormFirma company({{3, "ABC", "ABC sp. z o.o.", {}}, {5, "XYZ", "XYZ S.A.", {}}});
    answers.press("OK");
    company.showModal();
    EXPECT_TRUE(company.confirmed());
    EXPECT_EQ(company.frtFirma(), 0);
    company.setFrtFirma(5);
    EXPECT_EQ(company.frtFirma(), 5);

    DlgFormClone copy;
    answers.press("OK");
    copy.showModal();
    EXPECT_TRUE(copy.confirmed());
    EXPECT_EQ(copy.typKopii(), 1);
    EXPECT_FALSE(copy.frontOnly());
    copy.setTypKopii(2);
    EXPECT_TRUE(copy.frontOnly());

    answers.press("Anuluj");
    copy.showModal();
    EXPECT_FALSE(copy.confirmed());
}

} // namespace
} // namespace tarvo::app::test
