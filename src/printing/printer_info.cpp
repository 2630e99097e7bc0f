/*
 * Keeps the name, port, trays and papers of a chosen printer, and passes questions about its
 * status, queue and duplex on to the printer system. setPrinterName() replaces all four together,
 * while getPaperSources() and getPaperSizes() replace one list each and leave the name and port as
 * they are.
 */
#include "printing/printer_info.h"

#include "core/error.h"

#include <QSet>

namespace tarvo::printing {

namespace {

template <typename Item>
QList<Item> firstOfEachNumber(const QList<Item>& items)
{
    QList<Item> result;
    QSet<int> seen;
    for (const Item& item : items)
        if (!seen.contains(item.id)) {
            // Numbers 9, 8, 9 leave 9, 8: the later entry is dropped and the driver's order stays.
            seen.insert(item.id);
            result.append(item);
        }
    return result;
}

void requireName(const QString& printer)
{
    if (printer.isEmpty())
        throw Error("Niepoprawny parametr. Brak nazwy drukarki.");
}

} // namespace

QsPrinter::QsPrinter(const PrinterSystem& printers)
    : printers_(printers)
{
}

void QsPrinter::setPrinterName(const QString& name)
{
    const std::optional<PrinterEntry> entry = findPrinter(printers_, name);
    if (!entry)
        throw Error("Niewłaściwa nazwa drukarki: " + name);
    // Both lists are read before anything is taken, so that a failure leaves the previous printer whole.
    const QList<PaperSource> sources = firstOfEachNumber(printers_.paperSources(entry->name));
    const QList<PaperSize> sizes = firstOfEachNumber(printers_.paperSizes(entry->name));
    // Takes the spelling of the printer list, which may differ in case from the name given.
    printerName_ = entry->name;
    printerPort_ = entry->port;
    paperSources_ = sources;
    paperSizes_ = sizes;
}

int QsPrinter::printerStatus() const
{
    return printers_.printerStatus(printerName_);
}

int QsPrinter::printerJobCount() const
{
    return printers_.jobCount(printerName_);
}

bool QsPrinter::canDuplex() const
{
    // Before a printer is chosen the answer is no, and the system is not asked about an empty
    // name.
    return !printerName_.isEmpty() && printers_.canDuplex(printerName_);
}

void QsPrinter::getPaperSources(const QString& printer)
{
    requireName(printer);
    // Assigned only once the query has returned, so an error leaves the previous trays.
    paperSources_ = firstOfEachNumber(printers_.paperSources(printer));
}

void QsPrinter::getPaperSizes(const QString& printer)
{
    requireName(printer);
    paperSizes_ = firstOfEachNumber(printers_.paperSizes(printer));
}

} // namespace tarvo::printing
