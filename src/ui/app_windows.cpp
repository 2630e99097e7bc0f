/*
 * Gives data windows, panels and wizards their dialogs and stored print settings, and runs the
 * list commands of panels and wizards. Sorting and filtering go from the window to its
 * GridListing, which checks the permission, asks through a dialog if an argument is missing,
 * changes the grid and then refreshes the window. A window must hand its grid to the listing
 * first; without one these commands report an error. Export and printing copy the grid's current
 * rows into a list of their own. Print settings are read in getSettings and stored again in
 * setSettings.
 */
#include "ui/app_windows.h"

#include "core/delimitedtext.h"
#include "core/error.h"
#include "printing/print_engine.h"
#include "ui/app_identity.h"
#include "ui/boxes.h"
#include "ui/pictures.h"
#include "ui/small_dialogs.h"

#include <QClipboard>
#include <QGuiApplication>

namespace tarvo::ui {
namespace {

const QString printSettingsOption = QStringLiteral("PrintSettings");

/// The window's string applied over the default printer and kept without its page choice; a string that cannot be
/// applied, as when its printer was removed, keeps nothing, so that the stored one stays.
void keepPrintSettings(const QsForm& window, const printing::SettingsLayout& layout, const QString& settings)
{
    printing::QsPrint print(layout);
    if (const std::optional<QString> kept = print.settingsToKeep(settings))
        window.setOption(printSettingsOption, *kept);
}

/// The list as the grid shows it: its rows in their order and filter, its columns under their field names.
class ShownRows : public RowSource {
public:
    explicit ShownRows(const QsGrid& grid, int role = Qt::EditRole)
        : grid_(grid)
        , role_(role)
    {
        // Only the part after the first dot is kept: "a.nazwa" gives "nazwa", while "nazwa" stays
        // whole.
        for (const GridColumn& column : grid.columns()) {
            const qsizetype stop = column.field.indexOf(u'.');
            names_.append(stop < 0 ? column.field : column.field.mid(stop + 1));
        }
    }

    QStringList fieldNames() const override { return names_; }
    // A grid without a model counts as empty, so loops bounded by this count never reach value(),
    // which needs the model.
    qsizetype rowCount() const override { return grid_.model() ? grid_.model()->rowCount() : 0; }
    QVariant value(qsizetype row, qsizetype field) const override
    {
        // The field number is used directly as the model's column, so the grid's columns and the
        // model's must stand in the same order.
        return grid_.model()->index(int(row), int(field)).data(role_);
    }

private:
    // Only a reference: the grid must outlive this object, which is why the panels copy the values
    // out before they return.
    const QsGrid& grid_;
    int role_;
    QStringList names_;
};

} // namespace

bool GridListing::sort(const QString& givenColumn, const QString& givenOrder)
{
    if (!window_.canSort())
        return false;
    if (!grid_) {
        window_.errorBox(QStringLiteral("Wystąpił błąd podczas sortowania."), {},
            QStringLiteral("Sort(): CursorAdapter nie znaleziony."));
        return false;
    }
    QString column = givenColumn;
    QString order = givenOrder;
    if (column.isEmpty()) {
        DlgSort dialog(&window_);
        bool chosen = false;
        // If the dialog fails part-way, chosen is still false, and the sort ends without touching
        // the grid.
        const bool shown = reportFailure(&window_, QStringLiteral("Wystąpił błąd podczas sortowania."), [&] {
            dialog.setColumnList(grid_->columnList(false));
            if (!sortColumn_.isEmpty()) {
                dialog.setColumnName(sortColumn_);
                // The dialog counts 1 as ascending and 2 as descending; on the way back anything
                // but 1 is read as "Desc".
                dialog.setSortOrder(sortOrder_ == u"Desc" ? 2 : 1);
            }
            dialog.showModal();
            chosen = dialog.confirmed() && !dialog.closedByBox() && !dialog.columnName().isEmpty();
        });
        if (!shown || !chosen)
            return false;
        column = dialog.columnName();
        order = dialog.sortOrder() == 1 ? QStringLiteral("Asc") : QStringLiteral("Desc");
    } else if (order.isEmpty()) {
        // After "nazwa" was sorted "Asc", a call with "NAZWA" and no order gives "Desc", and the
        // next one "Asc" again. Before the first sort the remembered column is empty, so nothing
        // matches and the order is "Asc".
        const bool same = column.compare(sortColumn_, Qt::CaseInsensitive) == 0;
        order = same && sortOrder_ == u"Asc" ? QStringLiteral("Desc") : QStringLiteral("Asc");
    }
    const bool sorted = reportFailure(&window_, QStringLiteral("Wystąpił błąd podczas sortowania."), [&] {
        // The grid sorts first: if it throws, the remembered column and order still describe the
        // last sort that succeeded.
        grid_->sortRows(column, order);
        sortColumn_ = column;
        sortOrder_ = order;
    });
    window_.refresh();
    return sorted;
}

void GridListing::showTitle()
{
    // The label is optional; a Wiz sets none in its constructor.
    if (title_)
        title_->setText(
            filterText_.isEmpty() ? window_.windowTitle() : window_.windowTitle() + QStringLiteral(" (filtr)"));
}

bool GridListing::filter(const QString& givenText, const QString& givenColumn)
{
    if (!window_.canFilter())
        return false;
    if (!grid_) {
        window_.errorBox(QStringLiteral("Wystąpił błąd podczas filtrowania."), {},
            QStringLiteral("Filter(): CursorAdapter nie znaleziony."));
        return false;
    }
    QString text = givenText;
    QString column = givenColumn;
    if (text.isEmpty()) {
        DlgFindAll dialog(&window_);
        const bool shown = reportFailure(&window_, QStringLiteral("Wystąpił błąd podczas uruchamiania okienka."), [&] {
            dialog.setSearchText(filterText_);
            dialog.showModal();
        });
        if (!shown || dialog.outcome() == DlgFindAll::Outcome::Closed)
            return false;
        // Any outcome other than Closed and Find leaves the text empty, and the empty text then
        // lifts the filter on the same path below.
        if (dialog.outcome() == DlgFindAll::Outcome::Find) {
            text = dialog.searchText();
            // Only trailing spaces go: " abc  " becomes " abc", and a text of nothing but spaces
            // becomes empty and so clears the filter.
            while (text.endsWith(u' '))
                text.chop(1);
        }
        // The text did not come from the caller, so the caller's column is not remembered with it.
        column.clear();
    }
    const bool applied = reportFailure(&window_, QStringLiteral("Wystąpił błąd podczas wyszukiwania."), [&] {
        grid_->filter(text, QString(), 0);
        // Set after the grid accepted the filter and before the summary and the title, since
        // showTitle reads it to decide on the suffix.
        filterText_ = text;
        filterColumn_ = column;
        if (dataSummary)
            dataSummary();
        showTitle();
        grid_->setFocus();
    });
    window_.refresh();
    return applied;
}

bool GridListing::filterClear()
{
    if (!window_.canFilter())
        return false;
    // The missing grid is thrown inside the guarded block, so it is reported under the same title
    // as any other failure here.
    const bool cleared = reportFailure(&window_, QStringLiteral("Wystąpił błąd podczas usuwania filtrowania."), [&] {
        if (!grid_)
            throw Error(QStringLiteral("Filter(): CursorAdapter nie znaleziony."));
        grid_->filter(QString());
        filterText_.clear();
        filterColumn_.clear();
        if (dataSummary)
            dataSummary();
        showTitle();
        grid_->setFocus();
    });
    window_.refresh();
    return cleared;
}

Frm::Frm(const QString& name, QWidget* parent)
    : QsForm(name, parent)
{
}

void Frm::messageBox(const QString& message, const QString& description)
{
    // The ui:: prefix is needed in these overrides: the bare name would find the member itself,
    // which takes no parent.
    ui::messageBox(this, message, description);
}

bool Frm::questionBox(const QString& question, const QString& description)
{
    return ui::questionBox(this, question, description);
}

ErrorAction Frm::errorBox(const QString& title, const QString& description, const QString& details)
{
    return ui::errorBox(this, title, description, details);
}

void Frm::getSettings()
{
    QsForm::getSettings();
    printSettings_ = getOption(printSettingsOption);
}

void Frm::setSettings()
{
    // The base stores its own settings first; the print string is then written only if it could be
    // applied.
    QsForm::setSettings();
    keepPrintSettings(*this, printing::SettingsLayout::dataWindow(), printSettings_);
}

Pan::Pan(const QString& name, QWidget* parent)
    : QsForm(name, parent)
    , listing_(*this)
    , title_(new LblTitle)
    , summary_(new QLabel)
{
    // A panel lives inside the main window and fills it.
    setWindowFlags(Qt::Widget);
    setExportFlag(true);
    auto* bar = new QStatusBar(this);
    // An empty label with stretch 1 takes the spare width and pushes the counts to the right edge.
    bar->addWidget(new QLabel(bar), 1);
    bar->addWidget(summary_);
    setStatusBar(bar);
    listing_.setTitle(title_);
    // The call goes through the virtual method, so a derived panel's override runs after each
    // filter change.
    listing_.dataSummary = [this] { dataSummary(); };
    // A caption changed while a filter holds must keep its suffix, so the label is rebuilt here by
    // the same rule as in showTitle.
    connect(this, &QWidget::windowTitleChanged, this, [this] {
        title_->setText(listing_.filterText().isEmpty() ? windowTitle() : windowTitle() + QStringLiteral(" (filtr)"));
    });
}

void Pan::messageBox(const QString& message, const QString& description)
{
    ui::messageBox(this, message, description);
}

bool Pan::questionBox(const QString& question, const QString& description)
{
    return ui::questionBox(this, question, description);
}

ErrorAction Pan::errorBox(const QString& title, const QString& description, const QString& details)
{
    return ui::errorBox(this, title, description, details);
}

void Pan::setSummary(const QString& text)
{
    summary_->setText(text);
}

void Pan::refresh()
{
    QsForm::refresh();
    // Climbs the parents to the nearest QsForm and stops there. Before the main window is
    // registered, or after it is gone, only the panel itself is refreshed.
    if (mainWindowExists())
        for (QWidget* widget = parentWidget(); widget; widget = widget->parentWidget())
            if (auto* main = qobject_cast<QsForm*>(widget)) {
                main->refresh();
                break;
            }
}

// Copies the values in the edit role, not as screen text, in the grid's present order and filter.
// The result owns its rows, so later changes to the grid do not reach it. Raises an error without
// a grid.
std::unique_ptr<RowSource> Pan::exportPrepareCursor()
{
    if (!listing_.grid())
        throw Error(QStringLiteral("Export(): CursorAdapter nie znaleziony."));
    auto shown = std::make_unique<RowList>(ShownRows(*listing_.grid()).fieldNames());
    const ShownRows rows(*listing_.grid());
    for (qsizetype row = 0; row < rows.rowCount(); ++row) {
        QVariantList values;
        for (qsizetype field = 0; field < rows.fieldNames().size(); ++field)
            values.append(rows.value(row, field));
        shown->append(values);
    }
    return shown;
}

std::unique_ptr<RowSource> Pan::shownList() const
{
    if (!listing_.grid())
        throw Error(QStringLiteral("Print(): CursorAdapter nie znaleziony."));
    // The display role gives the formatted text of each cell, where the export takes the edit
    // value.
    const ShownRows rows(*listing_.grid(), Qt::DisplayRole);
    auto shown = std::make_unique<RowList>(rows.fieldNames());
    for (qsizetype row = 0; row < rows.rowCount(); ++row) {
        QVariantList values;
        for (qsizetype field = 0; field < rows.fieldNames().size(); ++field)
            values.append(rows.value(row, field));
        shown->append(values);
    }
    return shown;
}

bool Pan::exportList(const QString& destination)
{
    if (!exportFlag())
        return false;
    // The rows are gathered before the clipboard or the file is touched, so an error raised here
    // leaves both as they were.
    const std::unique_ptr<RowSource> rows = exportPrepareCursor();
    QsTextExporter exporter;
    exporter.separator = QStringLiteral("TAB");
    // The clipboard takes the text itself: no file is left behind.
    if (destination.isEmpty())
        QGuiApplication::clipboard()->setText(exporter.exportToStr(*rows));
    else
        exporter.exportToFile(destination, *rows);
    refresh();
    return true;
}

void Pan::getSettings()
{
    // QsForm::getSettings is not called, unlike in Frm, so a panel reads just its print string
    // here and sets its colours.
    printSettings_ = getOption(printSettingsOption);
    // The panel, its titles and its large links share one background.
    QPalette shown = palette();
    shown.setColor(QPalette::Window, paneColour(shown));
    for (QWidget* widget : findChildren<QWidget*>())
        if (qobject_cast<LblTitle*>(widget) || qobject_cast<TskMain*>(widget))
            widget->setPalette(shown);
    // The title is created without a parent, so the search above finds it only once it has been
    // placed inside the panel.
    title_->setPalette(shown);
}

void Pan::setSettings()
{
    keepPrintSettings(*this, printing::SettingsLayout::dataWindow(), printSettings_);
}

// The listing has no grid until setGrid is called on it; a derived wizard must do so before
// sorting or filtering can work.
Wiz::Wiz(const QString& name, QWidget* parent)
    : QsWizard(name, parent)
    , listing_(*this)
{
}

void Wiz::messageBox(const QString& message, const QString& description)
{
    ui::messageBox(this, message, description);
}

bool Wiz::questionBox(const QString& question, const QString& description)
{
    return ui::questionBox(this, question, description);
}

ErrorAction Wiz::errorBox(const QString& title, const QString& description, const QString& details)
{
    return ui::errorBox(this, title, description, details);
}

void Wiz::getSettings()
{
    QsWizard::getSettings();
    printSettings_ = getOption(printSettingsOption);
}

void Wiz::setSettings()
{
    QsWizard::setSettings();
    // Wizards use the declaration layout, while Frm and Pan use that of data windows.
    keepPrintSettings(*this, printing::SettingsLayout::declarationWindow(), printSettings_);
}

TbrMain::TbrMain(QsForm& window)
    : QsToolbar(QStringLiteral("tbrMain"), nullptr)
{
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // One row per button, in toolbar order; a row with a null name becomes a separator. A new
    // button needs a panel name that the window's navigate accepts.
    const struct {
        const char* name;
        const char* caption;
        const char* picture;
        const char* panel;
    } buttons[] = {
        {"btnStart", "Start", "start", "panStart"},
        {nullptr, nullptr, nullptr, nullptr},
        {"btnDeklaracje", "Deklaracje", "declarations", "panDeklaracje"},
        {"btnFirmy", "Firmy", "companies", "panFirmy"},
        {"btnFormularze", "Formularze", "forms", "panFormularze"},
        {"btnWysylka", "Wysyłka", "sending", "panWysylka"},
    };
    for (const auto& button : buttons) {
        if (!button.name) {
            addSeparator();
            continue;
        }
        // The caption is decoded as UTF-8 because of letters such as "ł"; the other columns are
        // plain ASCII.
        QAction* action = addAction(picture(QString::fromLatin1(button.picture)), QString::fromUtf8(button.caption));
        action->setObjectName(QString::fromLatin1(button.name));
        const QString panel = QString::fromLatin1(button.panel);
        // The window is the connection's context, so the connection ends with it and the captured
        // reference is not used afterwards. The panel name is copied, as it lives for one turn of
        // the loop.
        connect(action, &QAction::triggered, &window, [&window, panel] { window.navigate(panel); });
    }
}

} // namespace tarvo::ui
