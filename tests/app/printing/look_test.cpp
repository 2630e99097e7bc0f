/*
 * Shows the print dialogs and the report preview as real windows and checks that they fit a small
 * screen with their controls uncut. Each test fills its window with made-up data, shows it, lets
 * pending events settle the layout, and hands it to a shared check that measures the frame and the
 * visible controls. That check sees only what is on screen at the moment, so the tests repeat it
 * for each page or scale.
 */
#include "support/testing.h"

#include "app/printing/preview.h"
#include "app/printing/print_dialogs.h"
#include "printing/fake_printers.h"
#include "printing/list_report.h"
#include "printing/print_engine.h"
#include "ui/page_frame.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>

namespace tarvo::app {
namespace {

/// Every window fits a screen of 1280 by 720, and no caption or box is narrower than it asks for. With
/// TARVO_SCREENSHOTS naming a folder, each page is also written there to be looked at.
void expectWhole(QWidget& window, const QString& name)
{
    EXPECT_LE(window.frameGeometry().width(), 1280) << name.toStdString();
    EXPECT_LE(window.frameGeometry().height(), 720) << name.toStdString();
    // The search goes through all levels of children, and controls on pages not in front count as
    // invisible, so a caller has to bring each page forward first.
    for (QWidget* child : window.findChildren<QWidget*>()) {
        // The toolkit's own parts of a control, such as a spinner's text, are the toolkit's to size.
        if (!child->isVisible() || child->objectName().startsWith("qt_")
            || !(qobject_cast<QLabel*>(child) || qobject_cast<QAbstractButton*>(child)
                || qobject_cast<QComboBox*>(child) || qobject_cast<QLineEdit*>(child)))
            continue;
        const std::string which = name.toStdString() + ": " + child->metaObject()->className() + " "
            + child->objectName().toStdString() + " " + child->property("text").toString().toStdString();
        EXPECT_GE(child->width(), child->minimumSizeHint().width()) << which;
        EXPECT_GE(child->height(), child->minimumSizeHint().height()) << which;
    }
    // The name becomes the file name, so two pages sharing one would overwrite each other's
    // picture.
    if (const QString folder = qEnvironmentVariable("TARVO_SCREENSHOTS"); !folder.isEmpty())
        window.grab().save(QDir(folder).filePath(name + ".png"));
}

TEST(Look, ThePrintDialogsShowEveryPageWhole)
{
    test::FakePrinters printers;
    printers.installed = {test::FakePrinters::office("Drukarka w sekretariacie, piętro 2")};
    printers.defaultName = printers.installed.front().name;
    DlgPrint list(printers);
    DlgPrintForm form(printers);
    // The casts give both pointers one type, without which the braced list would not compile.
    for (DlgPrint* dialog : {static_cast<DlgPrint*>(&list), static_cast<DlgPrint*>(&form)}) {
        ui::PrintDialogSettings settings;
        settings.printerName = printers.defaultName;
        settings.duplex = 2;
        dialog->setSettings(settings);
        dialog->show();
        auto* pages = dialog->findChild<ui::QsPageFrame*>();
        ASSERT_TRUE(pages);
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            // The page just brought forward gets its layout through events, so measuring before
            // they run could read old sizes.
            QCoreApplication::processEvents();
            expectWhole(*dialog, dialog->objectName() + "-" + pages->widget(page)->objectName());
        }
        dialog->hide();
    }
}

TEST(Look, ThePreviewFitsTheScreen)
{
    printing::QsPrint engine(printing::SettingsLayout::dataWindow());
    engine.loadDefault();
    auto rows = std::make_shared<RowList>(QStringList{"firma"});
    for (int row = 1; row <= 80; ++row)
        rows->append({QString("Firma %1").arg(row)});
    printing::TableCursor cursor("c_firmy", rows);
    auto listener = std::make_shared<printing::QsReportListener>(printing::QsReportListener::heldPages, "Lista firm");
    engine.processReport(listener.get(), printing::listTemplate({"Lista firm", {{"Firma", "firma"}}}), "", cursor);
    auto* preview = ui::QsForm::create<FrmFormPreview>();
    preview->setReport(listener, "_MAIN");
    preview->showDoc(1);
    preview->show();
    // The preview makes its toolbar on first activation. Sending the event by hand brings it up
    // before measuring, whether or not the desktop activates the window.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(preview, &activate);
    QCoreApplication::processEvents();
    expectWhole(*preview, "frmformpreview");
    preview->setScaleWholePage();
    QCoreApplication::processEvents();
    expectWhole(*preview, "frmformpreview-whole");
    delete preview;
}

} // namespace
} // namespace tarvo::app
