// The template is adapted with the live engine's steps in the earlier order and run by the live engine; the copy it
// prints is held in memory, so no file is ever named after the report's title.
#include "legacy/qsprint_old.h"

#include "app/printing/preview.h"
#include "core/error.h"
#include "printing/adaptation.h"
#include "printing/listener.h"
#include "ui/qsform.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QVBoxLayout>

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

QsPrintPreview::QsPrintPreview()
    : QWidget(nullptr,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint)
    , area_(new QMdiArea(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area_);
}

void QsPrintPreview::closeEvent(QCloseEvent* event)
{
    area_->closeAllSubWindows();
    QWidget::closeEvent(event);
}

printing::QsPrint QsPrintOld::liveEngine() const
{
    printing::QsPrint engine(printing::SettingsLayout::engine(), printers_);
    if (!reportsFolder.isEmpty())
        engine.reportsFolder = reportsFolder;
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

printing::Template QsPrintOld::prepareReport(printing::Template copy) const
{
    const printing::AdaptationSettings settings = liveEngine().adaptationSettings();
    if (settings.printForm == printing::overprint)
        printing::presetForm(copy, printing::overprint);
    printing::preassignBands(copy);
    printing::presetFont(copy, settings.reportFontName, settings.reportFontSize);
    printing::presetMargins(copy, settings.marginLeft, settings.marginRight, settings.marginTop, settings.marginBottom,
        printing::paperAcrossPixels(settings));
    printing::presetPrintSettings(copy, settings);
    copy.header().expression += QStringLiteral("TTOPTION=1\r\n");
    return copy;
}

bool QsPrintOld::printReport(printing::ReportCursor& cursor, const QString& reportName, const QString& title)
{
    if (reportName.isEmpty())
        return false;
    if (!title.isEmpty())
        reportTitle = title;
    printing::QsPrint engine = liveEngine();
    const printing::Template adapted = prepareReport(engine.shippedTemplate(reportName));
    printing::QsReportListener listener(printing::QsReportListener::printerOutput, reportTitle);
    engine.runAdapted(listener, adapted, cursor);
    return true;
}

QRect QsPrintOld::previewHostGeometry(const QWidget& holder, const ui::QsForm* mainWindow)
{
    // The holder may be a control or a panel: the window it lives in is the one that holds the engine.
    const QWidget& own = *holder.window();
    const QWidget& over = mainWindow != nullptr && &own == mainWindow ? *mainWindow : own;
    // The size of a window is that of its client area, below its menu bar and toolbar.
    const auto* form = qobject_cast<const ui::QsForm*>(&over);
    const QWidget* client = form != nullptr && form->centralWidget() != nullptr ? form->centralWidget() : &over;
    QRect geometry(over.geometry().topLeft(), client->size());
    if (form != nullptr && form->toolbar() != nullptr && !form->toolbar()->isHidden())
        geometry.setHeight(geometry.height() + form->toolbar()->height());
    if (form != nullptr && form->menuCount() > 0)
        geometry.setHeight(geometry.height() + form->menuBar()->sizeHint().height());
    return geometry;
}

QPointer<QsPrintPreview> QsPrintOld::printPreview(printing::ReportCursor& cursor, QWidget& holder,
    const ui::QsForm* mainWindow, const QString& reportName, const QString& title)
{
    if (reportName.isEmpty())
        return nullptr;
    if (!title.isEmpty())
        reportTitle = title;
    printing::QsPrint engine = liveEngine();
    const printing::Template adapted = prepareReport(engine.shippedTemplate(reportName));
    auto listener = std::make_shared<printing::QsReportListener>(printing::QsReportListener::heldPages, reportTitle);
    engine.runAdapted(*listener, adapted, cursor);

    QPointer<QsPrintPreview> host = new QsPrintPreview;
    host->setWindowTitle(reportTitle);
    host->setGeometry(previewHostGeometry(holder, mainWindow));
    auto* preview = ui::QsForm::create<app::FrmPreview>();
    preview->setReport(std::move(listener));
    preview->setWindowTitle(QStringLiteral("Podgląd wydruku"));
    QMdiSubWindow* child = host->area()->addSubWindow(preview);
    child->setWindowTitle(preview->windowTitle());
    // Closing the preview releases it, and with it the child window and the host.
    QObject::connect(preview, &QObject::destroyed, host, &QWidget::close);
    host->show();
    child->showMaximized();
    preview->show();
    return host;
}

} // namespace tarvo::legacy
