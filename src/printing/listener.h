// The report listener: where a run's pages go, to a printer or held for a preview.
#pragma once

#include "printing/page.h"

#include <QImage>
#include <QString>

#include <functional>

#include <limits>

class QPainter;
class QPrinter;

namespace tarvo::printing {

/// The printer and paper that a printed run goes to.
struct PrintJob {
    QString printerName;
    int paperSize = 9;
    int paperSource = 15;
    int orientation = 1;
    int duplex = 1;
    int copies = 1;
};

class QsReportListener {
public:
    enum ListenerType {
        /// The pages go to the printer.
        printerOutput = 0,
        /// The pages are held for the preview window that the engine's own preview made for them.
        enginePreview = 1,
        /// The pages are held for the caller, who draws, prints or saves them page by page.
        heldPages = 3,
    };

    explicit QsReportListener(ListenerType type = printerOutput, QString printJobName = {});

    ListenerType listenerType() const { return type_; }
    QString printJobName;
    /// Where the PDF printer writes; empty: a new file named after the job in the user's documents.
    QString outputFile;
    /// How text is smoothed: -1 leaves the painter as it is, 1 and 2 draw it unsmoothed, other values smooth it.
    int textRenderingHint = 4;

    /// Called by the print engine with the pages of a run.
    void output(RenderedReport report, const PrintJob& job);

    /// Of the pages held.
    int outputPageCount() const { return int(report_.pages.size()); }
    /// In 1/960 inch.
    int pageWidth() const;
    int pageHeight() const;
    /// From 1; the printed page number, which a page range makes differ from the position.
    int pageNumber(int page) const;
    /// Draws a held page, from 1, into the target rectangle of the painter's device.
    void drawPage(int page, QPainter& painter, const QRectF& target) const;
    /// A held page on white, at that many pixels per inch.
    QImage pageImage(int page, double dotsPerInch) const;
    /// Prints the held pages from first to last, from 1, on a printer that the caller has set up, from the printer
    /// dialog, say.
    void printPages(QPrinter& printer, int first = 1, int last = std::numeric_limits<int>::max()) const;
    /// The preview closed without printing: the held pages go.
    void previewClosed();
    /// Where the last run on the PDF printer wrote.
    const QString& writtenFile() const { return writtenFile_; }

private:
    void print(const RenderedReport& report, const PrintJob& job);

    ListenerType type_;
    RenderedReport report_;
    QString writtenFile_;
};

/// Hears of every file that the PDF printer wrote into the user's documents of its own choosing, so that the user
/// can be told where the printout went; an empty notice, the default, hears nothing.
void setPdfWrittenNotice(std::function<void(const QString& file)> notice);

/// Writes the page as a new TIFF file, or as a further page of an existing one.
void writeTiffPage(const QImage& page, const QString& path, bool append, double dotsPerInch);

/// Every page the listener holds, as one multi-page TIFF file.
void saveTiff(const QsReportListener& listener, const QString& path);

} // namespace tarvo::printing
