// The older print-settings record: nine settings as a plain value with a comma-separated text of its own. Nothing
// is checked when a setting is assigned; only reading a text checks that its printer is installed.
#pragma once

#include "core/decimal.h"
#include "printing/printers.h"

namespace tarvo::legacy {

class QsPrintSettingsOld {
public:
    explicit QsPrintSettingsOld(const printing::PrinterSystem& printers = printing::systemPrinters());

    QString printerName;
    /// Paper size and tray as the driver numbers them, kept as text.
    QString paperSize;
    QString paperSource;
    int orientation = 1;
    int duplex = 1;
    int copies = 1;
    /// True for the overprint on a pre-printed form.
    bool printForm = false;
    /// In centimetres.
    Decimal marginLeft;
    Decimal marginTop;
    /// Not part of the text.
    bool allPages = true;
    int pageStart = 1;
    int pageEnd = 9999;

    /// Printer, paper size, paper source, orientation, duplex, copies, "2" for the overprint or "1", and the left
    /// and top margins in whole hundredths of a centimetre.
    QString toString() const;
    /// Reads the nine fields of such a text. A printer that is not installed raises "Parse(): Niewłaściwa nazwa
    /// drukarki." and changes nothing; the page choice is left as it is.
    void parse(const QString& settings);
    /// The printer that printing goes to, its driver's paper, tray and duplex, portrait, one copy, complete print,
    /// no margins, all pages 1 to 9999.
    void loadDefault();

private:
    const printing::PrinterSystem& printers_;
};

} // namespace tarvo::legacy
