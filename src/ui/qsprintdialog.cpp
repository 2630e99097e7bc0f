#include "ui/qsprintdialog.h"

namespace tarvo::ui {

QsPrintDialog::QsPrintDialog(QWidget* parent)
    : QsDialog(parent)
{
    setWindowTitle(QStringLiteral("Ustawienia wydruku"));
}

void QsPrintDialog::setSettings(const PrintDialogSettings& settings)
{
    // The printer comes first: taking it loads its papers and trays, from which the caller's choice is then made.
    setPrinterName(settings.printerName);
    const PrintDialogSettings printer = settings_;
    settings_ = settings;
    settings_.printerName = printer.printerName;
    // A caller that names no paper or tray keeps the printer's first ones.
    if (settings.paperSize.isEmpty())
        settings_.paperSize = printer.paperSize;
    if (settings.paperSource.isEmpty())
        settings_.paperSource = printer.paperSource;
    setOrientation(settings.orientation);
    setDuplex(settings.duplex);
    setAllPages(settings.allPages);
    settingsTaken();
}

} // namespace tarvo::ui
