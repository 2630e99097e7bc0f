/*
 * Lists the supplied form types, narrowed by group and by whether archived versions show.
 * `dataRequery` reads the types, keeps the matching ones in `shown_` and builds the grid's cells
 * in `rows_` in the same order, so one row number addresses both and they must be replaced
 * together. `requery` wraps this with error reporting and holds the filters in `wer_` and
 * `grupa_`. The operations take the type and version from `shown_` at the current row and hand
 * them to the properties window or to a new declaration, or hand the group to the declarations
 * panel.
 */
#include "app/panels/panformularze.h"

#include "app/declaration/choice_dialogs.h"
#include "app/panels/dlgformnew.h"
#include "app/panels/list_models.h"
#include "app/panels/new_declaration.h"
#include "app/panels/pandeklaracje.h"
#include "app/panels/panel_menus.h"
#include "core/error.h"
#include "ui/combo_box.h"
#include "ui/grid_rows.h"
#include "ui/option_group.h"
#include "ui/simple_controls.h"
#include "ui/text_box.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace tarvo::app {
namespace {

QStandardItem* cell(const QString& text, const QString& sortKey = {})
{
    auto* item = new QStandardItem(text);
    item->setEditable(false);
    // Without a sort key the role stays unset. An invalid date has an empty ISO text, so its cell
    // ends up without one.
    if (!sortKey.isEmpty())
        item->setData(sortKey, ui::SortRole);
    return item;
}

} // namespace

PanFormularze::PanFormularze(const Workspace& workspace, QWidget* parent)
    : ListPanel(QStringLiteral("panFormularze"), workspace, parent)
    , cboGrupa_(new ui::QsComboBox(ui::QsComboBox::Style::DropDownList))
    , opgWer_(new ui::QsOptionGroup(Qt::Horizontal))
{
    setWindowTitle(QStringLiteral("Lista typów deklaracji"));
    title()->setText(QStringLiteral("Lista formularzy"));
    setHelpContextId(304);
    cboGrupa_->setObjectName(QStringLiteral("cboGrupa"));
    // The groups are entered once, here, because `formGroups()` does not depend on what the list
    // reads; `PanFirmy` has to rebuild its groups after each read.
    groups_.appendRow({new QStandardItem(QStringLiteral("(wszystkie)")), new QStandardItem(QStringLiteral("*"))});
    for (const QString& group : formGroups())
        groups_.appendRow({new QStandardItem(group), new QStandardItem(group)});
    cboGrupa_->setModel(&groups_);
    cboGrupa_->setBoundColumn(1);
    cboGrupa_->setMinimumContentsLength(18);
    opgWer_->setObjectName(QStringLiteral("opgWer"));
    opgWer_->addOption(QStringLiteral("Wszystkie"), 1);
    opgWer_->addOption(QStringLiteral("Tylko bieżące"), 2);
    addFilter(ui::QsLabel::forControl(QStringLiteral("&Grupa formularzy:"), cboGrupa_), {cboGrupa_});
    addFilter(ui::QsLabel::forControl(QStringLiteral("Wersje:"), opgWer_), {opgWer_});
    // Each filter's handler passes its own new value with the stored value of the other, so
    // changing one keeps the other.
    connect(cboGrupa_, &QComboBox::activated, this, [this] {
        if (!filling_)
            requery(wer_, cboGrupa_->value().toString());
    });
    connect(opgWer_, &ui::QsOptionGroup::valueChanged, this, [this](int wer) {
        // The options are 1 and 2, so 0 names neither and must not start a read.
        if (!filling_ && wer != 0)
            requery(wer, grupa_);
    });

    setList(&rows_,
        {{QStringLiteral("colFormularz"), QStringLiteral("curTypy.typ"), 4},
            {QStringLiteral("colOpis"), QStringLiteral("curTypy.opis"), 12},
            {QStringLiteral("colOkresOd"), QStringLiteral("curTypy.okresod"), 3},
            {QStringLiteral("colOkresDo"), QStringLiteral("curTypy.okresdo"), 3},
            {QStringLiteral("colWysylka"), QStringLiteral("curTypy.wysylka"), 3}});
    grid()->setShortcutMenuName(QStringLiteral("scmFormularze"));
    registerPanelMenus();
    addTaskPane(QStringLiteral(" Wybierz zadanie"));
    addTask("tskWlasciwosci", QStringLiteral("Wyświetl informacje o wybranym formularzu"), "properties",
        [this] { editProperties(); });
    addTask("tskDodaj", QStringLiteral("Utwórz nową deklarację wybranego typu"), "declarations", [this] { addForm(); });
    addTaskPane(QStringLiteral("Przejdź do"));
    addTask("tskDeklaracje", QStringLiteral("Lista deklaracji wybranego typu"), "declarations",
        [this] { navigate(QStringLiteral("panDeklaracje")); });
}

void PanFormularze::dataRequery(int wer, const QString& grupa)
{
    std::vector<store::FormType> all;
    try {
        all = workspace_.supplied.formTypes();
    } catch (const Error& error) {
        throw Error("DataRequery(): Błąd podczas CursorRefresh(): " + error.message());
    }
    const int row = currentRow();
    // The row is remembered by type and version before `shown_` is replaced. The line break keeps
    // the two parts apart: "A" with "1B" and "A1" with "B" would otherwise give the same text.
    const QString was = row >= 0 ? shown_[size_t(row)].typ + u'\n' + shown_[size_t(row)].wer : QString();
    std::vector<store::FormType> found;
    // Value 2 drops the archived versions; with 1 they stay. So a group with three versions of a
    // form, two of them archived, shows one row under 2 and three under 1. Matching types are
    // moved out of `all`, which is not used afterwards.
    for (store::FormType& type : all)
        if ((grupa == u"*" || type.grupa.trimmed() == grupa.trimmed()) && (wer != 2 || !type.arch))
            found.push_back(std::move(type));
    // Versions are compared as text, so "10" comes before "2". Types equal in both fields keep the
    // order in which they were supplied.
    std::stable_sort(found.begin(), found.end(), [](const store::FormType& a, const store::FormType& b) {
        return std::tie(a.typ, a.wer) < std::tie(b.typ, b.wer);
    });
    shown_ = std::move(found);
    // `clear()` removes the header labels along with the rows, so they have to be set again each
    // time.
    rows_.clear();
    rows_.setHorizontalHeaderLabels({QStringLiteral("Formularz"), QStringLiteral("Opis"), QStringLiteral("Okres od"),
        QStringLiteral("Okres do"), QStringLiteral("e-Deklaracje")});
    int current = -1;
    for (const store::FormType& type : shown_) {
        // The row count before the append is the number the new row will get. With no former row
        // `was` is empty and matches nothing, since the compared text holds at least the line
        // break; `current` then stays -1.
        if (type.typ + u'\n' + type.wer == was)
            current = rows_.rowCount();
        // Padding both parts to ten characters makes the joined key sort by type first and version
        // second: type "AB" with version "3" gives "AB", eight spaces, "3" and nine spaces. The
        // dates sort by their ISO text, in which alphabetical order is also date order.
        rows_.appendRow({cell(formText(type.typ, type.wer), type.typ.leftJustified(10) + type.wer.leftJustified(10)),
            cell(type.opis), cell(ui::polishDate(type.okresod), type.okresod.toString(Qt::ISODate)),
            cell(ui::polishDate(type.okresdo), type.okresdo.toString(Qt::ISODate)),
            cell(type.mf ? QStringLiteral("tak") : QString())});
    }
    setCurrentRow(current);
}

void PanFormularze::requery(int wer, const QString& grupa)
{
    // A failed read keeps the former filters.
    reported(*this, QStringLiteral("Nie można odczytać danych."), [&] {
        dataRequery(wer, grupa);
        wer_ = wer;
        grupa_ = grupa;
    });
    // Runs after success and failure alike, so after a failed read the controls go back to the
    // filters still in force. The flag stops their signals from calling `requery` again from
    // within itself.
    filling_ = true;
    cboGrupa_->setValue(grupa_);
    opgWer_->setValue(wer_);
    filling_ = false;
    grid()->setFocus();
    refresh();
}

FrmFormType* PanFormularze::editProperties()
{
    const int row = currentRow();
    FrmFormType* window = nullptr;
    const bool opened = reported(*this, QStringLiteral("Wystąpił błąd podczas edycji właściwości formularza."),
        [&] { window = ui::QsForm::create<FrmFormType>(workspace_); });
    if (!opened)
        return nullptr;
    // With no current row the window is still opened, with an empty type and version; whether it
    // can show anything is its own answer, and on false it is released.
    const bool shown = row >= 0 ? window->requery(shown_[size_t(row)].typ, shown_[size_t(row)].wer)
                                : window->requery(QString(), QString());
    if (!shown) {
        window->release();
        return nullptr;
    }
    return window;
}

bool PanFormularze::addForm()
{
    const int row = currentRow();
    if (row < 0)
        return false;
    const QString typ = shown_[size_t(row)].typ;
    const QString wer = shown_[size_t(row)].wer;
    // The company is chosen first and the declaration opened second, each with its own handler, so
    // the message names the step that failed.
    int firid = 0;
    try {
        // Read at each request, so that a company registered meanwhile is offered too.
        DlgFormFirma dialog(workspace_.store.companies({}), this);
        dialog.setFrtFirma(0);
        dialog.showModal();
        // Closing the dialog by its box counts as cancelling, even if it reports itself confirmed.
        if (!dialog.confirmed() || dialog.closedByBox())
            return false;
        firid = dialog.frtFirma();
    } catch (const Error& error) {
        errorBox(QStringLiteral("Wystąpił błąd podczas wyboru formularza."), {}, error.message());
        return false;
    }
    try {
        return openNewDeclaration(*this, workspace_, typ, wer, firid, false) != nullptr;
    } catch (const Error& error) {
        errorBox(QStringLiteral("Wystąpił błąd podczas tworzenia nowego formularza."), {}, error.message());
        return false;
    }
}

void PanFormularze::navigate(const QString& target)
{
    const int row = currentRow();
    if (target != u"panDeklaracje" || row < 0 || !showPanel)
        return;
    // What is passed on is the group of the current type, so the declarations list shows the whole
    // group. The company is given as none and the period is left out, so both keep their current
    // filters there.
    const QString grupa = shown_[size_t(row)].grupa.trimmed();
    reported(*this, QStringLiteral("Nie można wyświetlić listy deklaracji."), [&] {
        if (auto* panel = qobject_cast<PanDeklaracje*>(showPanel(target)))
            panel->requery(std::nullopt, grupa);
    });
}

bool PanFormularze::listKey(int key)
{
    // Enter is the one key handled; the list has no operation here for Ins or Del, because its
    // types are supplied and not entered by the user.
    if (key != Qt::Key_Return)
        return false;
    editProperties();
    return true;
}

std::unique_ptr<RowSource> PanFormularze::exportPrepareCursor()
{
    auto rows = std::make_unique<RowList>(QStringList{QStringLiteral("formularz"), QStringLiteral("opis"),
        QStringLiteral("okres_od"), QStringLiteral("okres_do"), QStringLiteral("WYSYŁKA_ELEKTRONICZNA")});
    // The export differs from the grid: dates go out as date values, an invalid one as an empty
    // value, and a type without electronic sending gets "nie" where the grid leaves the cell
    // blank.
    for (const store::FormType& type : shown_)
        rows->append({formText(type.typ, type.wer).leftJustified(25), type.opis,
            type.okresod.isValid() ? QVariant(type.okresod) : QVariant(),
            type.okresdo.isValid() ? QVariant(type.okresdo) : QVariant(),
            type.mf ? QStringLiteral("tak") : QStringLiteral("nie")});
    return rows;
}

void PanFormularze::print()
{
    printList(*this, QStringLiteral("rptFormularze"), QStringLiteral("Lista formularzy"));
}

} // namespace tarvo::app
