// The print engine that every printing window holds: its settings, tied to the installed printers, and its runs.
#pragma once

#include "printing/adaptation.h"
#include "printing/listener.h"
#include "printing/print_settings.h"
#include "printing/printers.h"
#include "printing/report_cursor.h"
#include "printing/template.h"

#include <memory>

namespace tarvo::printing {

/// The preview window of one run of the engine's own preview: made hidden before the run, shown once its pages are
/// ready.
class PreviewWindow {
public:
    virtual ~PreviewWindow() = default;
    /// Shows the pages that the listener holds; the window then stays until the user closes it.
    virtual void showPages(std::shared_ptr<QsReportListener> listener) = 0;
};

/// What an engine that previews by itself is held by. The engine shows no window: the holder makes it.
class PreviewHost {
public:
    virtual ~PreviewHost() = default;
    /// The caption of the window that holds the engine: the print job's name.
    virtual QString caption() const = 0;
    /// A new preview window, hidden. One that is dropped without being shown goes unseen.
    virtual std::unique_ptr<PreviewWindow> createPreview() = 0;
};

class QsPrint {
public:
    /// The layout's presets take effect before the defaults are taken, so that loadDefault() brings them back.
    explicit QsPrint(
        SettingsLayout layout = SettingsLayout::engine(), const PrinterSystem& printers = systemPrinters());

    const QString& printerName() const { return printerName_; }
    const QString& printerPort() const { return printerPort_; }
    const QString& paperSize() const { return paperSize_; }
    /// Of the paper size, in tenths of a millimetre; 0 before one is chosen.
    int paperWidth() const { return paperWidth_; }
    int paperLenght() const { return paperLenght_; }
    const QString& paperSource() const { return paperSource_; }

    /// Takes the installed printer of that name and its driver's paper, tray, duplex, orientation and copies.
    void setPrinterName(const QString& name);
    /// A paper the printer does not take gives way to its default one.
    void setPaperSize(const QString& number);
    /// A tray the printer does not have gives way to its default one, or the form source.
    void setPaperSource(const QString& number);

    PageSetup& setup() { return setup_; }
    const PageSetup& setup() const { return setup_; }

    /// In the holder's layout; with the page choice while the window is open.
    QString getSettings(bool withPageChoice = false) const;
    /// Applies the non-empty fields in field order, the printer first; the first failing one raises and the
    /// later ones are not applied.
    void setSettings(const QString& settings);
    /// The system's default printer with the holder's presets.
    void loadDefault();
    /// What a closing window keeps of its settings string: the string applied over the defaults, without the
    /// page choice; nothing when it cannot be applied (its printer was removed, say), so the kept one stays.
    std::optional<QString> settingsToKeep(const QString& windowSettings);
    const QString& defaultSettings() const { return defaultSettings_; }

    /// Where templates are found by name; the folder "reports" beside the program unless set.
    QString reportsFolder;
    QString reportName;
    QString reportTitle = QStringLiteral("Wydruk");

    /// The template of that name among the reports, as it is shipped; raises when there is none.
    Template shippedTemplate(const QString& name) const;
    /// A copy of the template, adapted to the settings. The shipped template is only read.
    Template prepareReport(const QString& name = {});
    Template prepareReport(Template shipped) const;
    /// What the adaptation of a template reads of the settings.
    AdaptationSettings adaptationSettings() const;
    /// Runs the template over the cursor into the listener: every record, or the current one for "next 1".
    /// The settings string, when not empty, is applied first and its errors come unchanged; the run's come
    /// as "ProcessReport(): …". The cursor goes back to its record.
    void processReport(QsReportListener* listener, const QString& name, const QString& settings, ReportCursor& cursor,
        const QString& clause = {});
    /// The same with a template in hand, such as a list's.
    void processReport(QsReportListener* listener, const Template& report, const QString& settings,
        ReportCursor& cursor, const QString& clause = {});
    /// Prints reportName, or the given one, with the current settings and scope; false without a name.
    bool printReport(ReportCursor& cursor, const QString& name = {}, const QString& title = {});
    /// reportName, or the given one, over the cursor with the current settings and scope, every page, in a preview
    /// window that the host makes; false without a name. A failure raises "PrintPreview(): …", and no window is
    /// left then.
    bool printPreview(ReportCursor& cursor, PreviewHost& host, const QString& name = {}, const QString& title = {});
    /// Runs a copy that the caller has adapted already over the cursor into the listener, with the current
    /// printer, paper and page choice; the run's errors come unchanged.
    void runAdapted(QsReportListener& listener, const Template& adapted, ReportCursor& cursor,
        const QString& clause = QStringLiteral("all"));

private:
    void apply(SettingsField field, const QString& item);
    QString item(SettingsField field) const;
    /// Only the pages of the page choice unless everyPage.
    void run(QsReportListener& listener, ReportCursor& cursor, const std::function<Template()>& prepare,
        const QString& clause, bool everyPage = false);

    const PrinterSystem& printers_;
    SettingsLayout layout_;
    QString printerName_;
    QString printerPort_;
    QString paperSize_ = QStringLiteral("9");
    int paperWidth_ = 0;
    int paperLenght_ = 0;
    QString paperSource_ = QStringLiteral("15");
    PageSetup setup_;
    QString defaultSettings_;
};

/// The printer named by a "Drukarka nie istnieje: " error, which the windows tell the user apart from others.
std::optional<QString> missingPrinterName(const QString& errorMessage);

} // namespace tarvo::printing
