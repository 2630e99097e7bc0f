// The earlier print engine: the live engine's properties without copies, page choice, scope or rotation, a
// settings string of twelve fields that is applied whole, and printer and paper assignments that ignore what the
// printer does not offer instead of failing.
#pragma once

#include "printing/print_engine.h"
#include "printing/printers.h"

namespace tarvo::legacy {

class QsPrintOld {
public:
    /// Takes the system's default printer.
    explicit QsPrintOld(const printing::PrinterSystem& printers = printing::systemPrinters());

    const QString& printerName() const { return printerName_; }
    const QString& printerPort() const { return printerPort_; }
    const QString& paperSize() const { return paperSize_; }
    const QString& paperSource() const { return paperSource_; }

    /// A printer that is not installed is ignored and the previous one stays. Another one takes its name as the
    /// printer list writes it, one-sided print when it cannot print on both sides, and the current paper and tray
    /// looked up among its own; orientation stays.
    void setPrinterName(const QString& name);
    /// As the live engine: the printer's default paper when it does not take this one, else raises.
    void setPaperSize(const QString& number);
    /// A tray the printer does not have gives way to its driver's default tray.
    void setPaperSource(const QString& number);

    int orientation = 1;
    int duplex = 1;
    /// 1 complete print, 2 overprint; any other value prints as 1.
    int printForm = printing::completePrint;
    /// In hundredths of a centimetre.
    int marginTop = 0;
    int marginBottom = 0;
    int marginLeft = 0;
    int marginRight = 0;
    QString reportFontName;
    int reportFontSize = 0;
    QString reportTitle = QStringLiteral("Wydruk");

    void loadDefault();
    /// Printer, paper size, paper source, orientation, duplex, print variant, the four margins (top, bottom, left,
    /// right) and the report font's name and size.
    QString getSettings() const;
    /// An empty string changes nothing and gives false. Any other assigns all twelve fields in order, empty ones
    /// too: an empty number is 0, an empty font name clears the font, and an empty printer, paper or tray goes
    /// through the assignments above.
    bool setSettings(const QString& settings);

    /// Prints every record of the cursor with the named template; a failure comes as the report run gave it.
    bool printReport(printing::ReportCursor& cursor, const QString& reportName, const QString& title = {});

private:
    /// The live engine set to these settings, which adapts and prints the template.
    printing::QsPrint liveEngine() const;

    const printing::PrinterSystem& printers_;
    QString printerName_;
    QString printerPort_;
    QString paperSize_ = QStringLiteral("9");
    QString paperSource_ = QStringLiteral("15");
};

} // namespace tarvo::legacy
