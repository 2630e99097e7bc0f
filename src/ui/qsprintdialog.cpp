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
    const QString printer = settings_.printerName;
    settings_ = settings;
    settings_.printerName = printer;
    setOrientation(settings.orientation);
    setDuplex(settings.duplex);
    setAllPages(settings.allPages);
    settingsTaken();
}

} // namespace tarvo::ui
