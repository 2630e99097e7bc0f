// What a form's own code builds on: sub-dialogs bound to the window, grids with row commands, text files chosen.
#include "support/testing.h"

#include "window_fixture.h"

#include "app/declaration/form_dialogs.h"
#include "ui/combo_box.h"
#include "ui/text_box.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QStandardItemModel>
#include <QTest>

namespace tarvo::app::test {
namespace {

// Exercises what a form's own code calls beyond its boxes, on the toy form that the shared fixture
// opens. Sub-dialogs pass changes on to the declaration's rules, a grid turns keys into command
// calls, file choosers return a path, and the main document is read as an object, checksummed and
// merged back. Dialogs that would wait for a person are answered by handlers put on answers_,
// which have to be registered before the call that opens the dialog.
class FormServices : public WindowFixture {};

TEST_F(FormServices, ASubDialogReportsItsChangesToTheWindowsRules)
{
    FrmForm* window = openToy();
    window->addDeclaration();
    window->declaration().store({}, window->declaration().field("c_form.p1"), declaration::Value(40));
    FrmDialog dialog(window);
    EXPECT_EQ(dialog.parentForm(), window);
    EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    // The key has a capital P while the field is c_form.p1, so letter case must not matter in the
    // lookup. After the call p3 has to show the 40 stored in p1.
    dialog.dataChange("c_form.P1");
    EXPECT_EQ(window->declaration().value("c_form.p3"), declaration::Value(40));
    EXPECT_ERROR(dialog.dataChange("c_form.p99"), "p99");

    // With no parent form there are no rules to report to: the call has to return without an
    // error.
    FrmDialog alone(nullptr);
    alone.dataChange("c_form.p1");
    EXPECT_EQ(alone.parentForm(), nullptr);
}

TEST_F(FormServices, ASubDialogInReadModeTakesNoInput)
{
    FrmDialog dialog(nullptr);
    auto* text = new ui::QsTextBox(&dialog);
    auto* combo = new ui::QsComboBox(ui::QsComboBox::Style::DropDownCombo, &dialog);
    auto* tick = new QCheckBox(&dialog);
    dialog.setMode("EDIT");
    EXPECT_FALSE(text->isReadOnly());
    EXPECT_TRUE(combo->isEnabled());
    dialog.setMode("READ");
    EXPECT_EQ(dialog.mode(), "READ");
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_FALSE(combo->isEnabled());
    EXPECT_FALSE(tick->isEnabled());
    EXPECT_ERROR(dialog.setMode("VIEW"), "SetMode(): Niewłaściwy tryb.");
    EXPECT_EQ(dialog.mode(), "READ");
}

TEST_F(FormServices, AGridsKeysAndDoubleClickRunItsCommands)
{
    // Each override records its name, so key handling becomes one ordered list. Comparing it whole
    // at the end catches a missing, extra or misplaced command.
    struct Commands : FrmGrid {
        void cmdAdd() override { ran << "add"; }
        void cmdEdit() override { ran << "edit"; }
        void cmdDelete() override { ran << "delete"; }
        void cmdCopy() override { ran << "copy"; }
        void cmdPaste() override { ran << "paste"; }
        QStringList ran;
    } grid;
    QStandardItemModel rows(2, 1);
    grid.setRows(&rows, {});
    EXPECT_TRUE(grid.canCopy && grid.canAdd && grid.canEdit && grid.canDelete);
    // canPaste is false here, yet Ctrl+V is expected to reach cmdPaste below: the flag does not
    // hold the key back.
    EXPECT_FALSE(grid.canImport || grid.canExport || grid.canPaste);
    QTest::keyClick(&grid, Qt::Key_Insert);
    QTest::keyClick(&grid, Qt::Key_Return);
    QTest::keyClick(&grid, Qt::Key_Delete);
    QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);
    // Shift+Delete must add nothing: the seven events of this test leave six names.
    QTest::keyClick(&grid, Qt::Key_Delete, Qt::ShiftModifier);
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton);
    EXPECT_EQ(grid.ran, QStringList({"add", "edit", "delete", "copy", "paste", "edit"}));
}

TEST_F(FormServices, TextFilesAreChosenWithTheirFilters)
{
    FrmForm* window = openToy();
    const QString file = QDir(folder_.path()).filePath("dane.txt");
    // Opening for writing creates the empty file, which has to exist because the dialog is
    // expected in ExistingFile mode. The temporary QFile closes it at the end of the statement.
    QFile(file).open(QIODevice::WriteOnly);
    answers_.then([&](QDialog& dialog) {
        auto& files = static_cast<QFileDialog&>(dialog);
        EXPECT_EQ(files.directory().path(), folder_.path());
        EXPECT_EQ(files.fileMode(), QFileDialog::ExistingFile);
        EXPECT_EQ(files.nameFilters(),
            QStringList({"Pliki tekstowe rozdzielane znakami tabulacji (*.txt)",
                "Pliki tekstowe rozdzielane średnikami (*.csv)", "Wszystkie pliki (*.*)"}));
        files.selectFile(file);
        // accept() is protected in QFileDialog but public in QDialog, hence the cast. The call is
        // virtual, so the file dialog's own acceptance still runs.
        static_cast<QDialog&>(files).accept();
    });
    EXPECT_EQ(window->getOpenFile(folder_.path()), file);

    answers_.then([&](QDialog& dialog) {
        auto& files = static_cast<QFileDialog&>(dialog);
        EXPECT_EQ(files.acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(files.nameFilters(),
            QStringList({"Pliki tekstowe rozdzielane znakami tabulacji (*.txt)",
                "Pliki tekstowe rozdzielane średnikami (*.csv)"}));
        static_cast<QDialog&>(files).reject();
    });
    EXPECT_EQ(window->getSaveFile(), "") << "cancelled";
}

TEST_F(FormServices, TheMainDocumentIsTakenAsAnObjectWithAChecksumAndNamesTurnIntoCodes)
{
    FrmForm* window = openToy();
    window->addDeclaration();
    window->fillValue("p1", 12);
    const auto object = window->dataGetObject();
    EXPECT_EQ(object.at("p1"), declaration::Value(12));
    EXPECT_EQ(object.at("dokid"), declaration::Value(""));
    const QString crc = window->dataGetCrc();
    bool number = false;
    // number turns true only when the whole text is a decimal number that fits in 64 bits.
    crc.toULongLong(&number);
    EXPECT_TRUE(number) << crc.toStdString();

    window->fillValue("p1", 13);
    EXPECT_NE(window->dataGetCrc(), crc);
    // The object was taken while p1 was 12, so merging it undoes the 13 and the first checksum
    // must return.
    window->merge(object);
    EXPECT_EQ(window->dataGetCrc(), crc) << "the object holds every value";

    EXPECT_EQ(window->getKrajId("Grecja"), "GR");
    EXPECT_EQ(window->getKrajId("grecja"), "") << "names are compared exactly";
    EXPECT_EQ(window->getUskId("Urząd Skarbowy w Augustowie"), "2002");
    // The office and its head share the code 2002, but each lookup knows only its own wording: the
    // office's name given to getUsnId finds nothing.
    EXPECT_EQ(window->getUsnId("Naczelnik Urzędu Skarbowego w Augustowie"), "2002");
    EXPECT_EQ(window->getUsnId("Urząd Skarbowy w Augustowie"), "");
    EXPECT_ERROR(window->sendMf(), "Nie zaimplementowano");
}

} // namespace
} // namespace tarvo::app::test
