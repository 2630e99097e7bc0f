// The earlier printer queries: each takes the printer's name and answers, or fills the caller's rows, with no state
// of its own; and the earlier printer information, which is the live one unchanged.
#pragma once

#include "printing/printer_info.h"
#include "printing/printers.h"

#include <QStringList>

namespace tarvo::legacy {

using QsPrinterOld = printing::QsPrinter;

class QsPrintingOld {
public:
    explicit QsPrintingOld(const printing::PrinterSystem& printers = printing::systemPrinters());

    int getPrinterStatus(const QString& printer) const;
    int getPrinterJobCount(const QString& printer) const;
    bool canDuplex(const QString& printer) const;
    /// The count of trays; a row each: name, number. Repeated numbers stay separate rows. An empty name gives 0; a
    /// printer that lists no tray, or cannot be asked, raises "Błąd odczytu listy podajników drukarki: ".
    int getPaperSources(const QString& printer, QList<QStringList>& rows) const;
    /// The count of papers; a row each: name, number, width and length in centimetres. As the trays otherwise,
    /// with "Błąd odczytu listy formatów papieru: ".
    int getPaperSizes(const QString& printer, QList<QStringList>& rows) const;
    /// The system's message for the last error on one line, with its number in brackets; empty without one.
    static QString getLastErrorInfo();

private:
    const printing::PrinterSystem& printers_;
};

} // namespace tarvo::legacy
