// The run list keeps its rows beside a plain item model; the grid's proxy gives the order and the filter.
#include "app/efiling/run_list.h"

#include <QKeyEvent>

namespace tarvo::app {

// Joins three fields of the declaration with what the run recorded about it. The values go in by
// position, so their order must stay that of the members of efiling::RunRow.
efiling::RunRow RunListRow::reportRow() const
{
    return {declaration.typ, declaration.wer, declaration.opis, mfstatus, mfstatinfo, refid, log};
}

QString formCaption(const QString& typ, const QString& wer)
{
    return typ.trimmed() + QStringLiteral(" (") + wer.trimmed() + u')';
}

RunList::RunList(ui::QsGrid& grid, QObject* parent)
    : QObject(parent)
    , grid_(grid)
{
    // The labels stand in the order in which setRows appends its items. Column 0 holds the choice,
    // and showChoice writes to it by that number.
    model_.setHorizontalHeaderLabels(
        {QStringLiteral("Wybór"), QStringLiteral("Firma"), QStringLiteral("Formularz"), QStringLiteral("Opis")});
    grid_.setAutoResizeColumns(true);
    grid_.setRows(&model_,
        {{QStringLiteral("colWybor"), QStringLiteral("curWysylka.selected"), 1},
            {QStringLiteral("colFirma"), QStringLiteral("curWysylka.firma"), 3},
            {QStringLiteral("colFormularz"), QStringLiteral("curWysylka.formularz"), 2},
            {QStringLiteral("colOpis"), QStringLiteral("curWysylka.opis"), 4}});
    grid_.setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_.setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_.setSelectionMode(QAbstractItemView::SingleSelection);
    // The filter lets eventFilter see a key before the grid acts on it.
    grid_.installEventFilter(this);
    // The mouse press has already made the clicked row current, so selectChange works on the
    // current row and needs no index.
    connect(&grid_, &QAbstractItemView::clicked, this, [this](const QModelIndex&) { selectChange(); });
}

void RunList::setRows(const std::vector<store::DeclarationListRow>& rows)
{
    // Entry n of rows_ belongs to row n of model_. Both are emptied and filled together, and
    // sorting happens in the proxy alone, so one number serves for both.
    rows_.clear();
    model_.removeRows(0, model_.rowCount());
    for (const store::DeclarationListRow& declaration : rows) {
        // The other members take their defaults, so each declaration starts out chosen.
        rows_.push_back({declaration});
        auto* choice = new QStandardItem;
        choice->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        auto* form = new QStandardItem(formCaption(declaration.typ, declaration.wer));
        // Padding the form to ten characters makes the version start at the same place: "CIT-8"
        // and "21" give "CIT-8", five spaces, then "21". Forms are thus compared before versions.
        form->setData(declaration.typ.leftJustified(10) + declaration.wer, ui::SortRole);
        auto* opis = new QStandardItem(declaration.opis);
        opis->setData(declaration.opis.left(100), ui::SortRole);
        QList<QStandardItem*> items{choice, new QStandardItem(declaration.firma), form, opis};
        // Without Qt::ItemIsUserCheckable the view does not toggle the check box itself, so the
        // mark cannot drift from the selected flag in rows_.
        for (QStandardItem* item : items)
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        model_.appendRow(items);
        // Comes after both appends, because showChoice looks up the row in rows_ and in model_.
        showChoice(int(rows_.size()) - 1);
    }
    // Asks the grid's model and not model_, so the first row in the shown order becomes current,
    // if the filter leaves one.
    if (grid_.model() && grid_.model()->rowCount() > 0)
        grid_.setCurrentIndex(grid_.model()->index(0, 0));
    emit choiceChanged();
}

// Walks the proxy from top to bottom and maps each line back, so the numbers returned are indexes
// into rows_ and not positions on the screen.
QList<int> RunList::shownRows() const
{
    QList<int> shown;
    const ui::GridRows* proxy = grid_.rows();
    for (int row = 0; row < proxy->rowCount(); ++row)
        shown.append(proxy->mapToSource(proxy->index(row, 0)).row());
    return shown;
}

// A row that the filter hides keeps its selected flag but is left out here, and so out of the
// run's report.
QList<int> RunList::chosenRows() const
{
    QList<int> chosen;
    for (int row : shownRows())
        if (rows_[size_t(row)].selected)
            chosen.append(row);
    return chosen;
}

QList<efiling::RunRow> RunList::chosenReportRows() const
{
    QList<efiling::RunRow> chosen;
    for (int row : chosenRows())
        chosen.append(rows_[size_t(row)].reportRow());
    return chosen;
}

int RunList::current() const
{
    const QModelIndex index = grid_.currentIndex();
    return index.isValid() ? grid_.rows()->mapToSource(index).row() : -1;
}

// Brings column 0 into line with the selected flag, as check mark, sort key and text for screen
// readers. Where the grid is sorted by this column, the new sort key may move the row.
void RunList::showChoice(int row)
{
    RunListRow& shown = rows_[size_t(row)];
    QStandardItem* item = model_.item(row, 0);
    item->setData(shown.selected ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    item->setData(shown.selected ? 1 : 0, ui::SortRole);
    item->setData(shown.selected ? QStringLiteral("tak") : QStringLiteral("nie"), Qt::AccessibleTextRole);
}

void RunList::selectChange()
{
    const int row = current();
    if (row < 0)
        return;
    rows_[size_t(row)].selected = !rows_[size_t(row)].selected;
    showChoice(row);
    emit choiceChanged();
}

// Remembers the current row by its number in rows_, which sorting does not change. If the row is
// no longer shown after the change, the first shown row becomes current.
void RunList::keepCurrent(const std::function<void()>& change)
{
    const int row = current();
    const int column = grid_.currentIndex().column();
    change();
    if (row >= 0) {
        const QModelIndex shown = grid_.rows()->mapFromSource(model_.index(row, std::max(column, 0)));
        grid_.setCurrentIndex(shown.isValid() ? shown : grid_.model()->index(0, 0));
    }
    emit choiceChanged();
}

void RunList::selectAll()
{
    keepCurrent([this] {
        // The list is complete before the first change, so rows that move while their sort keys
        // change are neither skipped nor met twice.
        for (int row : shownRows()) {
            rows_[size_t(row)].selected = true;
            showChoice(row);
        }
    });
}

void RunList::selectInvert()
{
    keepCurrent([this] {
        for (int row : shownRows()) {
            rows_[size_t(row)].selected = !rows_[size_t(row)].selected;
            showChoice(row);
        }
    });
}

// Clears the shown rows; a row hidden by the filter keeps its choice, as in selectAll and
// selectInvert.
void RunList::selectNone()
{
    keepCurrent([this] {
        for (int row : shownRows()) {
            rows_[size_t(row)].selected = false;
            showChoice(row);
        }
    });
}

bool RunList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &grid_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space)
            && key->modifiers() == Qt::NoModifier) {
            selectChange();
            // Consumes the key, so that the grid does not act on it as well.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tarvo::app
