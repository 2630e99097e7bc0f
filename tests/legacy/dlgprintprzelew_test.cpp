// The bank-transfer print dialog: its options page as a caller finds and sets it.
#include "support/testing.h"

#include "../printing/fake_printers.h"

#include "legacy/dlgprintprzelew.h"
#include "ui/option_group.h"
#include "ui/text_box.h"

namespace tarvo::legacy {
namespace {

TEST(DlgPrintPrzelew, OpensOnTheCompletePrintOfTwoSectionsAndKeepsWhatACallerChose)
{
    test::FakePrinters printers;
    printers.installed.append(test::FakePrinters::office("Biuro"));
    printers.defaultName = "Biuro";
    DlgPrintPrzelew dialog(printers);
    EXPECT_EQ(dialog.windowTitle(), "Ustawienia wydruku");
    auto* background = dialog.findChild<ui::QsOptionGroup*>("opgBackground");
    auto* layout = dialog.findChild<ui::QsOptionGroup*>("opgFormType");
    auto* top = dialog.findChild<ui::QsTextBox*>("txtTop");
    // Stops the test here when a control is missing, as the pointers are used below.
    ASSERT_TRUE(background && layout && top);
    EXPECT_EQ(background->value(), 1);
    EXPECT_EQ(layout->value(), 1);
    EXPECT_EQ(top->text(), "0,0");
    EXPECT_EQ(dialog.settings().allPages, 1);

    dialog.setPrintForm(2);
    dialog.setPrintFormType(3);
    dialog.setMargins(Decimal::fromUnits(15, 1), 2);
    EXPECT_EQ(background->value(), 2);
    EXPECT_EQ(dialog.printForm(), 2);
    EXPECT_EQ(layout->value(), 3);
    // The second argument is the top margin: 2 shows as 2,0, with a decimal comma and one place.
    // The 1.5 given first does not land in this box.
    EXPECT_EQ(top->text(), "2,0");
    // Buttons count from 0 and values from 1, so button 1 stands for layout 2.
    layout->buttons().at(1)->click();
    EXPECT_EQ(dialog.printFormType(), 2) << "the user's choice is read back";
    // The number need not belong to a button, so users of printFormType() must be ready for a
    // layout outside the group.
    dialog.setPrintFormType(7);
    EXPECT_EQ(dialog.printFormType(), 7) << "kept as given, though no layout shows it";
}

} // namespace
} // namespace tarvo::legacy
