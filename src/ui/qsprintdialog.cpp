#include "ui/qsprintdialog.h"

namespace tarvo::ui {

QsPrintDialog::QsPrintDialog(QWidget* parent)
    : QsDialog(parent)
{
    setWindowTitle(QStringLiteral("Ustawienia wydruku"));
}

void QsPrintDialog::setSettings(const PrintDialogSettings& settings)
{
    settings_ = settings;
    setPrinterName(settings.printerName);
    setOrientation(settings.orientation);
    setDuplex(settings.duplex);
    setAllPages(settings.allPages);
}

} // namespace tarvo::ui
