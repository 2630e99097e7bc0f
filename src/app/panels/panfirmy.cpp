/*
 * Lists the companies of one group and runs the operations on the current one. Reading goes
 * through `dataRequery`, which fills `rows_` and `groupNames_` from the store; `requery` wraps it
 * with error reporting and keeps `grupa_`, the group in force, while `rebuildGroups` turns the
 * names into the filter's entries. Operations take their company from `currentFirid`, where 0
 * means there is none. Company windows are opened here, released again if they cannot start, and
 * otherwise bound to the panel, whose `changed` re-reads the list.
 */
#include "app/panels/panfirmy.h"

#include "app/panels/dlgformnew.h"
#include "app/panels/frmfirma.h"
#include "app/panels/new_declaration.h"
#include "app/panels/pandeklaracje.h"
#include "app/panels/panel_menus.h"
#include "core/error.h"
#include "declaration/recogniser/qsformfactory.h"
#include "declaration/recogniser/storetables.h"
#include "ui/combo_box.h"
#include "ui/file_dialog.h"
#include "ui/simple_controls.h"

#include <QFileInfo>
#include <QKeyEvent>

namespace tarvo::app {
namespace {

const QString parametersOption = QStringLiteral("Parameters");
// Heads both messages of `addFile`: the one for a missing file and the one for a file that cannot
// be used.
const QString readFileFailure = QStringLiteral("Wystąpił błąd podczas wczytywania pliku.");

} // namespace

PanFirmy::PanFirmy(const Workspace& workspace, QWidget* parent)
    : ListPanel(QStringLiteral("panFirmy"), workspace, parent)
    , rows_(workspace.store)
    , cboGrupa_(new ui::QsComboBox(ui::QsComboBox::Style::DropDownList))
{
    setWindowTitle(QStringLiteral("Lista firm"));
    title()->setText(QStringLiteral("Lista firm i osób"));
    setHelpContextId(302);
    cboGrupa_->setObjectName(QStringLiteral("cboGrupa"));
    cboGrupa_->setModel(&groups_);
    cboGrupa_->setBoundColumn(1);
    cboGrupa_->setMinimumContentsLength(16);
    addFilter(ui::QsLabel::forControl(QStringLiteral("&Grupa:"), cboGrupa_), {cboGrupa_});
    // `activated` also comes when the user picks the entry already shown, so the comparison with
    // `grupa_` saves a needless re-read.
    connect(cboGrupa_, &QComboBox::activated, this, [this] {
        if (!filling_ && cboGrupa_->value().toString() != grupa_)
            requery(cboGrupa_->value().toString());
    });

    setList(&rows_,
        {{QStringLiteral("colFirma"), QStringLiteral("curFirmy.firma"), 2},
            {QStringLiteral("colNazwa"), QStringLiteral("curFirmy.nazwa"), 4},
            {QStringLiteral("colNIP"), QStringLiteral("curFirmy.nip"), 2},
            {QStringLiteral("colMiasto"), QStringLiteral("curFirmy.miasto"), 2}});
    grid()->setCanSearch(true);
    grid()->setShortcutMenuName(QStringLiteral("scmFirmy"));
    registerPanelMenus();

    addTaskPane(QStringLiteral(" Wybierz zadanie"));
    addTask("tskNowy", QStringLiteral("Zarejestruj nową firmę"), "companies", [this] { addCompany(); });
    addTask("tskPopraw", QStringLiteral("Pokaż informacje o wybranej firmie"), "properties", [this] { editCompany(); });
    addTask("tskUsuń", QStringLiteral("Usuń firmę"), "delete", [this] { deleteCompany(); });
    addTask("tskImport", QStringLiteral("Wczytaj nową firmę z pliku"), "copy", [this] { addFile(); });
    addTask("tskAddForm", QStringLiteral("Utwórz nową deklarację dla wybranej firmy"), "declarations",
        [this] { addForm(); });
    addTaskPane(QStringLiteral(" Przejdź do"));
    addTask("tskDeklaracje", QStringLiteral("Lista deklaracji wybranej firmy"), "declarations",
        [this] { navigate(QStringLiteral("panDeklaracje")); });
    // Nothing has been read yet, so this gives the box just its two fixed entries; the group names
    // join them after the first successful `requery`.
    rebuildGroups();
}

int PanFirmy::currentFirid() const
{
    // The row indexes `rows_` directly, so it must be a row of the source list and not a position
    // in the sorted or filtered grid.
    const int row = currentRow();
    return row < 0 ? 0 : rows_.rows()[size_t(row)].firid;
}

void PanFirmy::dataRequery(const QString& grupa)
{
    store::CompanyQuery query;
    // The key "*" adds no condition. A name is matched as a prefix, so "Biuro" also finds the
    // companies of a group "Biuro 2", while "-" asks for an exactly empty group.
    if (grupa == u"-")
        query.texts.append({store::CompanyColumn::grupa, store::TextTest::equals, QString()});
    else if (grupa != u"*")
        query.texts.append({store::CompanyColumn::grupa, store::TextTest::beginsWith, grupa.trimmed()});
    query.order = {{store::CompanyColumn::firma}, {store::CompanyColumn::nazwa}};
    // Taken before the rows are replaced, since afterwards the same row number may stand for
    // another company.
    const int current = currentFirid();
    std::vector<store::CompanyListRow> found;
    QStringList names;
    // Both reads go into locals, so an error in either leaves the shown rows and group names as
    // they were.
    try {
        found = workspace_.store.companies(query);
        names = workspace_.store.companyGroups();
    } catch (const Error& error) {
        throw Error("DataRequery(): Błąd podczas CursorRefresh(): " + error.message());
    }
    // The text filter outlives the re-read.
    const QString filter = listing().filterText();
    rows_.setRows(std::move(found));
    groupNames_ = names;
    if (!filter.isEmpty())
        grid()->filter(filter);
    // The company is found again by its key, after the text filter is back in place, because its
    // row can differ in the new list.
    setCurrentRow(rows_.rowOf(current));
}

void PanFirmy::requery(const QString& given)
{
    const QString grupa = given.isEmpty() ? grupa_ : given;
    // `grupa_` changes only after the read has succeeded. If it fails, the old key stays and
    // setting the box below takes it back from the group the user had picked.
    if (reported(*this, QStringLiteral("Nie można odczytać danych."), [&] {
            dataRequery(grupa);
            grupa_ = grupa;
        }))
        rebuildGroups();
    cboGrupa_->setValue(grupa_);
    grid()->setFocus();
    refresh();
}

void PanFirmy::rebuildGroups()
{
    // While the entries are replaced, the flag keeps the box's handler from taking a change of
    // value for the user's choice and starting another read.
    filling_ = true;
    groups_.clear();
    groups_.appendRow({new QStandardItem(QStringLiteral("(wszystkie)")), new QStandardItem(QStringLiteral("*"))});
    groups_.appendRow({new QStandardItem(QStringLiteral("(bez grupy)")), new QStandardItem(QStringLiteral("-"))});
    // Each entry pairs the shown text with the key in column 1, the bound column. Blank names are
    // skipped because "(bez grupy)" already stands for them.
    for (const QString& name : groupNames_)
        if (!name.trimmed().isEmpty())
            groups_.appendRow({new QStandardItem(name.trimmed()), new QStandardItem(name.trimmed())});
    cboGrupa_->setValue(grupa_);
    filling_ = false;
}

FrmFirma* PanFirmy::openCompany()
{
    return ui::QsForm::create<FrmFirma>(workspace_);
}

FrmFirma* PanFirmy::addCompany()
{
    FrmFirma* window = nullptr;
    const bool opened = reported(*this, QStringLiteral("Wystąpił błąd podczas dodawania firmy."), [&] {
        window = openCompany();
        // A refusal by the window is turned into an error with no text of its own, so that it
        // takes the same reporting path as a failure to open.
        if (!window->addCompany())
            throw Error(QString());
    });
    if (!opened) {
        // The window is still null if creating it was what failed, so there may be nothing to
        // release.
        if (window)
            window->release();
        return nullptr;
    }
    ui::bindChanges(*window, *this);
    return window;
}

FrmFirma* PanFirmy::editCompany()
{
    const int firid = currentFirid();
    if (firid == 0)
        return nullptr;
    FrmFirma* window = nullptr;
    try {
        window = openCompany();
    } catch (const Error& error) {
        errorBox(QStringLiteral("Wystąpił błąd podczas edycji firmy."), {}, error.message());
        return nullptr;
    }
    // Here a false result closes the window without a message from the panel, unlike in
    // `addCompany`, where a refusal is reported.
    if (!window->edit(firid)) {
        window->release();
        return nullptr;
    }
    ui::bindChanges(*window, *this);
    return window;
}

bool PanFirmy::deleteCompany()
{
    const int firid = currentFirid();
    if (firid == 0)
        return false;
    if (!questionBox(QStringLiteral("Chcesz usunąć tą firmę?")))
        return false;
    // This text serves as a marker: the handler below compares the error's message with it to tell
    // a refusal from a real failure, and then shows a different wording. Changing one use without
    // the other would turn the refusal into an error box.
    const QString refused = QStringLiteral("Ta firma posiada wypełnione deklaracje - nie można jej usunąć!");
    try {
        store::DeclarationQuery query;
        // The query is limited to this company and has no group or period filter, so a declaration
        // outside the filters of the declarations panel also blocks the deletion.
        query.company = store::CompanyScope::of(firid);
        bool hasDeclarations = false;
        try {
            hasDeclarations = !workspace_.store.declarations(query).empty();
        } catch (const Error& error) {
            // Adds the step that failed and passes the error on to the outer handler, which shows
            // it in the error box.
            throw Error("DataDelete(): Błąd podczas sprawdzania deklaracji." + error.message());
        }
        if (hasDeclarations)
            throw Error(refused);
        // The company goes only as it was read; one changed meanwhile is refused by the store.
        workspace_.store.deleteCompany(workspace_.store.company(firid));
    } catch (const Error& error) {
        if (error.message() == refused)
            messageBox(QStringLiteral("Nie można usunąć tej firmy."),
                QStringLiteral("Tej firmy nie można usunąć, ponieważ posiada wypełnione deklaracje."));
        else
            errorBox(QStringLiteral("Wystąpił błąd podczas usuwania firmy."), {}, error.message());
        refresh();
        return false;
    }
    // The company is already deleted at this point, so a failed re-read is reported but the method
    // still returns true. The groups are rebuilt because the deleted company may have been the
    // last of its group.
    reported(*this, QStringLiteral("Nie można odczytać danych."), [&] { dataRequery(grupa_); });
    rebuildGroups();
    refresh();
    return true;
}

FrmFirma* PanFirmy::addFile(const QString& given)
{
    QString path = given;
    if (path.isEmpty()) {
        path = ui::chooseFile(this, {.mode = ui::FileChoice::Mode::openFile, .filters = ui::xmlFileFilters()});
        if (path.isEmpty())
            return nullptr;
    }
    // Checked for a given path as well as a chosen one; a directory is turned down too.
    if (!QFileInfo(path).isFile()) {
        messageBox(readFileFailure, QStringLiteral("Nie można odnaleźć pliku: ") + path);
        return nullptr;
    }
    FrmFirma* window = nullptr;
    try {
        // The two tables are declared before the factory built on them, so they outlive it.
        declaration::SuppliedFormTypes frt(workspace_.supplied);
        declaration::SuppliedSchemas sch(workspace_.supplied);
        declaration::QsFormFactory factory(frt, sch);
        // The file is read and the company data drawn from it before a window opens, so an
        // unreadable file leads to a message and no window.
        factory.loadFile(path);
        const QString firInfo = factory.genFirInfo();
        window = openCompany();
        // A false result here or from `importXml` closes the window with no message from the
        // panel; only a raised error reaches the handler below.
        if (!window->addCompany()) {
            window->release();
            return nullptr;
        }
        ui::bindChanges(*window, *this);
        if (!window->importXml(firInfo)) {
            window->release();
            return nullptr;
        }
    } catch (const Error& error) {
        // The recogniser's errors say what is wrong with the file in words of their own.
        messageBox(readFileFailure, error.message());
        if (window)
            window->release();
        return nullptr;
    }
    return window;
}

bool PanFirmy::addForm()
{
    const int firid = currentFirid();
    if (firid == 0)
        return false;
    std::vector<CompanyChoice> companies;
    // The choices follow the grid, in its order and with just the rows its filter lets through.
    // Each position is mapped back to the source: if the grid's first row is source row 7,
    // `rows_.rows()[7]` is the company taken.
    for (int shown = 0; shown < grid()->model()->rowCount(); ++shown) {
        const int row = grid()->rows()->mapToSource(grid()->model()->index(shown, 0)).row();
        companies.push_back({rows_.rows()[size_t(row)].firid, rows_.rows()[size_t(row)].firma});
    }
    return newDeclaration(*this, workspace_, {}, firid, companies, false);
}

void PanFirmy::navigate(const QString& target)
{
    const int firid = currentFirid();
    if (target != u"panDeklaracje" || firid == 0 || !showPanel)
        return;
    reported(*this, QStringLiteral("Nie można wyświetlić listy deklaracji."), [&] {
        // The company key goes over as text, so company 12 becomes "12". The empty group and
        // period are values not given, so the declarations panel keeps its current ones.
        if (auto* panel = qobject_cast<PanDeklaracje*>(showPanel(target)))
            panel->requery(QString::number(firid), {}, {});
    });
}

void PanFirmy::changed(const QString& mode, qint64 key)
{
    dataRequery(grupa_);
    rebuildGroups();
    // A new company becomes the current row. For any other mode `dataRequery` has already put the
    // former company back as current.
    if (mode == u"ADD")
        setCurrentRow(rows_.rowOf(int(key)));
    grid()->setFocus();
    refresh();
}

bool PanFirmy::listKey(int key)
{
    // True tells the caller that the key was handled here; false leaves it to the default
    // handling.
    switch (key) {
    case Qt::Key_Insert:
        addCompany();
        return true;
    case Qt::Key_Return:
        editCompany();
        return true;
    case Qt::Key_Delete:
        deleteCompany();
        return true;
    default:
        return false;
    }
}

void PanFirmy::getSettings()
{
    ListPanel::getSettings();
    const QString stored = getOption(parametersOption);
    // Just the part before the first comma is the group key, so "Biuro,1" gives "Biuro". With
    // nothing stored, the key stays as it was, at first "*".
    if (!stored.isEmpty())
        grupa_ = stored.section(u',', 0, 0);
}

void PanFirmy::setSettings()
{
    ListPanel::setSettings();
    QString grupa = grupa_;
    // Trailing spaces alone are cut, so "Biuro  " is stored as "Biuro"; spaces at the front stay.
    while (grupa.endsWith(u' '))
        grupa.chop(1);
    setOption(parametersOption, grupa);
}

std::unique_ptr<RowSource> PanFirmy::exportPrepareCursor()
{
    auto rows = std::make_unique<RowList>(QStringList{
        QStringLiteral("firma"), QStringLiteral("nazwa"), QStringLiteral("nip"), QStringLiteral("MIEJSCOWOŚĆ")});
    // Walks `rows_` itself in the order it was read, not the grid's rows as `addForm` does.
    for (int row = 0; row < int(rows_.rows().size()); ++row) {
        const auto [nip, town] = rows_.nipAndTown(row);
        rows->append({rows_.rows()[size_t(row)].firma.trimmed(), rows_.rows()[size_t(row)].nazwa.trimmed(), nip, town});
    }
    return rows;
}

void PanFirmy::print()
{
    printList(*this, QStringLiteral("rptFirmy"), QStringLiteral("Lista firm"));
}

} // namespace tarvo::app
