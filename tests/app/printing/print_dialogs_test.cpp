/*
 * Runs the two print dialogs and a window's print setup against three made-up printers, so results
 * don't depend on the machine's own. The first tests hold a dialog directly: they set values, work
 * its controls by object name and read the settings back. The later ones go through WindowPrint,
 * which opens the dialog itself, so the steps inside it are queued in PresetAnswers before the
 * call and the outcome is read from the comma-separated settings string. Both groups share the
 * fixture's printers, whose order, papers and two-sided flags decide the expected values.
 */
#include "support/testing.h"

#include "app/printing/print_dialogs.h"
#include "app/printing/window_print.h"
#include "printing/fake_printers.h"
#include "ui/combo_box.h"
#include "ui/option_group.h"
#include "ui/page_frame.h"
#include "ui/simple_controls.h"
#include "ui/text_box.h"

#include "ui/preset_answers.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QSpinBox>

namespace tarvo::app {
namespace {

using test::FakePrinter;
using test::FakePrinters;
using test::PresetAnswers;

// A miss is reported with the object name and null still goes back, because the ASSERT macros
// can't be used in a function that returns a value.
template <typename T>
T* control(QWidget& dialog, const QString& name)
{
    auto* found = dialog.findChild<T*>(name);
    EXPECT_TRUE(found) << name.toStdString();
    return found;
}

/// Chooses the printer in the list as a person would, by its row.
void choosePrinter(QWidget& dialog, const QString& name)
{
    auto* printers = control<ui::QsComboBox>(dialog, "cboPrinters");
    // The whole name must match, letter case included; findText gives -1 for a miss, which the
    // check below turns into a failure.
    const int row = printers->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    ASSERT_GE(row, 0) << name.toStdString();
    printers->setCurrentIndex(row);
    // Qt sends activated only for a user's own choice, not for setCurrentIndex, so it is emitted
    // by hand to reach what listens to it.
    emit printers->activated(row);
}

// Three printers: two as office() makes them, and between them the default one, which prints on
// one side, has a single tray and lists Letter before A4. One name holds a comma, the separator of
// the settings string, and one begins with backslashes.
class PrintDialogsTest : public testing::Test {
protected:
    PrintDialogsTest()
    {
        FakePrinter single = FakePrinters::office("Zwykła");
        single.duplex = false;
        // Sizes are in tenths of a millimetre: A4, 210 by 297 mm, is 2100 by 2970. Letter comes
        // first so that taking the first paper can be told from keeping A4.
        single.sizes = {{"Letter", 1, 2159, 2794}, {"A4", 9, 2100, 2970}};
        single.sources = {{"Dolny", 2}};
        single.jobs = 3;
        FakePrinter network = FakePrinters::office("\\\\serwer\\Kadry");
        printers_.installed = {FakePrinters::office("Biuro, piętro 2"), single, network};
        printers_.defaultName = "Zwykła";
    }

    FakePrinters printers_;
};

TEST_F(PrintDialogsTest, ListsEveryPrinterAndTheDeclarationDialogSortsThem)
{
    const DlgPrint list(printers_);
    EXPECT_EQ(list.printerNames(), QStringList({"Biuro, piętro 2", "Zwykła", "\\\\serwer\\Kadry"}));
    const DlgPrintForm form(printers_);
    // A plain comparison of characters would put the network name last, as the backslash (0x5C)
    // follows B (0x42) and Z (0x5A); the dialog's order puts it first.
    EXPECT_EQ(form.printerNames(), QStringList({"\\\\serwer\\Kadry", "Biuro, piętro 2", "Zwykła"}));
}

TEST_F(PrintDialogsTest, OpenedWithoutSettingsItShowsPortraitOneSidedOneCopyAllPagesAndNoMargins)
{
    DlgPrintForm dialog(printers_);
    dialog.setSettings({});
    EXPECT_EQ(control<ui::QsOptionGroup>(dialog, "opgOrientation")->value(), 1);
    EXPECT_EQ(control<ui::QsOptionGroup>(dialog, "opgDuplex")->value(), 1);
    EXPECT_EQ(dialog.findChild<QSpinBox*>("spnCopies")->value(), 1);
    EXPECT_EQ(control<ui::QsOptionGroup>(dialog, "opgPages")->value(), 1);
    EXPECT_EQ(control<ui::QsTextBox>(dialog, "txtTo")->text(), "9999");
    EXPECT_EQ(control<ui::QsTextBox>(dialog, "txtLeft")->text(), "0,0");
    EXPECT_EQ(dialog.printForm(), 1);
    // The two-sided choice stays open although the fixture's default printer prints on one side
    // only: empty settings do not grey it.
    EXPECT_TRUE(control<ui::QsOptionGroup>(dialog, "opgDuplex")->isEnabled());
}

TEST_F(PrintDialogsTest, ChoosingAPrinterTakesItsFirstPaperAndTrayAndItsTwoSidedPrinting)
{
    DlgPrint dialog(printers_);
    ui::PrintDialogSettings caller;
    // Differs from the installed name in letter case alone, the Polish letter included, and must
    // still find it.
    caller.printerName = "biuro, PIĘTRO 2";
    caller.paperSize = "11";
    caller.paperSource = "4";
    caller.duplex = 3;
    dialog.setSettings(caller);
    EXPECT_EQ(dialog.settings().printerName, "Biuro, piętro 2") << "as the system's list spells it";
    // Paper 11 and tray 4 of the caller appear as A5 and Ręczny, so settings handed in keep their
    // own paper and tray; only a later choice of printer replaces them.
    EXPECT_EQ(control<ui::QsComboBox>(dialog, "cboPapers")->currentText(), "A5");
    EXPECT_EQ(control<ui::QsComboBox>(dialog, "cboSources")->currentText(), "Ręczny");
    auto* duplex = control<ui::QsOptionGroup>(dialog, "opgDuplex");
    EXPECT_EQ(duplex->value(), 3);

    // A printer of one side: "Brak", and the choice greyed.
    choosePrinter(dialog, "Zwykła");
    EXPECT_EQ(dialog.settings().printerName, "Zwykła");
    EXPECT_EQ(dialog.settings().paperSize, "1") << "the new printer's first paper, though it takes A4 too";
    EXPECT_EQ(dialog.settings().paperSource, "2");
    // The 3 set by the caller can't hold on this printer and falls back to 1.
    EXPECT_EQ(dialog.settings().duplex, 1);
    EXPECT_FALSE(duplex->isEnabled());
    // The field shows the printer's jobs value, set to 3 in the fixture.
    EXPECT_EQ(control<QLineEdit>(dialog, "txtPort")->text(), "3");

    // One that prints on both sides opens the choice again and leaves "Brak" chosen.
    choosePrinter(dialog, "\\\\serwer\\Kadry");
    EXPECT_EQ(dialog.settings().printerName, "\\\\serwer\\Kadry");
    EXPECT_TRUE(duplex->isEnabled());
    EXPECT_EQ(dialog.settings().duplex, 1);
    EXPECT_EQ(duplex->value(), 1);
}

TEST_F(PrintDialogsTest, APrinterThatCannotBeTakenIsReportedAndThePreviousOneStays)
{
    PresetAnswers answers;
    QString shown;
    // The text is copied while the box is open, as it is checked only after the dialog has taken
    // the name or refused it.
    answers.then([&](QDialog& box) {
        shown = static_cast<QMessageBox&>(box).text();
        PresetAnswers::pressButton(box, "Nie");
    });
    DlgPrint dialog(printers_);
    dialog.setPrinterName("Zwykła");
    dialog.setPrinterName("Usunięta");
    // A single title in the list means the first name went through without a message and the
    // second was reported once.
    EXPECT_EQ(answers.shown, QStringList({"Błąd"}));
    EXPECT_THAT(shown.toStdString(), testing::HasSubstr("Wystąpił błąd komunikacji z drukarką."));
    EXPECT_THAT(shown.toStdString(), testing::HasSubstr("Niewłaściwa nazwa drukarki: Usunięta"));
    EXPECT_EQ(dialog.settings().printerName, "Zwykła");
    EXPECT_EQ(control<ui::QsComboBox>(dialog, "cboPrinters")->currentText(), "Zwykła");
}

TEST_F(PrintDialogsTest, ThePageFieldsServeOnlyARange)
{
    // The range is the second choice in DlgPrint but the third in DlgPrintForm, so the same steps
    // run once for each; rangeChoice() tells which applies.
    for (const int range : {2, 3}) {
        std::unique_ptr<DlgPrint> dialog =
            range == 2 ? std::make_unique<DlgPrint>(printers_) : std::make_unique<DlgPrintForm>(printers_);
        auto* from = control<ui::QsTextBox>(*dialog, "txtFrom");
        auto* to = control<ui::QsTextBox>(*dialog, "txtTo");
        EXPECT_FALSE(from->isEnabled());
        EXPECT_EQ(to->text(), "9999");
        EXPECT_EQ(dialog->rangeChoice(), range);

        dialog->show();
        // The group's values count from 1 and its button list from 0, hence the minus one: choice
        // 3 is the button at index 2.
        control<ui::QsOptionGroup>(*dialog, "opgPages")->buttons().at(range - 1)->click();
        ASSERT_TRUE(from->isEnabled());
        from->selectAll();
        QTest::keyClicks(from, "123456");
        EXPECT_EQ(from->text(), "1234") << "four digits at most";
        to->selectAll();
        QTest::keyClicks(to, "2");
        EXPECT_EQ(dialog->settings().pageStart, 1234) << "a first page above the last is returned as it is";
        EXPECT_EQ(dialog->settings().pageEnd, 2);

        // Going back to the first choice drops the typed 1234 and 2: the settings return to 1 and
        // 9999 and the field itself is reset.
        control<ui::QsOptionGroup>(*dialog, "opgPages")->buttons().at(0)->click();
        EXPECT_FALSE(from->isEnabled());
        EXPECT_EQ(dialog->settings().pageStart, 1);
        EXPECT_EQ(dialog->settings().pageEnd, 9999);
        EXPECT_EQ(from->text(), "1");
    }
}

TEST_F(PrintDialogsTest, TheVariantButtonsStandInAnotherOrderThanTheCodes)
{
    DlgPrintForm dialog(printers_);
    auto* variant = control<ui::QsOptionGroup>(dialog, "opgBackground");
    // printForm() speaks in codes, value() in button places. Code 2 belongs to the third button
    // and code 3 to the second, so pressing index 1 below gives printForm() 3, while printForm2()
    // gives 2, the same as the button's place.
    dialog.setPrintForm(2);
    EXPECT_EQ(variant->buttons().at(variant->value() - 1)->text().remove(u'&'), "Nadruk na formularzu");
    dialog.setPrintForm(7);
    EXPECT_EQ(dialog.printForm(), 2) << "an unknown code leaves the choice";
    dialog.show();
    variant->buttons().at(1)->click();
    EXPECT_EQ(dialog.printForm2(), 2);
    EXPECT_EQ(dialog.printForm(), 3);
}

TEST_F(PrintDialogsTest, CopiesStayBetweenOneAndNineHundredNinetyNine)
{
    DlgPrint dialog(printers_);
    auto* copies = dialog.findChild<QSpinBox*>("spnCopies");
    ASSERT_TRUE(copies);
    // QSpinBox pulls a number into its range by itself: 0 becomes 1 and 5000 becomes 999, with no
    // message.
    copies->setValue(0);
    EXPECT_EQ(dialog.settings().copies, 1);
    copies->setValue(5000);
    EXPECT_EQ(dialog.settings().copies, 999);
}

/// A window's print settings through its print dialog.
class WindowPrintTest : public PrintDialogsTest {
protected:
    QWidget window_;
};

TEST_F(WindowPrintTest, APrinterWithACommaInItsNameIsChosenAndKeptWhole)
{
    WindowPrint print(window_, printing::SettingsLayout::dataWindow(), printers_);
    PresetAnswers answers;
    answers.then([](QDialog& dialog) {
        choosePrinter(dialog, "Biuro, piętro 2");
        // Index 1 is the page range in this dialog; the page fields take typing only after it is
        // pressed.
        control<ui::QsOptionGroup>(dialog, "opgPages")->buttons().at(1)->click();
        auto* from = control<ui::QsTextBox>(dialog, "txtFrom");
        from->selectAll();
        QTest::keyClicks(from, "2");
        auto* to = control<ui::QsTextBox>(dialog, "txtTo");
        to->selectAll();
        QTest::keyClicks(to, "5");
        PresetAnswers::pressButton(dialog, "OK");
    });
    ASSERT_TRUE(print.printSetup());
    // A plain split at commas would cut the name in two and shift the fields after it;
    // splitSettings puts it back together.
    EXPECT_EQ(printing::splitSettings(print.settings).value(0), "Biuro, piętro 2");
    // Seven fields of printer settings come first, then three for the pages: 0 for a range (1 for
    // all), the first page and the last.
    EXPECT_EQ(printing::splitSettings(print.settings).mid(7), QStringList({"0", "2", "5"}));

    // A separate print object reads the string back, so writing and reading must agree on how the
    // comma is kept.
    printing::QsPrint again(printing::SettingsLayout::dataWindow(), printers_);
    again.setSettings(print.settings);
    EXPECT_EQ(again.printerName(), "Biuro, piętro 2");
    const std::optional<QString> kept = print.keptSettings();
    ASSERT_TRUE(kept);
    EXPECT_EQ(printing::splitSettings(*kept), QStringList({"Biuro, piętro 2", "9", "1", "1", "1", "1", "1"}))
        << "the page choice lasts only while the window is open";
}

TEST_F(WindowPrintTest, CancellingInAnyWayLeavesTheSettingsAsTheyWere)
{
    WindowPrint print(window_, printing::SettingsLayout::dataWindow(), printers_);
    // Seven fields without a page choice, compared as a whole string afterwards.
    print.settings = "Zwykła,9,2,2,1,3,1";
    const std::pair<const char*, PresetAnswers::Answer> ways[] = {
        {"Anuluj", [](QDialog& d) { PresetAnswers::pressButton(d, "Anuluj"); }},
        {"Esc", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        {"close box", [](QDialog& d) { d.close(); }},
    };
    for (const auto& [name, way] : ways) {
        PresetAnswers answers;
        answers.then([&](QDialog& dialog) {
            // Something is changed before leaving, otherwise unchanged settings would prove
            // nothing.
            choosePrinter(dialog, "Biuro, piętro 2");
            way(dialog);
        });
        EXPECT_FALSE(print.printSetup()) << name;
        EXPECT_EQ(print.settings, "Zwykła,9,2,2,1,3,1") << name;
    }
}

TEST_F(WindowPrintTest, TheDeclarationDialogSetsTheScopeVariantAndMargins)
{
    WindowPrint print(window_, printing::SettingsLayout::declarationWindow(), printers_);
    // The scope is the number of the button pressed, and pageChoice the last three fields of the
    // settings string. Only scope 3 carries typed pages, and only scope 1 sets printAllDok.
    struct Case {
        int scope;
        bool printAllDok;
        QString pageChoice;
    };
    // One print object serves the three turns, so each starts from the settings of the turn
    // before, and the last must bring printAllDok back to true.
    for (const Case& c : {Case{2, false, "1,1,9999"}, Case{3, false, "0,2,3"}, Case{1, true, "1,1,9999"}}) {
        PresetAnswers answers;
        QStringList shown;
        answers.then([&](QDialog& dialog) {
            shown = {
                control<ui::QsTextBox>(dialog, "txtLeft")->text(), control<ui::QsTextBox>(dialog, "txtTop")->text()};
            control<ui::QsOptionGroup>(dialog, "opgPages")->buttons().at(c.scope - 1)->click();
            if (c.scope == 3) {
                control<ui::QsTextBox>(dialog, "txtFrom")->setText("2");
                // Setting the text from code does not count as typing, so textEdited is sent by
                // hand.
                emit control<ui::QsTextBox>(dialog, "txtFrom")->textEdited("2");
                control<ui::QsTextBox>(dialog, "txtTo")->setText("3");
                emit control<ui::QsTextBox>(dialog, "txtTo")->textEdited("3");
            }
            control<ui::QsOptionGroup>(dialog, "opgBackground")->buttons().at(2)->click();
            auto* left = control<ui::QsTextBox>(dialog, "txtLeft");
            left->setFocus();
            left->selectAll();
            QTest::keyClicks(left, "1,5");
            PresetAnswers::pressButton(dialog, "OK");
        });
        ASSERT_TRUE(print.printSetupForm());
        EXPECT_EQ(print.printAllDok, c.printAllDok) << c.scope;
        const QStringList fields = printing::splitSettings(print.settings);
        // Margins are kept in hundredths of a centimetre: the typed 1,5 becomes 150 and the
        // untouched 0,7 becomes 70.
        EXPECT_EQ(fields.mid(6, 3), QStringList({"2", "150", "70"})) << "overprint, 1.5 cm and the preset 0.7 cm";
        EXPECT_EQ(fields.mid(9).join(','), c.pageChoice) << c.scope;
        // Only the top margin is compared, because each turn types a left one into the shared
        // settings.
        EXPECT_EQ(shown.value(1), "0,7");
    }
}

TEST_F(WindowPrintTest, TheReceiptWizardOffersWholeDeclarationsOnly)
{
    WindowPrint print(window_, printing::SettingsLayout::declarationWindow(), printers_);
    // Set to false beforehand, so the first choice seen in the dialog comes from the false passed
    // to printSetupForm and not from this flag.
    print.printAllDok = false;
    PresetAnswers answers;
    answers.then([](QDialog& dialog) {
        auto* scope = control<ui::QsOptionGroup>(dialog, "opgPages");
        EXPECT_FALSE(scope->isEnabled());
        EXPECT_EQ(scope->value(), 1);
        EXPECT_FALSE(control<ui::QsTextBox>(dialog, "txtFrom")->isEnabled());
        PresetAnswers::pressButton(dialog, "OK");
    });
    EXPECT_TRUE(print.printSetupForm(false));
    EXPECT_EQ(printing::splitSettings(print.settings).mid(9), QStringList({"1", "1", "9999"}));
}

} // namespace
} // namespace tarvo::app
