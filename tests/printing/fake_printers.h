// Printers that tests set up as they need them.
#pragma once

#include "printing/printers.h"

#include "core/error.h"

namespace tarvo::test {

struct FakePrinter {
    QString name;
    QString port = QStringLiteral("LPT1:");
    QList<printing::PaperSize> sizes;
    QList<printing::PaperSource> sources;
    printing::DriverSettings driver;
    bool duplex = false;
    int jobs = 0;
};

// Answers printer queries from `installed`, which a test fills and may change between calls.
// Queries about one printer go through `find`, so a name that is not in the list throws.
class FakePrinters final : public printing::PrinterSystem {
public:
    QList<FakePrinter> installed;
    QString defaultName;
    mutable int jobQueries = 0;

    /// A printer of A4 and A5, an upper and a manual tray, that prints on both sides.
    static FakePrinter office(const QString& name)
    {
        FakePrinter printer;
        printer.name = name;
        // Width and height are in tenths of a millimetre: 2100 by 2970 is A4's 210 by 297 mm.
        printer.sizes = {{"A4", 9, 2100, 2970}, {"A5", 11, 1480, 2100}};
        printer.sources = {{"Górny", 1}, {"Ręczny", 4}};
        printer.driver = {9, 1, 2, 1, 1};
        printer.duplex = true;
        return printer;
    }

    QList<printing::PrinterEntry> printers() const override
    {
        QList<printing::PrinterEntry> entries;
        for (const FakePrinter& printer : installed)
            entries.append({printer.name, printer.port});
        return entries;
    }
    // Returned as set, without a look into `installed`, so it may be empty or name a printer that
    // is not there.
    QString defaultPrinterName() const override { return defaultName; }
    QList<printing::PaperSize> paperSizes(const QString& name) const override { return find(name).sizes; }
    QList<printing::PaperSource> paperSources(const QString& name) const override { return find(name).sources; }
    printing::DriverSettings driverSettings(const QString& name) const override { return find(name).driver; }
    bool canDuplex(const QString& name) const override { return find(name).duplex; }
    // Follows from `jobs`, so a test that queues a job changes the status along with the count.
    int printerStatus(const QString& name) const override { return find(name).jobs > 0 ? 0x400 : 0; }
    int jobCount(const QString& name) const override
    {
        // Counted before the lookup, so a call with an unknown name counts too.
        ++jobQueries;
        return find(name).jobs;
    }

private:
    // Returns the first printer of that name; the reference holds until `installed` changes.
    const FakePrinter& find(const QString& name) const
    {
        for (const FakePrinter& printer : installed)
            if (printer.name == name)
                return printer;
        throw Error("Błąd otwarcia drukarki\r" + name);
    }
};

} // namespace tarvo::test
