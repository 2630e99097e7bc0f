/*
 * Keeps one print engine for a window and lets the window's settings string pass through it. Each
 * print setup first puts the engine at the default printer with the string over it, copies the
 * result into a dialog and, after a confirmed dialog, copies the choices back and takes a new
 * string from the engine. Prints and previews share one path, run, and differ in the listener that
 * receives the pages. Failures in that work are reported over the window instead of reaching the
 * caller.
 */
#include "app/printing/window_print.h"

#include "app/printing/preview.h"
#include "app/printing/print_dialogs.h"
#include "core/error.h"
#include "ui/boxes.h"

namespace tarvo::app {

// The window and the printer system are held by reference, so both must outlive this object.
WindowPrint::WindowPrint(QWidget& window, printing::SettingsLayout layout, const printing::PrinterSystem& printers)
    : window_(window)
    , printers_(printers)
    , engine_(std::move(layout), printers)
{
}

void WindowPrint::loadSettings()
{
    try {
        // When this throws, the string is not applied either, and the dialog opens on whatever the
        // engine holds.
        engine_.loadDefault();
        engine_.setSettings(settings);
    } catch (const Error&) {
    }
}

namespace {

// The scope and page range are left to the callers, because the two dialogs number the scope
// differently.
ui::PrintDialogSettings dialogSettings(const printing::QsPrint& engine)
{
    ui::PrintDialogSettings taken;
    taken.printerName = engine.printerName();
    taken.paperSize = engine.paperSize();
    taken.paperSource = engine.paperSource();
    const printing::PageSetup& setup = engine.setup();
    taken.orientation = setup.orientation;
    taken.duplex = setup.duplex;
    taken.copies = setup.copies;
    // The engine keeps margins as whole hundredths: 150 becomes 1.50 here, and toUnits(2) in
    // printSetupForm turns it back into 150.
    taken.marginLeft = Decimal::fromUnits(setup.marginLeft, 2);
    taken.marginTop = Decimal::fromUnits(setup.marginTop, 2);
    return taken;
}

/// The dialog's printer, paper and copies back into the engine, the printer first: it brings its own defaults.
void takePrinter(printing::QsPrint& engine, const ui::PrintDialogSettings& chosen)
{
    engine.setPrinterName(chosen.printerName);
    engine.setPaperSize(chosen.paperSize);
    engine.setPaperSource(chosen.paperSource);
    // Margins are not taken here, since only the declaration dialog offers them; printSetupForm
    // copies them itself.
    printing::PageSetup& setup = engine.setup();
    setup.orientation = chosen.orientation;
    setup.duplex = chosen.duplex;
    setup.copies = chosen.copies;
}

} // namespace

bool WindowPrint::printSetup()
{
    loadSettings();
    const printing::PageSetup& setup = engine_.setup();
    ui::PrintDialogSettings shown = dialogSettings(engine_);
    // This dialog's scope is 1 for everything and 2 for a range. Pages 3 to 5 are shown as 2, 3,
    // 5; a full print as 1, 1, 9999.
    shown.allPages = setup.allPages ? 1 : 2;
    shown.pageStart = setup.allPages ? 1 : setup.pageStart;
    shown.pageEnd = setup.allPages ? 9999 : setup.pageEnd;
    DlgPrint dialog(printers_, &window_);
    dialog.setSettings(shown);
    dialog.showModal();
    if (!dialog.confirmed())
        return false;
    return ui::reportFailure(&window_, QStringLiteral("Wystąpił błąd podczas zapisu konfiguracji drukowania."), [&] {
        const ui::PrintDialogSettings& chosen = dialog.settings();
        takePrinter(engine_, chosen);
        printing::PageSetup& taken = engine_.setup();
        taken.allPages = chosen.allPages != 2;
        taken.pageStart = taken.allPages ? 1 : chosen.pageStart;
        taken.pageEnd = taken.allPages ? 9999 : chosen.pageEnd;
        // Assigned last, so a failure in the steps above leaves the previous string in place.
        settings = engine_.getSettings(true);
    });
}

bool WindowPrint::printSetupForm(bool scopeOffered)
{
    loadSettings();
    const printing::PageSetup& setup = engine_.setup();
    ui::PrintDialogSettings shown = dialogSettings(engine_);
    // Scope 1 is the declaration with its attachments, 2 the current document, 3 a page range.
    // With printAllDok false and a stored range of 2 to 4, the dialog opens on 3, 2, 4.
    shown.allPages = !scopeOffered || printAllDok ? 1 : setup.allPages ? 2 : 3;
    shown.pageStart = shown.allPages == 3 ? setup.pageStart : 1;
    shown.pageEnd = shown.allPages == 3 ? setup.pageEnd : 9999;
    DlgPrintForm dialog(printers_, &window_);
    dialog.setSettings(shown);
    dialog.setPrintForm(setup.printForm);
    dialog.setScopeEnabled(scopeOffered);
    dialog.showModal();
    if (!dialog.confirmed())
        return false;
    return ui::reportFailure(&window_, QStringLiteral("Wystąpił błąd podczas konfigurowania drukowania."), [&] {
        const ui::PrintDialogSettings& chosen = dialog.settings();
        takePrinter(engine_, chosen);
        printing::PageSetup& taken = engine_.setup();
        taken.printForm = dialog.printForm();
        taken.marginLeft = int(chosen.marginLeft.toUnits(2));
        taken.marginTop = int(chosen.marginTop.toUnits(2));
        // Scopes 1 and 2 both mean all pages to the engine; what tells them apart is printAllDok,
        // set below.
        taken.allPages = chosen.allPages != 3;
        taken.pageStart = taken.allPages ? 1 : chosen.pageStart;
        taken.pageEnd = taken.allPages ? 9999 : chosen.pageEnd;
        // Without an offered scope the dialog was opened on 1, which is no choice of the user's
        // and must not overwrite the window's flag.
        if (scopeOffered)
            printAllDok = chosen.allPages == 1;
        settings = engine_.getSettings(true);
    });
}

void WindowPrint::run(printing::QsReportListener& listener, const ReportSource& report, printing::ReportCursor& cursor)
{
    // Unlike loadSettings, this lets an error through, so the caller's reportFailure shows it and
    // nothing is printed with half-applied settings.
    engine_.loadDefault();
    if (const auto* name = std::get_if<QString>(&report))
        engine_.processReport(&listener, *name, settings, cursor);
    else
        engine_.processReport(&listener, std::get<printing::Template>(report), settings, cursor);
}

bool WindowPrint::printReport(const ReportSource& report, const QString& title, printing::ReportCursor& cursor)
{
    return ui::reportFailure(&window_, QStringLiteral("Wystąpił błąd podczas drukowania."), [&] {
        printing::QsReportListener listener(printing::QsReportListener::printerOutput, title);
        // Set before the run, which is when the output is produced.
        listener.outputFile = pdfFile;
        run(listener, report, cursor);
    });
}

QPointer<FrmPreview> WindowPrint::printPreview(
    const ReportSource& report, const QString& title, printing::ReportCursor& cursor)
{
    QPointer<FrmPreview> preview;
    ui::reportFailure(&window_, QStringLiteral("Wystąpił błąd podczas podlądu wydruku."), [&] {
        // Shared rather than local as in printReport, because the preview window needs the held
        // pages after this method returns.
        auto listener = std::make_shared<printing::QsReportListener>(printing::QsReportListener::heldPages, title);
        run(*listener, report, cursor);
        // Created only after the run succeeded, so a failing report opens no window and the
        // pointer stays null.
        preview = ui::QsForm::create<FrmPreview>();
        preview->setReport(std::move(listener));
        preview->show();
    });
    return preview;
}

} // namespace tarvo::app
