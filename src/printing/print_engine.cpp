/*
 * Keeps the print settings, turns them to and from one settings string, and runs reports with
 * them. A run prepares a template adapted to the settings, picks records by a scope clause, lays
 * the pages out, drops those outside the page range and hands the rest to a listener. The public
 * entry points differ in where the template and settings come from and in how errors are worded,
 * but share that one path. Choosing a printer resets paper, tray, orientation, duplex and copies
 * to the driver's values, so it has to come before any settings meant to override them.
 */
#include "printing/print_engine.h"
#include "printing/adaptation.h"
#include "printing/layout.h"

#include "core/decimal.h"
#include "core/error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tarvo::printing {

namespace {

constexpr auto templateExtension = ".report";

/// The whole number that the text begins with, 0 when none, as settings strings have always been read.
int leadingInteger(const QString& text)
{
    const Decimal number = Decimal::parseLeading(text).truncated();
    // Beyond a thousand million either way the text counts as no number, so the result fits an
    // int: "2000000000" gives 0, not a clamped value.
    if (number > Decimal(1'000'000'000) || number < Decimal(-1'000'000'000))
        return 0;
    return int(number.toUnits(0));
}

// Gives the full path of the template file, or an empty string when the name is refused or no file
// matches. An exact match wins over one that differs in letter case.
QString findTemplate(const QString& folder, const QString& name)
{
    // A name is a name, never a path.
    if (name.contains(u'/') || name.contains(u'\\') || name.contains(QStringLiteral("..")))
        return {};
    const QDir dir(folder);
    const QString file = name + QLatin1String(templateExtension);
    if (dir.exists(file))
        return dir.filePath(file);
    // Templates keep the names that forms give them, whatever the letter case of the file.
    for (const QString& candidate : dir.entryList({QStringLiteral("*") + templateExtension}, QDir::Files))
        if (candidate.compare(file, Qt::CaseInsensitive) == 0)
            return dir.filePath(candidate);
    return {};
}

/// The records that a scope clause names: "all" or empty, "next N", "rest", "record N".
QList<int> recordsOf(const QString& clause, const ReportCursor& cursor)
{
    const QStringList words = clause.simplified().toLower().split(u' ', Qt::SkipEmptyParts);
    const int current = cursor.recordNumber();
    const int count = cursor.recordCount();
    int first = 1;
    int last = count;
    bool ok = true;
    // All records: the range set above stands.
    if (words.isEmpty() || (words.size() == 1 && words[0] == u"all")) {
    } else if (words.size() == 1 && words[0] == u"rest") {
        first = current;
    } else if (words.size() == 2 && words[0] == u"next") {
        first = current;
        // Counts the current record: at record 8 of 10, "next 5" would reach 12 and is cut to 10,
        // giving 8, 9 and 10.
        last = std::min(count, current + words[1].toInt(&ok) - 1);
    } else if (words.size() == 2 && words[0] == u"record") {
        // Only the end is cut to the count, so "record 12" of 10 makes a range from 12 to 10,
        // which is empty and not an error. A word that is no number clears ok and is refused
        // below.
        first = last = words[1].toInt(&ok);
        last = std::min(last, count);
    } else {
        ok = false;
    }
    if (!ok)
        throw Error(QString("Niewłaściwy zakres rekordów wydruku: %1.").arg(clause));
    QList<int> records;
    for (int record = std::max(first, 1); record <= last; ++record)
        records.append(record);
    return records;
}

} // namespace

QsPrint::QsPrint(SettingsLayout layout, const PrinterSystem& printers)
    : printers_(printers)
    , layout_(std::move(layout))
    , setup_(layout_.presets)
{
    reportsFolder = QCoreApplication::applicationDirPath() + QStringLiteral("/reports");
    // Taken before any printer is chosen here, so that loadDefault() can later put these values
    // back over a driver's.
    defaultSettings_ = getSettings(true);
}

// Selects a printer and takes over its driver's settings. With no printers at all, or an unknown
// name, it throws before anything is changed.
void QsPrint::setPrinterName(const QString& name)
{
    if (printers_.printers().isEmpty())
        throw Error("Brak zdefiniowanych drukarek.");
    const std::optional<PrinterEntry> entry = findPrinter(printers_, name);
    if (!entry)
        throw Error("Drukarka nie istnieje: " + name);
    // Stored before the paper calls, which look up the trays and sizes of the printer named here.
    printerName_ = entry->name;
    printerPort_ = entry->port;
    const DriverSettings driver = printers_.driverSettings(printerName_);
    setPaperSource(QString::number(driver.paperSource));
    setPaperSize(QString::number(driver.paperSize));
    // A printer that cannot print on both sides gets 1, whatever its driver reports.
    setup_.duplex = printers_.canDuplex(printerName_) ? driver.duplex : 1;
    setup_.orientation = driver.orientation;
    setup_.copies = driver.copies;
}

// Accepts only a size that the current printer offers. An unknown number falls back to the
// driver's size, and if that is not offered either, it throws and the previous paper stays.
void QsPrint::setPaperSize(const QString& number)
{
    const QList<PaperSize> sizes = aPaperSizes(printers_, printerName_);
    const auto find = [&](const QString& wanted) {
        return std::find_if(sizes.begin(), sizes.end(),
            [&](const PaperSize& size) { return QString::number(size.id).compare(wanted, Qt::CaseInsensitive) == 0; });
    };
    auto found = find(number);
    if (found == sizes.end() && !printerName_.isEmpty())
        found = find(QString::number(printers_.driverSettings(printerName_).paperSize));
    if (found == sizes.end())
        throw Error("Błąd podczas odczytu formatu papieru.");
    paperSize_ = QString::number(found->id);
    // In tenths of a millimetre and for upright paper, so A4 is 2100 by 2970; a run swaps the
    // sides for landscape.
    paperWidth_ = found->width;
    paperLenght_ = found->height;
}

// Unlike the paper size, a tray that is not offered is no error: the driver's tray is used, or 15
// where the driver gives no positive number or the printer lists no trays.
void QsPrint::setPaperSource(const QString& number)
{
    const QList<PaperSource> sources = aPaperSources(printers_, printerName_);
    if (sources.isEmpty()) {
        paperSource_ = QStringLiteral("15");
        return;
    }
    for (const PaperSource& source : sources)
        if (QString::number(source.id).compare(number, Qt::CaseInsensitive) == 0) {
            paperSource_ = QString::number(source.id);
            return;
        }
    const int fallback = printers_.driverSettings(printerName_).paperSource;
    paperSource_ = fallback > 0 ? QString::number(fallback) : QStringLiteral("15");
}

// The text form of one setting, the counterpart of apply(); a new field needs a case in both, or
// it is lost between saving and loading.
QString QsPrint::item(SettingsField field) const
{
    using F = SettingsField;
    switch (field) {
    case F::printer:
        return printerName_;
    case F::paperSize:
        return paperSize_;
    case F::paperSource:
        return paperSource_;
    case F::orientation:
        return QString::number(setup_.orientation);
    case F::duplex:
        return QString::number(setup_.duplex);
    case F::copies:
        return QString::number(setup_.copies);
    case F::printForm:
        return QString::number(setup_.printForm);
    case F::marginLeft:
        return QString::number(setup_.marginLeft);
    case F::marginTop:
        return QString::number(setup_.marginTop);
    case F::marginRight:
        return QString::number(setup_.marginRight);
    case F::marginBottom:
        return QString::number(setup_.marginBottom);
    case F::fontName:
        return setup_.reportFontName;
    case F::fontSize:
        return QString::number(setup_.reportFontSize);
    case F::allPages:
        return setup_.allPages ? QStringLiteral("1") : QStringLiteral("0");
    case F::pageStart:
        return QString::number(setup_.pageStart);
    case F::pageEnd:
        return QString::number(setup_.pageEnd);
    }
    return {};
}

// Takes one item of a settings string. Printer and paper size can throw; the number fields turn
// text without a leading number into 0, and no range is checked here.
void QsPrint::apply(SettingsField field, const QString& item)
{
    using F = SettingsField;
    switch (field) {
    case F::printer:
        return setPrinterName(item);
    case F::paperSize:
        return setPaperSize(item);
    case F::paperSource:
        return setPaperSource(item);
    case F::orientation:
        setup_.orientation = leadingInteger(item);
        return;
    case F::duplex:
        setup_.duplex = leadingInteger(item);
        return;
    case F::copies:
        setup_.copies = leadingInteger(item);
        return;
    case F::printForm:
        setup_.printForm = leadingInteger(item);
        return;
    case F::marginLeft:
        setup_.marginLeft = leadingInteger(item);
        return;
    case F::marginTop:
        setup_.marginTop = leadingInteger(item);
        return;
    case F::marginRight:
        setup_.marginRight = leadingInteger(item);
        return;
    case F::marginBottom:
        setup_.marginBottom = leadingInteger(item);
        return;
    case F::fontName:
        setup_.reportFontName = item;
        return;
    case F::fontSize:
        setup_.reportFontSize = leadingInteger(item);
        return;
    case F::allPages:
        // Only exactly "1" means all pages; anything else turns the page range on.
        setup_.allPages = item == u"1";
        return;
    case F::pageStart:
        setup_.pageStart = leadingInteger(item);
        return;
    case F::pageEnd:
        setup_.pageEnd = leadingInteger(item);
        return;
    }
}

// Items carry no names, only positions, so the order of the layout's fields is the format of the
// string.
QString QsPrint::getSettings(bool withPageChoice) const
{
    QStringList items;
    for (const SettingsField field : layout_.fields(withPageChoice))
        items.append(item(field));
    return joinSettings(items);
}

// Applies the items in field order, matching getSettings(true). Empty items leave their setting as
// it is, a shorter string leaves the remaining fields alone, and surplus items are ignored. When
// an item throws, those before it stay applied.
void QsPrint::setSettings(const QString& settings)
{
    if (settings.isEmpty())
        return;
    const QStringList items = splitSettings(settings);
    const QList<SettingsField> fields = layout_.fields(true);
    for (qsizetype index = 0; index < items.size() && index < fields.size(); ++index)
        if (!items[index].isEmpty())
            apply(fields[index], items[index]);
}

void QsPrint::loadDefault()
{
    // The printer goes first, as choosing it overwrites settings that the default string then
    // restores.
    setPrinterName(printers_.defaultPrinterName());
    setSettings(defaultSettings_);
}

// Passes the window's string through the defaults and the checks and gives back the string that
// results, without the page choice. An error gives an empty result. Either way this object's own
// settings have changed.
std::optional<QString> QsPrint::settingsToKeep(const QString& windowSettings)
{
    try {
        loadDefault();
        setSettings(windowSettings);
        return getSettings();
    } catch (const Error&) {
        return std::nullopt;
    }
}

Template QsPrint::prepareReport(const QString& name)
{
    // An empty name means the report remembered from an earlier call, which is how printReport()
    // and printPreview() reach theirs.
    if (!name.isEmpty())
        reportName = name;
    try {
        return prepareReport(shippedTemplate(reportName));
    } catch (const Error& error) {
        throw Error("PrepareReport(): " + error.message());
    }
}

Template QsPrint::shippedTemplate(const QString& name) const
{
    const QString path = findTemplate(reportsFolder, name);
    if (path.isEmpty())
        throw Error(QString("Nie można odnaleźć szablonu wydruku %1.").arg(name));
    return Template::load(path);
}

// The template arrives by value, so the adaptation changes a copy and the caller's template can be
// used again with other settings.
Template QsPrint::prepareReport(Template copy) const
{
    adaptTemplate(copy, adaptationSettings());
    return copy;
}

AdaptationSettings QsPrint::adaptationSettings() const
{
    AdaptationSettings settings;
    settings.printForm = setup_.printForm;
    settings.reportFontName = setup_.reportFontName;
    settings.reportFontSize = setup_.reportFontSize;
    settings.rotateReport = setup_.rotateReport;
    // Margins and paper are held in hundredths of a centimetre and handed on in centimetres: 150
    // becomes 1.5, and the A4 width of 2100 becomes 21.
    settings.marginLeft = setup_.marginLeft / 100.0;
    settings.marginRight = setup_.marginRight / 100.0;
    settings.marginTop = setup_.marginTop / 100.0;
    settings.marginBottom = setup_.marginBottom / 100.0;
    settings.paperWidth = paperWidth_ / 100.0;
    settings.paperLength = paperLenght_ / 100.0;
    settings.orientation = setup_.orientation;
    settings.printerName = printerName_;
    settings.printerPort = printerPort_;
    settings.paperSize = paperSize_;
    settings.paperSource = paperSource_;
    settings.copies = setup_.copies;
    settings.duplex = setup_.duplex;
    return settings;
}

// The path shared by every kind of run. The template comes from a function so that it is prepared
// inside the guarded part, where a failure also puts the cursor back.
void QsPrint::run(QsReportListener& listener, ReportCursor& cursor, const std::function<Template()>& prepare,
    const QString& clause, bool everyPage)
{
    const int remembered = cursor.recordNumber();
    // Layout moves the cursor, so its record is put back on success and on failure alike. The
    // number is held between 1 and the present count, and an empty cursor is sent to 1.
    const auto restore = [&] { cursor.goTo(std::max(1, std::min(remembered, cursor.recordCount()))); };
    try {
        const Template adapted = prepare();
        const QList<int> records = recordsOf(clause, cursor);
        // Before a printer is chosen the paper is A4.
        QSizeF page(paperWidth_ > 0 ? paperWidth_ : 2100, paperLenght_ > 0 ? paperLenght_ : 2970);
        // Tenths of a millimetre to template units: an inch has 254 of them, so 2100 is about 8.27
        // inches.
        page *= unitsPerInch / 254;
        if (setup_.orientation == 2)
            page.transpose();
        RenderedReport report = layOut(adapted, cursor, records, page, reportsFolder);
        // Pages are dropped only after the whole report is laid out, so they keep their numbers: a
        // range of 2 to 3 leaves two pages numbered 2 and 3. The preview passes everyPage and
        // skips this.
        if (!setup_.allPages && !everyPage)
            report.pages.removeIf(
                [&](const Page& p) { return p.number < setup_.pageStart || p.number > setup_.pageEnd; });
        listener.output(std::move(report),
            {printerName_, paperSize_.toInt(), paperSource_.toInt(), setup_.orientation, setup_.duplex, setup_.copies});
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

// Runs a shipped template by name with the given settings, which stay in force afterwards.
// Preparing stores the name in reportName, so it is cleared after success and after an Error from
// the run; a later call without a name then does not pick it up.
void QsPrint::processReport(QsReportListener* listener, const QString& name, const QString& settings,
    ReportCursor& cursor, const QString& clause)
{
    if (listener == nullptr)
        throw Error("Brak parametru ReportListener");
    if (name.isEmpty())
        throw Error("Brak parametru ReportName");
    // Outside the guarded run: the callers recognise a missing printer by the text of its own error.
    setSettings(settings);
    try {
        const auto prepare = [&] { return prepareReport(name); };
        run(*listener, cursor, prepare, clause);
    } catch (const Error& error) {
        reportName.clear();
        throw Error("ProcessReport(): Błąd podczas przetwarzania raportu.\r" + error.message());
    }
    reportName.clear();
}

// The same run for a template the caller already has. It leaves reportName alone, and a copy is
// adapted, not the caller's object.
void QsPrint::processReport(QsReportListener* listener, const Template& report, const QString& settings,
    ReportCursor& cursor, const QString& clause)
{
    if (listener == nullptr)
        throw Error("Brak parametru ReportListener");
    setSettings(settings);
    try {
        const auto prepare = [&] { return prepareReport(report); };
        run(*listener, cursor, prepare, clause);
    } catch (const Error& error) {
        throw Error("ProcessReport(): Błąd podczas przetwarzania raportu.\r" + error.message());
    }
}

// Prints with the settings as they stand and the scope kept in them. It returns false when no
// report is named now or remembered; failures throw. A name or title given here is remembered for
// later calls.
bool QsPrint::printReport(ReportCursor& cursor, const QString& name, const QString& title)
{
    if (name.isEmpty() && reportName.isEmpty())
        return false;
    if (!name.isEmpty())
        reportName = name;
    if (!title.isEmpty())
        reportTitle = title;
    QsReportListener listener(QsReportListener::printerOutput, reportTitle);
    try {
        const auto prepare = [&] { return prepareReport(); };
        run(listener, cursor, prepare, setup_.scope);
    } catch (const Error& error) {
        throw Error("PrintReport(): Błąd podczas drukowania raportu.\r" + error.message());
    }
    return true;
}

bool QsPrint::printPreview(ReportCursor& cursor, PreviewHost& host, const QString& name, const QString& title)
{
    if (name.isEmpty() && reportName.isEmpty())
        return false;
    if (!name.isEmpty())
        reportName = name;
    if (!title.isEmpty())
        reportTitle = title;
    try {
        // The window is made before the run, so a host that fails to give one stops the preview
        // before any layout work.
        std::unique_ptr<PreviewWindow> window = host.createPreview();
        auto listener = std::make_shared<QsReportListener>(QsReportListener::enginePreview, host.caption());
        const auto prepare = [&] { return prepareReport(); };
        // Every page is laid out for the preview, even when a page range is set.
        run(*listener, cursor, prepare, setup_.scope, true);
        window->showPages(std::move(listener));
    } catch (const Error& error) {
        throw Error("PrintPreview(): Błąd podczas generowania podglądu wydruku.\r" + error.message());
    }
    return true;
}

// For a template that is adapted already: it is laid out as it is, since adapting it again would
// apply the settings twice. Errors pass through without an added prefix.
void QsPrint::runAdapted(
    QsReportListener& listener, const Template& adapted, ReportCursor& cursor, const QString& clause)
{
    run(
        listener, cursor, [&] { return adapted; }, clause);
}

// Picks the printer's name out of the error text that setPrinterName() throws: "Drukarka nie
// istnieje: Biuro" gives "Biuro". The text must begin with the prefix, so a message wrapped by a
// run does not match. Changing the wording in one place means changing it in the other.
std::optional<QString> missingPrinterName(const QString& errorMessage)
{
    const QString prefix = QStringLiteral("Drukarka nie istnieje: ");
    if (!errorMessage.startsWith(prefix))
        return std::nullopt;
    return errorMessage.mid(prefix.size());
}

} // namespace tarvo::printing
