// What the print dialogs show of the printer chosen: its papers, trays, queue and two-sided printing.
#pragma once

#include "printing/printers.h"

namespace tarvo::printing {

class QsPrinter {
public:
    explicit QsPrinter(const PrinterSystem& printers = systemPrinters());

    const QString& printerName() const { return printerName_; }
    const QString& printerPort() const { return printerPort_; }
    /// Takes the installed printer of that name, without regard to case, and reads its trays and papers; a
    /// failure leaves the previous printer and lists.
    void setPrinterName(const QString& name);

    /// Each number once, the first the driver lists.
    const QList<PaperSource>& paperSources() const { return paperSources_; }
    const QList<PaperSize>& paperSizes() const { return paperSizes_; }
    /// Asked anew at each call.
    int printerStatus() const;
    int printerJobCount() const;
    bool canDuplex() const;

    void getPaperSources(const QString& printer);
    void getPaperSizes(const QString& printer);

private:
    const PrinterSystem& printers_;
    QString printerName_;
    QString printerPort_;
    QList<PaperSource> paperSources_;
    QList<PaperSize> paperSizes_;
};

} // namespace tarvo::printing
