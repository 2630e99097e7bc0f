/*
 * Filters, searches and sorts the rows of a source model by their values. Setting a condition
 * judges all source rows at once through meets and keeps the verdicts by source row; the filter
 * reads them until a change of the source empties them, and then judges a row when asked. A sort
 * likewise fills collation keys by source row, has the base class order the rows through lessThan,
 * and drops the keys again. find uses the same meets, so it matches text as the filter does.
 */
#include "ui/grid_rows.h"

#include "core/collation.h"
#include "core/decimal.h"
#include "core/error.h"

namespace tarvo::ui {

Match matchFromOption(int option)
{
    switch (option) {
    case 0:
        return Match::Contains;
    case 1:
        return Match::BeginsWith;
    case 2:
        return Match::Equals;
    default:
        throw Error(QStringLiteral("GetFilterExpr(): Niepoprawny parametr."));
    }
}

GridRows::GridRows(QObject* parent)
    : QSortFilterProxyModel(parent)
{
}

void GridRows::setSourceModel(QAbstractItemModel* source)
{
    if (sourceModel())
        disconnect(sourceModel(), nullptr, this, nullptr);
    // The verdicts are numbered by the old model's rows and would let the wrong rows of the new
    // one through. The condition itself stays and is applied to the new source row by row.
    accepted_.clear();
    // Connected before the base class connects its own handlers, so that the rows it then filters are judged anew.
    if (source) {
        const auto forget = [this] { accepted_.clear(); };
        connect(source, &QAbstractItemModel::rowsAboutToBeInserted, this, forget);
        connect(source, &QAbstractItemModel::rowsAboutToBeRemoved, this, forget);
        connect(source, &QAbstractItemModel::rowsAboutToBeMoved, this, forget);
        connect(source, &QAbstractItemModel::dataChanged, this, forget);
        connect(source, &QAbstractItemModel::modelAboutToBeReset, this, forget);
        connect(source, &QAbstractItemModel::layoutAboutToBeChanged, this, forget);
    }
    QSortFilterProxyModel::setSourceModel(source);
}

std::optional<QString> GridRows::comparedText(int sourceRow, int column) const
{
    const QModelIndex index = sourceModel()->index(sourceRow, column);
    const QVariant value = index.data(Qt::EditRole);
    switch (value.metaType().id()) {
    case QMetaType::QString:
        return value.toString();
    // A boolean matches no condition, not even an empty text, which a string always contains.
    case QMetaType::Bool:
        return std::nullopt;
    case QMetaType::QByteArray:
        throw Error(QStringLiteral("GetFilterExpr(): Niewłaściwy typ danych."));
    default:
        // Dates and numbers are matched in the text the list shows for them, as the user sees it.
        return index.data(Qt::DisplayRole).toString();
    }
}

bool GridRows::meets(int sourceRow, const RowCondition& condition) const
{
    // Without a column the row passes as soon as one searched column contains the text;
    // condition.match is not consulted. With the values "Kowalski" and a byte array, the text
    // "kow" is settled by the first column, while "x" goes on to the second and raises Error.
    if (!condition.column) {
        RowCondition inColumn{condition.text, std::nullopt, Match::Contains};
        QList<int> columns;
        if (searchColumns_)
            columns = *searchColumns_;
        else
            for (int column = 0; column < sourceModel()->columnCount(); ++column)
                columns.append(column);
        for (const int column : columns) {
            inColumn.column = column;
            if (meets(sourceRow, inColumn))
                return true;
        }
        return false;
    }
    const std::optional<QString> text = comparedText(sourceRow, *condition.column);
    if (!text)
        return false;
    switch (condition.match) {
    case Match::Contains:
        return text->contains(condition.text, Qt::CaseInsensitive);
    case Match::BeginsWith:
        return text->startsWith(condition.text, Qt::CaseInsensitive);
    case Match::Equals:
        return *text == condition.text;
    }
    return false;
}

void GridRows::setCondition(std::optional<RowCondition> condition)
{
    // A value that cannot be searched fails the whole condition before anything changes.
    std::vector<bool> accepted;
    if (condition && sourceModel()) {
        accepted.resize(sourceModel()->rowCount());
        for (int row = 0; row < sourceModel()->rowCount(); ++row)
            accepted[row] = meets(row, *condition);
    }
    condition_ = std::move(condition);
    accepted_ = std::move(accepted);
    invalidateRowsFilter();
}

bool GridRows::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (!condition_ || sourceParent.isValid())
        return true;
    if (std::size_t(sourceRow) < accepted_.size())
        return accepted_[sourceRow];
    try {
        return meets(sourceRow, *condition_);
    } catch (const Error&) {
        // The base class asks from inside its own handling of source changes, so the row is hidden
        // rather than letting the Error pass through Qt.
        return false;
    }
}

int GridRows::find(const RowCondition& condition) const
{
    // Walks the shown rows, so the order and filter in force decide which match comes first; meets
    // wants a source row, hence the mapping. An Error from meets reaches the caller.
    for (int row = 0; row < rowCount(); ++row)
        if (meets(mapToSource(index(row, 0)).row(), condition))
            return row;
    return -1;
}

QVariant GridRows::sortValue(int sourceRow, int column) const
{
    const QModelIndex index = sourceModel()->index(sourceRow, column);
    const QVariant special = index.data(SortRole);
    return special.isValid() ? special : index.data(Qt::EditRole);
}

void GridRows::dropSortKeys()
{
    sortKeys_.clear();
    keyedColumn_ = -1;
}

void GridRows::sort(int column, Qt::SortOrder order)
{
    dropSortKeys();
    if (sourceModel() && column >= 0) {
        // A collation key a row turns each comparison of texts into a comparison of bytes. The keys serve this sort
        // alone: the re-sorts that follow changes of the source compare the texts themselves.
        sortKeys_.resize(sourceModel()->rowCount());
        for (int row = 0; row < sourceModel()->rowCount(); ++row) {
            const QVariant value = sortValue(row, column);
            // A value that is no text gets no key, and lessThan then compares the pair by value.
            if (value.metaType().id() == QMetaType::QString)
                sortKeys_[row] = polishSortKey(value.toString());
        }
        keyedColumn_ = column;
    }
    QSortFilterProxyModel::sort(column, order);
    // The keys are found by source row number: after an insertion at row 0, key 0 would belong to
    // the row now at 1.
    dropSortKeys();
}

bool GridRows::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const int column = left.column();
    if (column == keyedColumn_ && std::size_t(left.row()) < sortKeys_.size()
        && std::size_t(right.row()) < sortKeys_.size() && sortKeys_[left.row()] && sortKeys_[right.row()])
        return sortKeys_[left.row()]->compare(*sortKeys_[right.row()]) < 0;

    const QVariant a = sortValue(left.row(), column);
    const QVariant b = sortValue(right.row(), column);
    // No value sorts first.
    if (!a.isValid() || !b.isValid())
        return !a.isValid() && b.isValid();
    if (a.metaType() == QMetaType::fromType<Decimal>() && b.metaType() == QMetaType::fromType<Decimal>())
        return a.value<Decimal>() < b.value<Decimal>();
    // One text is enough to compare both as texts, so the number 10 against the text "9" becomes
    // "10" against "9".
    if (a.metaType().id() == QMetaType::QString || b.metaType().id() == QMetaType::QString)
        return polishCompare(a.toString(), b.toString()) < 0;
    // Values with no order between their types compare as unordered, so neither is less and they
    // count as equal.
    return QVariant::compare(a, b) == QPartialOrdering::Less;
}

} // namespace tarvo::ui
