// How a window prints: its print engine, its print-settings string while it is open and what of it is kept, its
// print dialog, and its prints and previews over report templates.
#pragma once

#include "printing/print_engine.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <variant>

namespace tarvo::app {

class FrmPreview;

/// A template by its name among the reports, or one made in code, such as a list's.
using ReportSource = std::variant<QString, printing::Template>;

/// `oPrint` with the window's `printsettings`. The window hands in the string it read from its option
/// "PrintSettings" and takes `settings` back after a confirmed print setup; every dialog, print and preview starts
/// from the system's default printer with the string applied over it.
class WindowPrint {
public:
    /// The layout is the window's: a data window's or panel's, or a wizard's or declaration window's.
    WindowPrint(QWidget& window, printing::SettingsLayout layout,
        const printing::PrinterSystem& printers = printing::systemPrinters());

    printing::QsPrint& engine() { return engine_; }
    const printing::PrinterSystem& printers() const { return printers_; }

    /// The window's settings string: the kept one as it opens, with the page choice after a print setup.
    QString settings;
    /// Of a declaration window: the main document and every attachment, or only the document shown.
    bool printAllDok = true;

    /// The list print dialog; true when the user confirmed and the settings were taken.
    bool printSetup();
    /// The declaration print dialog, with the print variant, margins and a three-way scope; the receipt wizard
    /// prints whole declarations only and offers no scope.
    bool printSetupForm(bool scopeOffered = true);

    /// Prints the template over the cursor on the window's printer; false, after telling the user, on failure.
    bool printReport(const ReportSource& report, const QString& title, printing::ReportCursor& cursor);
    /// The same into held pages, shown in a new preview window; none on failure.
    QPointer<FrmPreview> printPreview(const ReportSource& report, const QString& title, printing::ReportCursor& cursor);

    /// What the option "PrintSettings" takes as the window closes: the string without its page choice; nothing
    /// when it cannot be applied, so that the kept one stays.
    std::optional<QString> keptSettings() { return engine_.settingsToKeep(settings); }

    /// Where the PDF printer writes the next print; empty: a new file in the user's documents.
    QString pdfFile;

    /// The engine at the system's default printer with the window's string over it; a failure is left for the
    /// dialog, which opens on what could be applied.
    void loadSettings();

private:
    /// The template over the cursor into the listener, with the window's string over the default printer.
    void run(printing::QsReportListener& listener, const ReportSource& report, printing::ReportCursor& cursor);

    QWidget& window_;
    const printing::PrinterSystem& printers_;
    printing::QsPrint engine_;
};

} // namespace tarvo::app
