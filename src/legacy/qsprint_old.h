// The earlier print engine: the live engine's properties without copies, page choice, scope or rotation, a
// settings string of twelve fields that is applied whole, printer and paper assignments that ignore what the
// printer does not offer instead of failing, and a preview that stands over the window holding the engine.
#pragma once

#include "printing/print_engine.h"
#include "printing/printers.h"

#include <QPointer>
#include <QWidget>

class QMdiArea;

namespace tarvo::ui {
class QsForm;
}

namespace tarvo::legacy {

/// `qsprintpreview`: a top-level window, always on top, without a minimise button, that holds the preview as a
/// child window of its own.
class QsPrintPreview : public QWidget {
    Q_OBJECT

public:
    QsPrintPreview();

    QMdiArea* area() const { return area_; }

protected:
    /// The child windows close first, so that the preview lets its pages go as when it is closed itself.
    void closeEvent(QCloseEvent* event) override;

private:
    QMdiArea* area_;
};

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

    /// Where templates are found by name; the live engine's folder unless set.
    QString reportsFolder;

    /// A copy of the template adapted in the earlier order: the overprint leaves out the blank form (the print
    /// without grey backgrounds is not known and prints complete), the bands are stamped, the report font and
    /// the margins are applied, and the printer lines end with "TTOPTION=1". Nothing is rotated.
    printing::Template prepareReport(printing::Template shipped) const;

    /// Prints every record of the cursor with the named template; a failure comes as the report run gave it.
    bool printReport(printing::ReportCursor& cursor, const QString& reportName, const QString& title = {});

    /// Where the preview's host stands: over the main window when the holder lives inside it, else over the
    /// holder's own window; taller by that window's toolbar and by a menu bar when that window shows a menu.
    static QRect previewHostGeometry(const QWidget& holder, const ui::QsForm* mainWindow);
    /// Every record of the cursor, adapted as for printing, in a host window captioned with the report title
    /// that holds the preview "Podgląd wydruku" maximised; both go when the user closes the preview. The engine
    /// previews only for a window that holds it. None without a template name; a failure reaches the caller.
    QPointer<QsPrintPreview> printPreview(printing::ReportCursor& cursor, QWidget& holder, const ui::QsForm* mainWindow,
        const QString& reportName, const QString& title = {});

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
