// The template is adapted and printed by the live engine; the copy it prints is held in memory, so no file is ever
// named after the report's title.
#include "legacy/qsprint_old.h"

#include "core/error.h"

namespace tarvo::legacy {
namespace {

int numberOf(const QString& text)
{
    return text.trimmed().isEmpty() ? 0 : text.trimmed().toInt();
}

} // namespace

QsPrintOld::QsPrintOld(const printing::PrinterSystem& printers)
    : printers_(printers)
{
    loadDefault();
}

void QsPrintOld::loadDefault()
{
    setPrinterName(printers_.defaultPrinterName());
}

void QsPrintOld::setPrinterName(const QString& name)
{
    const std::optional<printing::PrinterEntry> entry = printing::findPrinter(printers_, name);
    if (!entry)
        return;
    printerName_ = entry->name;
    printerPort_ = entry->port;
    if (!printers_.canDuplex(printerName_))
        duplex = 1;
    setPaperSize(paperSize_);
    setPaperSource(paperSource_);
}

void QsPrintOld::setPaperSize(const QString& number)
{
    const QList<printing::PaperSize> sizes = printing::aPaperSizes(printers_, printerName_);
    const auto offered = [&](const QString& wanted) {
        return std::any_of(sizes.begin(), sizes.end(),
            [&](const printing::PaperSize& size) { return QString::number(size.id) == wanted.trimmed(); });
    };
    if (offered(number)) {
        paperSize_ = number.trimmed();
        return;
    }
    const QString fallback =
        printerName_.isEmpty() ? QString() : QString::number(printers_.driverSettings(printerName_).paperSize);
    if (!offered(fallback))
        throw Error("Błąd podczas odczytu formatu papieru.");
    paperSize_ = fallback;
}

void QsPrintOld::setPaperSource(const QString& number)
{
    const QList<printing::PaperSource> sources = printing::aPaperSources(printers_, printerName_);
    for (const printing::PaperSource& source : sources)
        if (QString::number(source.id) == number.trimmed()) {
            paperSource_ = number.trimmed();
            return;
        }
    if (!printerName_.isEmpty())
        paperSource_ = QString::number(printers_.driverSettings(printerName_).paperSource);
}

QString QsPrintOld::getSettings() const
{
    return printing::joinSettings({printerName_, paperSize_, paperSource_, QString::number(orientation),
        QString::number(duplex), QString::number(printForm), QString::number(marginTop), QString::number(marginBottom),
        QString::number(marginLeft), QString::number(marginRight), reportFontName, QString::number(reportFontSize)});
}

bool QsPrintOld::setSettings(const QString& settings)
{
    if (settings.isEmpty())
        return false;
    QStringList items = printing::splitSettings(settings);
    while (items.size() < 12)
        items.append(QString());
    setPrinterName(items[0]);
    setPaperSize(items[1]);
    setPaperSource(items[2]);
    orientation = numberOf(items[3]);
    duplex = numberOf(items[4]);
    printForm = numberOf(items[5]);
    marginTop = numberOf(items[6]);
    marginBottom = numberOf(items[7]);
    marginLeft = numberOf(items[8]);
    marginRight = numberOf(items[9]);
    reportFontName = items[10].trimmed();
    reportFontSize = numberOf(items[11]);
    return true;
}

printing::QsPrint QsPrintOld::liveEngine() const
{
    printing::QsPrint engine(printing::SettingsLayout::engine(), printers_);
    engine.setSettings(getSettings());
    printing::PageSetup& setup = engine.setup();
    // Only the complete print and the overprint are known here.
    if (setup.printForm != printing::overprint)
        setup.printForm = printing::completePrint;
    setup.copies = 1;
    setup.allPages = true;
    setup.pageStart = 1;
    setup.pageEnd = 9999;
    setup.scope = QStringLiteral("all");
    setup.rotateReport = false;
    return engine;
}

bool QsPrintOld::printReport(printing::ReportCursor& cursor, const QString& reportName, const QString& title)
{
    if (reportName.isEmpty())
        return false;
    if (!title.isEmpty())
        reportTitle = title;
    printing::QsPrint engine = liveEngine();
    try {
        return engine.printReport(cursor, reportName, reportTitle);
    } catch (const Error& error) {
        // The engine's own heading goes; the failure beneath it is the report run's.
        const QString message = error.message();
        const qsizetype line = message.indexOf(u'\r');
        throw Error(line >= 0 ? message.mid(line + 1) : message);
    }
}

} // namespace tarvo::legacy
