/*
 * Looks printers up by name on top of a given printer system, keeping nothing between calls. Names
 * match without regard to case, and a name found is returned as the list spells it. An empty name
 * counts as no printer and is not passed on to the system.
 */
#include "printing/printers.h"

#include "core/error.h"

namespace tarvo::printing {

std::optional<PrinterEntry> findPrinter(const PrinterSystem& system, const QString& name)
{
    if (name.isEmpty())
        return std::nullopt;
    for (const PrinterEntry& entry : system.printers())
        if (entry.name.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    return std::nullopt;
}

bool isPrinter(const PrinterSystem& system, const QString& name)
{
    return findPrinter(system, name).has_value();
}

QString getDefaultPrinter(const PrinterSystem& system)
{
    const QString chosen = system.defaultPrinterName();
    if (!chosen.isEmpty()) {
        const QList<PrinterEntry> printers = system.printers();
        // The printer of that very name, wherever it is listed, before one whose name merely begins with it.
        for (const PrinterEntry& entry : printers)
            if (entry.name.compare(chosen, Qt::CaseInsensitive) == 0)
                return entry.name;
        // If the default is "Laser" and only "Laser 2" is listed, this pass returns "Laser 2"; the
        // first in list order wins.
        for (const PrinterEntry& entry : printers)
            if (entry.name.startsWith(chosen, Qt::CaseInsensitive))
                return entry.name;
    }
    // Reached when the system names no default, and also when no listed printer fits the name.
    throw Error("GetDefaultPrinter(): Błąd podczas odczytu domyślnej drukarki");
}

QList<PaperSize> aPaperSizes(const PrinterSystem& system, const QString& printer)
{
    return printer.isEmpty() ? QList<PaperSize>() : system.paperSizes(printer);
}

QList<PaperSource> aPaperSources(const PrinterSystem& system, const QString& printer)
{
    return printer.isEmpty() ? QList<PaperSource>() : system.paperSources(printer);
}

} // namespace tarvo::printing
