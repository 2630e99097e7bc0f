// The rows a list shows of its model: those that a typed condition lets through, in the order of one column, with
// texts in the Polish order.
#pragma once

#include <QCollatorSortKey>
#include <QSortFilterProxyModel>

#include <optional>
#include <vector>

namespace tarvo::ui {

/// The role by which a model may give a column's sort value when it differs from the value shown.
inline constexpr int SortRole = Qt::UserRole + 100;

/// How a condition matches the text of a value.
enum class Match {
    Contains,   ///< the text holds the given text, letter case of no account
    BeginsWith, ///< the text begins with the given text, letter case of no account
    Equals      ///< the text is exactly the given text
};

/// A condition on the rows: the text taken literally, in one source column or, with none, in any column.
struct RowCondition {
    QString text;
    std::optional<int> column;
    Match match = Match::Contains;
};

/// The match of a number as the lists pass it: 0 contains, 1 begins with, 2 equals. Raises Error for another.
Match matchFromOption(int option);

class GridRows : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit GridRows(QObject* parent = nullptr);

    /// Lets through only the rows that meet the condition, none to show every row. Raises Error, and changes
    /// nothing, when a column holds values that cannot be searched.
    void setCondition(std::optional<RowCondition> condition);
    const std::optional<RowCondition>& condition() const { return condition_; }

    /// Whether the source row meets the condition. Raises Error for a value that cannot be searched.
    bool meets(int sourceRow, const RowCondition& condition) const;
    /// The first shown row, in the current order, that meets the condition; -1 when none does.
    int find(const RowCondition& condition) const;

    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    void setSourceModel(QAbstractItemModel* source) override;

    /// The source columns that a condition without a column searches; every column until set.
    void setSearchColumns(QList<int> columns) { searchColumns_ = std::move(columns); }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    /// The text of a value that a condition compares; none for values that never match.
    std::optional<QString> comparedText(int sourceRow, int column) const;
    QVariant sortValue(int sourceRow, int column) const;
    void dropSortKeys();

    std::optional<RowCondition> condition_;
    /// Whether each source row met the condition when it was set; emptied by any change of the source.
    std::vector<bool> accepted_;
    std::optional<QList<int>> searchColumns_;
    /// The collation keys of the sorted column's texts, by source row, while a sort runs.
    std::vector<std::optional<QCollatorSortKey>> sortKeys_;
    int keyedColumn_ = -1;
};

} // namespace tarvo::ui
