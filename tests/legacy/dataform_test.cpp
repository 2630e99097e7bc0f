// The older monthly-return model: its computed boxes follow their inputs and ignore what is set to them.
#include "support/testing.h"

#include "legacy/dataform.h"

namespace tarvo::legacy {
namespace {

TEST(DataForm, ComputedBoxesFollowTheirInputsTruncatingTowardsZero)
{
    DataForm form;
    form.setBox("p30", 1000);
    EXPECT_EQ(form.box("p31"), 70);
    EXPECT_EQ(form.box("p37"), 1000);
    EXPECT_EQ(form.box("p38"), 70);
    form.setBox("p24", 7);
    form.setBox("p25", 150);
    EXPECT_EQ(form.box("p26"), 10) << "7% of 150 is 10.5, cut to 10";
    // p37 adds up the bases: 1000 in p30 and 150 in p25.
    EXPECT_EQ(form.box("p37"), 1150);
    // A negative base tells the two roundings apart: 22% of -99 is -21.78, which rounding down
    // would make -22.
    form.setBox("p32", -99);
    EXPECT_EQ(form.box("p33"), -21) << "-21.78 is cut towards zero";
    form.setBox("p26", 999);
    EXPECT_EQ(form.box("p26"), 10) << "a computed box ignores what is set to it";
    EXPECT_EQ(form.box("p60"), form.box("p38")) << "nothing deducted: the tax due is the output tax";
}

TEST(DataForm, TheDeductionShareAppliesOnlyWhenSomeTurnoverIsTaxed)
{
    DataForm form;
    form.setBox("p19", 500);
    form.setBox("p40", 30);
    form.setBox("p48", 200);
    form.setBox("p39", 11);
    // With p19 as the whole turnover of 500, the share is (500 - 500) / 500 = 0, so neither the
    // 200 in p48 nor the 11 in p39 is deducted.
    EXPECT_EQ(form.box("p37"), 500);
    EXPECT_EQ(form.box("p58"), 0) << "p37 equals p19";
    EXPECT_EQ(form.box("p59"), 30) << "only p40";
    EXPECT_EQ(form.box("p64"), 30);
    form.setBox("p30", 1500);
    // p58 = INT(200 * (2000 - 500) / 2000) = 150; p59 = 30 + 11 + 150.
    EXPECT_EQ(form.box("p58"), 150);
    EXPECT_EQ(form.box("p59"), 191);
    // 105 is 7% of the 1500 in p30, the output tax; the result is 86, and the 4 in p65 brings p68
    // to 90.
    EXPECT_EQ(form.box("p64"), 191 - 105);
    form.setBox("p65", 4);
    form.setBox("p67", 0);
    EXPECT_EQ(form.box("p68"), 90);
    EXPECT_EQ(form.infoWniosek(), 2);
}

TEST(DataForm, TheRecordHoldsEveryColumnWithTheBoxes)
{
    DataForm form;
    form.setBox("p30", 1000);
    printing::TableCursor cursor = form.getCursor();
    ASSERT_EQ(cursor.recordCount(), 1);
    EXPECT_EQ(cursor.value(cursor.fieldIndex("p31")).value<Decimal>(), 70);
    EXPECT_GE(cursor.fieldIndex("dane_kod"), 0);
    // An unknown box name throws, unlike a computed box, whose setting is dropped in silence.
    EXPECT_THROW(form.setBox("p99", 1), Error);
}

} // namespace
} // namespace tarvo::legacy
