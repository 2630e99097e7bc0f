// The printers of this machine as the printing toolkit sees them, and the PDF printer beside them.
#include "printing/paper_sources.h"
#include "printing/printers.h"
#include "printing/spooler.h"

#include "core/error.h"

#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

namespace tarvo::printing {

QString pdfPrinterName()
{
    return QStringLiteral("Drukarka PDF");
}

namespace {

/// The printer chosen for this run; empty for the system's default.
QString& applicationPrinter()
{
    // One string for the whole program, returned by reference so that setApplicationPrinter()
    // writes what defaultPrinterName() reads.
    static QString chosen;
    return chosen;
}

PaperSize paperOf(const QPageSize& page)
{
    // Millimetres times ten, rounded to whole tenths: A4, 210 by 297 mm, becomes 2100 by 2970.
    const QSizeF size = page.size(QPageSize::Millimeter);
    return {page.name(), page.windowsId(), qRound(size.width() * 10), qRound(size.height() * 10)};
}

int duplexOf(QPrinter::DuplexMode mode)
{
    switch (mode) {
    case QPrinter::DuplexLongSide:
    // The automatic mode names no edge and is counted as long edge. Modes not listed here, such as
    // DuplexNone, become one-sided.
    case QPrinter::DuplexAuto:
        return 2;
    case QPrinter::DuplexShortSide:
        return 3;
    default:
        return 1;
    }
}

// Answers from the toolkit at each call and holds no data of its own. A query about one printer
// first sets the PDF printer apart, which gets fixed answers; other names go through info(), which
// raises for a printer that is not installed.
class QtPrinterSystem final : public PrinterSystem {
public:
    QList<PrinterEntry> printers() const override
    {
        QList<PrinterEntry> entries;
        for (const QPrinterInfo& printer : QPrinterInfo::availablePrinters())
            entries.append({printer.printerName(), printer.location()});
        // Added only when the system lists no printer of that name, so that it does not appear
        // twice.
        if (!std::any_of(entries.begin(), entries.end(), [](const PrinterEntry& e) { return isPdf(e.name); }))
            entries.append({pdfPrinterName(), QStringLiteral("FILE:")});
        return entries;
    }

    QString defaultPrinterName() const override
    {
        // A printer chosen for the run serves while it is installed.
        if (const QString chosen = applicationPrinter();
            !chosen.isEmpty() && (isPdf(chosen) || !QPrinterInfo::printerInfo(chosen).isNull()))
            return chosen;
        const QString name = QPrinterInfo::defaultPrinterName();
        // With neither a chosen printer nor a system default, the PDF printer stands in, so the
        // name returned is not empty.
        return name.isEmpty() ? pdfPrinterName() : name;
    }

    QList<PaperSize> paperSizes(const QString& printer) const override
    {
        QList<PaperSize> sizes;
        if (isPdf(printer)) {
            // A4 has to stay among these, since driverSettings() answers paper 9 for the PDF
            // printer.
            for (const QPageSize::PageSizeId id :
                {QPageSize::A4, QPageSize::A3, QPageSize::A5, QPageSize::B5, QPageSize::Letter, QPageSize::Legal})
                sizes.append(paperOf(QPageSize(id)));
            return sizes;
        }
        // Sizes of the printer's own that have no Windows number cannot be kept in print settings; a printer that
        // names no other is offered A4, which every office printer takes.
        for (const QPageSize& page : info(printer).supportedPageSizes())
            if (page.windowsId() > 0)
                sizes.append(paperOf(page));
        // The list is never empty after this step, and driverSettings() relies on that when it
        // takes the first entry.
        if (sizes.isEmpty())
            sizes.append(paperOf(QPageSize(QPageSize::A4)));
        return sizes;
    }

    QList<PaperSource> paperSources(const QString& printer) const override
    {
        QList<PaperSource> sources;
        if (isPdf(printer))
            return sources;
#ifdef Q_OS_WIN
        const QPrinter device(info(printer));
        // A tray without an entry in the table is left out, as there is no number to keep it by.
        for (const QPrinter::PaperSource source : device.supportedPaperSources())
            for (const KnownPaperSource& known : knownPaperSources)
                if (known.source == source)
                    sources.append({QString::fromUtf8(known.name), known.id});
#else
        // The toolkit shows the trays only on Windows; elsewhere the printer reports none, and the form source is
        // kept, which lets the driver choose.
        (void)info(printer);
#endif
        return sources;
    }

    DriverSettings driverSettings(const QString& printer) const override
    {
        // These defaults are the whole answer for the PDF printer: paper 9, no default tray,
        // one-sided, portrait, one copy.
        DriverSettings settings;
        if (isPdf(printer))
            return settings;
        const QPrinterInfo printerInfo = info(printer);
        const int paper = printerInfo.defaultPageSize().windowsId();
        const QList<PaperSize> sizes = paperSizes(printer);
        const bool listed =
            std::any_of(sizes.begin(), sizes.end(), [&](const PaperSize& size) { return size.id == paper; });
        // The default paper may lack a Windows number and so be absent from the list. With a
        // default numbered 0 and papers 8 and 9 listed, the result is 8.
        settings.paperSize = listed ? paper : sizes.front().id;
        // Only paper and duplex are read from the toolkit; tray, orientation and copies keep the
        // defaults of the structure.
        settings.duplex = duplexOf(printerInfo.defaultDuplexMode());
        return settings;
    }

    bool canDuplex(const QString& printer) const override
    {
        if (isPdf(printer))
            return false;
        const QList<QPrinter::DuplexMode> modes = info(printer).supportedDuplexModes();
        // One two-sided mode is enough; an empty list, or one with DuplexNone alone, means no.
        return std::any_of(
            modes.begin(), modes.end(), [](QPrinter::DuplexMode mode) { return mode != QPrinter::DuplexNone; });
    }

    int printerStatus(const QString& printer) const override
    {
        if (isPdf(printer))
            return 0;
        switch (info(printer).state()) {
        case QPrinter::Active:
            return 0x400; // printing
        case QPrinter::Aborted:
            return 0x4; // pending deletion
        case QPrinter::Error:
            return 0x2;
        // An idle printer, like any state not named above, counts as ready.
        default:
            return 0;
        }
    }

    int jobCount(const QString& printer) const override
    {
        // info() is called first, so that a printer that is not installed raises before the queue
        // is asked.
        return isPdf(printer) ? 0 : spoolerJobCount(info(printer).printerName());
    }

private:
    // Ignores case as findPrinter() does, so another spelling of the name is not sent to the
    // toolkit.
    static bool isPdf(const QString& name)
    {
        return name.compare(pdfPrinterName(), Qt::CaseInsensitive) == 0;
    }

    static QPrinterInfo info(const QString& name)
    {
        // The toolkit reports an unknown name by a null object, not by an error, so the check here
        // is what makes the queries raise.
        const QPrinterInfo printer = QPrinterInfo::printerInfo(name);
        if (printer.isNull())
            throw Error("Błąd otwarcia drukarki\r" + name);
        return printer;
    }
};

} // namespace

void setApplicationPrinter(const QString& name)
{
    // The name is not checked here. defaultPrinterName() tests it at each call, so a printer
    // removed during the run gives way to the system's default.
    applicationPrinter() = name;
}

const PrinterSystem& systemPrinters()
{
    // Made at the first call and kept until the program ends, because QsPrint and QsPrinter hold
    // it by reference.
    static const QtPrinterSystem system;
    return system;
}

} // namespace tarvo::printing
