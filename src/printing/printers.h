// What the print engine asks of the system about its printers, and the queries built on that.
#pragma once

#include "core/decimal.h"

#include <QList>
#include <QString>

namespace tarvo::printing {

struct PrinterEntry {
    QString name;
    QString port;
};

/// A paper the printer takes, numbered as the Windows paper sizes are (9 is A4); sizes in tenths of a millimetre.
struct PaperSize {
    QString name;
    int id = 0;
    int width = 0;
    int height = 0;

    Decimal widthCm() const { return Decimal::fromUnits(width, 2); }
    Decimal heightCm() const { return Decimal::fromUnits(height, 2); }
};

/// A paper tray, numbered as the Windows paper sources are (15 is the form source).
struct PaperSource {
    QString name;
    int id = 0;
};

/// The settings that a printer's driver starts a job with.
struct DriverSettings {
    int paperSize = 9;
    /// 0 when the driver names no default tray.
    int paperSource = 0;
    /// 1 one-sided, 2 long edge, 3 short edge.
    int duplex = 1;
    /// 1 portrait, 2 landscape.
    int orientation = 1;
    int copies = 1;
};

/// The printers of the system. A query about a printer that is not installed raises.
class PrinterSystem {
public:
    virtual ~PrinterSystem() = default;

    /// In the system's order.
    virtual QList<PrinterEntry> printers() const = 0;
    /// The printer that the application prints on unless told otherwise; empty when there is none.
    virtual QString defaultPrinterName() const = 0;
    /// In the driver's order, possibly with repeated numbers.
    virtual QList<PaperSize> paperSizes(const QString& printer) const = 0;
    virtual QList<PaperSource> paperSources(const QString& printer) const = 0;
    virtual DriverSettings driverSettings(const QString& printer) const = 0;
    virtual bool canDuplex(const QString& printer) const = 0;
    /// 0 when ready, else status bits as the Windows spooler gives them.
    virtual int printerStatus(const QString& printer) const = 0;
    virtual int jobCount(const QString& printer) const = 0;
};

/// The printers of this machine, and always the PDF printer, so that printing and preview work without any.
const PrinterSystem& systemPrinters();

/// Makes the printer the one that the system's printers name as their default for the rest of the run, so that
/// all later output goes there unless told otherwise; empty gives the system's own default back.
void setApplicationPrinter(const QString& name);

/// The printer that writes PDF files.
QString pdfPrinterName();

/// The installed printer of that name, compared without regard to case, as the system spells it; nothing when
/// there is none.
std::optional<PrinterEntry> findPrinter(const PrinterSystem& system, const QString& name);

bool isPrinter(const PrinterSystem& system, const QString& name);

/// The printer that printing goes to unless told otherwise, as the printer list spells it.
QString getDefaultPrinter(const PrinterSystem& system);

/// Empty for an empty name.
QList<PaperSize> aPaperSizes(const PrinterSystem& system, const QString& printer);
QList<PaperSource> aPaperSources(const PrinterSystem& system, const QString& printer);

} // namespace tarvo::printing
