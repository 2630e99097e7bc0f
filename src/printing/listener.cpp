/*
 * Takes the finished pages of a run and either prints them at once or holds them for drawing, page
 * images, later printing or a TIFF file. The listener type decides which when the pages arrive in
 * output(). Direct printing sets up a printer or a PDF file from the job, while held pages go to a
 * printer that the caller has set up; both then share one page loop. That loop and the drawing of
 * single held pages map template units onto the device in one common helper.
 */
#include "printing/listener.h"
#include "printing/paper_sources.h"
#include "printing/printers.h"

#include "core/error.h"

#include <QDir>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace tarvo::printing {

namespace {

constexpr double listenerUnitsPerInch = 960;

// 2 turns the sheet on its long side and 3 on its short side; 1 and any other number print one
// side.
QPrinter::DuplexMode duplexOf(int duplex)
{
    return duplex == 2 ? QPrinter::DuplexLongSide : duplex == 3 ? QPrinter::DuplexShortSide : QPrinter::DuplexNone;
}

/// A name for the job's PDF file that no file has yet; characters that a file name cannot hold become "_".
QString freePdfFile(const QString& jobName)
{
    // The fallback name keeps a blank job name from giving a file called just ".pdf".
    QString base = jobName.trimmed().isEmpty() ? QStringLiteral("Wydruk") : jobName.trimmed();
    for (QChar& c : base)
        if (QStringLiteral("/\\:*?\"<>|").contains(c) || c.category() == QChar::Other_Control)
            c = u'_';
    const QDir folder(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    // A new user's documents folder may not exist yet.
    folder.mkpath(QStringLiteral("."));
    QString path = folder.filePath(base + ".pdf");
    // Counting starts at 2, as the plain name is the first: with "Wydruk.pdf" taken, "Wydruk
    // (2).pdf" is tried, then "Wydruk (3).pdf".
    for (int number = 2; QFileInfo::exists(path); ++number)
        path = folder.filePath(QString("%1 (%2).pdf").arg(base).arg(number));
    return path;
}

// One notice for the whole process, created on first use. It is returned by reference so that the
// setter can replace it and print() can call it.
std::function<void(const QString&)>& pdfWrittenNotice()
{
    static std::function<void(const QString&)> notice;
    return notice;
}

void paintInto(QPainter& painter, const Page& page, const QRectF& target, QSizeF pageSize, int textRenderingHint)
{
    painter.save();
    if (textRenderingHint != -1)
        painter.setRenderHint(QPainter::TextAntialiasing, textRenderingHint != 1 && textRenderingHint != 2);
    // The move comes before the scaling, so the target's corner is taken in device units; after it
    // one template unit spans target width / page width. The two axes scale separately, so a
    // target of other proportions stretches the page.
    painter.translate(target.topLeft());
    painter.scale(target.width() / pageSize.width(), target.height() / pageSize.height());
    paintPage(painter, page);
    painter.restore();
}

// Prints the pages from first to last, both counted from 1 by position in the report, not by
// printed number.
void printOn(QPrinter& printer, const RenderedReport& report, const QString& printerName, int textRenderingHint,
    int first = 1, int last = std::numeric_limits<int>::max())
{
    QPainter painter;
    if (!painter.begin(&printer))
        throw Error(QString("Nie można rozpocząć wydruku na drukarce %1.").arg(printerName));
    // Forms print at their true size, also on a paper that the printer dialog changed.
    const double scale = printer.resolution() / unitsPerInch;
    const QRectF page(QPointF(0, 0), report.pageSize * scale);
    // Becomes a half-open range from 0: first 2 and last 3 give indexes 1 and 2. A last beyond the
    // report stops at its final page.
    const qsizetype from = std::max(first, 1) - 1;
    const qsizetype to = std::min<qsizetype>(last, report.pages.size());
    for (qsizetype index = from; index < to; ++index) {
        // begin() has already opened the first sheet, so a new page is asked for only before the
        // later ones; otherwise a blank sheet would lead.
        if (index > from && !printer.newPage())
            throw Error(QString("Błąd podczas drukowania na drukarce %1.").arg(printerName));
        paintInto(painter, report.pages[index], page, report.pageSize, textRenderingHint);
    }
    // Ending the painter finishes the job, so some failures show only here and not while the pages
    // are drawn.
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        throw Error(QString("Błąd podczas drukowania na drukarce %1.").arg(printerName));
}

} // namespace

QsReportListener::QsReportListener(ListenerType type, QString printJobName)
    : printJobName(std::move(printJobName))
    , type_(type)
{
}

void QsReportListener::output(RenderedReport report, const PrintJob& job)
{
    if (type_ == printerOutput)
        print(report, job);
    else
        report_ = std::move(report);
}

void QsReportListener::print(const RenderedReport& report, const PrintJob& job)
{
    const bool pdf = job.printerName.compare(pdfPrinterName(), Qt::CaseInsensitive) == 0;
    QPrinter printer(QPrinter::HighResolution);
    if (pdf) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        // Kept in the member so that writtenFile() can tell the caller which name was chosen.
        writtenFile_ = outputFile.isEmpty() ? freePdfFile(printJobName) : outputFile;
        printer.setOutputFileName(writtenFile_);
    } else {
        const QPrinterInfo info = QPrinterInfo::printerInfo(job.printerName);
        if (info.isNull())
            throw Error("Drukarka nie istnieje: " + job.printerName);
        printer.setPrinterName(info.printerName());
        // A tray number that the table does not know leaves the printer's own tray setting alone.
        if (const auto source = knownPaperSource(job.paperSource))
            printer.setPaperSource(source->source);
        printer.setDuplex(duplexOf(job.duplex));
    }
    // Template coordinates start at the paper's edge; without this the printer's margins would
    // shift every page.
    printer.setFullPage(true);
    printer.setDocName(printJobName);
    // The number is a Windows paper number, 9 being A4. One that Qt does not know comes back as
    // Custom, which has no size of its own, so A4 stands in.
    const QPageSize::PageSizeId paper = QPageSize::id(job.paperSize);
    printer.setPageSize(QPageSize(paper == QPageSize::Custom ? QPageSize::A4 : paper));
    printer.setPageOrientation(job.orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setCopyCount(std::max(1, job.copies));
    printOn(printer, report, job.printerName, textRenderingHint);
    // A file named by the caller is the caller's to tell of.
    if (pdf && outputFile.isEmpty() && pdfWrittenNotice())
        pdfWrittenNotice()(writtenFile_);
}

void setPdfWrittenNotice(std::function<void(const QString& file)> notice)
{
    pdfWrittenNotice() = std::move(notice);
}

int QsReportListener::pageWidth() const
{
    // Template units become inches, then 960ths: a page 8.5 inches wide gives 8160.
    return qRound(report_.pageSize.width() * listenerUnitsPerInch / unitsPerInch);
}

int QsReportListener::pageHeight() const
{
    return qRound(report_.pageSize.height() * listenerUnitsPerInch / unitsPerInch);
}

int QsReportListener::pageNumber(int page) const
{
    // 0 stands for a position outside the held pages, and for any position when none are held.
    return page >= 1 && page <= outputPageCount() ? report_.pages[page - 1].number : 0;
}

void QsReportListener::drawPage(int page, QPainter& painter, const QRectF& target) const
{
    if (page >= 1 && page <= outputPageCount())
        paintInto(painter, report_.pages[page - 1], target, report_.pageSize, textRenderingHint);
}

QImage QsReportListener::pageImage(int page, double dotsPerInch) const
{
    // Inches times resolution: an A4 page at 200 dots per inch is 1654 by 2339 pixels. A position
    // outside the held pages gives a blank white image of this size.
    const QSize size(qRound(report_.pageSize.width() / unitsPerInch * dotsPerInch),
        qRound(report_.pageSize.height() / unitsPerInch * dotsPerInch));
    QImage image(size, QImage::Format_RGB32);
    // Qt keeps image resolution per metre and an inch is 0.0254 m, so 200 dots per inch become
    // 7874.
    image.setDotsPerMeterX(qRound(dotsPerInch / 0.0254));
    image.setDotsPerMeterY(qRound(dotsPerInch / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    drawPage(page, painter, QRectF(QPointF(0, 0), size));
    return image;
}

void QsReportListener::printPages(QPrinter& printer, int first, int last) const
{
    printer.setFullPage(true);
    printOn(printer, report_, printer.printerName(), textRenderingHint, first, last);
}

void QsReportListener::previewClosed()
{
    report_ = RenderedReport();
}

void saveTiff(const QsReportListener& listener, const QString& path)
{
    constexpr double dotsPerInch = 200;
    // The pages go into a file beside the chosen one, which takes its name only when all are written, so that a
    // failure leaves neither half a file nor a damaged earlier one.
    QTemporaryFile pages(path + QStringLiteral(".XXXXXX"));
    if (!pages.open())
        throw Error(QString("Nie można zapisać pliku %1.").arg(QDir::toNativeSeparators(path)));
    // Opening only reserved a unique name; the pages are written through that name, the first as a
    // new file and the others appended.
    pages.close();
    for (int page = 1; page <= listener.outputPageCount(); ++page)
        writeTiffPage(listener.pageImage(page, dotsPerInch), pages.fileName(), page > 1, dotsPerInch);
    // Qt's rename does not replace an existing file, so the earlier one has to go first.
    QFile::remove(path);
    if (!pages.rename(path))
        throw Error(QString("Nie można zapisać pliku %1.").arg(QDir::toNativeSeparators(path)));
    // The object now stands for the renamed file and would delete it on leaving this function.
    pages.setAutoRemove(false);
}

} // namespace tarvo::printing
