// The read-only list grid behind every list: rows of a model, filtered, found and sorted through its rows, with
// columns that keep filling its width, a typed search on the first column and the menus of its rows and headers.
#pragma once

#include "ui/control.h"
#include "ui/grid_rows.h"

#include <QPointer>
#include <QTableView>

namespace tarvo::ui {

/// What the window that holds a grid offers its list: the header clicks and the header menu call on it.
class GridHost {
public:
    virtual ~GridHost() = default;
    virtual bool canSort() const = 0;
    virtual bool canFilter() const = 0;
    /// The order is "Asc", "Desc", or empty for the window to choose.
    virtual bool sort(const QString& column, const QString& order) = 0;
    /// An empty text asks the user for one.
    virtual bool filter(const QString& text, const QString& column) = 0;
    virtual bool filterClear() = 0;
};

/// A column of the grid: the name the windows know it by and the field it shows, as "curTypy.okresod". A grid that
/// lays out its columns starts them in proportion to their shares, so that a column of long texts gets more room.
struct GridColumn {
    QString name;
    QString field;
    int share = 1;
};

/// A column as the sort dialog offers it.
struct ColumnEntry {
    QString caption;
    QString name;
    QString field;
};

/// The widths of columns, in display order, after one of them changed or the grid did, so that together they fill
/// the room: position 0 scales all; the last position keeps the last column and scales the rest; any other keeps
/// the columns up to it and shares what is left among those after it, the last taking what remains.
QList<int> proportionalWidths(QList<int> widths, int room, int position);

class QsGrid : public Control<QTableView> {
    Q_OBJECT

public:
    explicit QsGrid(QWidget* parent = nullptr);

    /// Shows the source model's rows; the columns name the model's columns in order, their captions coming from it.
    void setRows(QAbstractItemModel* source, QList<GridColumn> columns);
    GridRows* rows() const { return rows_; }
    QList<GridColumn> columns() const { return columns_; }

    /// The condition of a text on a named column, or on every column without a name; option 0 contains, 1 begins
    /// with, 2 equals.
    RowCondition filterCondition(const QString& text, const QString& column, int option) const;
    /// Shows only the rows that meet the condition, every row with an empty text; the first row becomes current.
    void filter(const QString& text, const QString& column = {}, int option = 0);
    /// Makes current the first row, in the current order among those shown, that meets the condition.
    bool find(const QString& text, const QString& column, int option);

    /// What the list sorts a column by: its field without the cursor before the full stop.
    QString sortExpression(const QString& column) const;
    /// Sorts the rows by the column, "Asc" or "Desc", and marks its header.
    void sortRows(const QString& column, const QString& order);
    /// The columns in display order, with "(Wszystkie)" first when asked for.
    QList<ColumnEntry> columnList(bool withAll) const;
    int columnIndex(const QString& name) const;

    bool autoResizeColumns() const { return autoResize_; }
    void setAutoResizeColumns(bool on);
    /// Lays the columns out to fill the width after the column at the display position (from 1) changed, or, with
    /// 0, after the grid did.
    void resizeColumns(int position);

    /// Fits the named column to the widest of its shown texts and its caption, as its own resize by the user would:
    /// with the columns filling the width, the others follow.
    void columnAutoSize(const QString& name);

    /// false: the grid lets go of its rows and holds none, keeping which rows and columns they were; true: takes them
    /// again (nothing when they are gone in between, or were never let go).
    void dataBind(bool bound);
    bool isBound() const { return rows_ && rows_->sourceModel(); }

    /// Places the control, a child of the grid's parent, under the named column as wide as the column and two
    /// more, its top on the grid's bottom line; nothing without a control or such a column.
    void syncFooter(const QString& name, QWidget* footer) const;

    bool canSearch() const { return canSearch_; }
    void setCanSearch(bool on) { canSearch_ = on; }
    QString searchText() const { return searchText_; }

    void setRightClickHeaderMenu(const QString& name) { headerMenu_ = name; }
    /// The column whose header was last clicked with the right button.
    QString headerMenuColumn() const { return headerMenuColumn_; }

    /// Where the last mouse press hit: a data cell, and its row and column; -1 outside.
    bool hitDataCell() const { return hitRow_ >= 0 && hitColumn_ >= 0; }
    int hitRow() const { return hitRow_; }
    int hitColumn() const { return hitColumn_; }
    /// The current row and column after the last move; -1 before any.
    int lastRow() const { return lastRow_; }
    int lastColumn() const { return lastColumn_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void keyboardSearch(const QString& search) override;

private:
    /// The incremental search on the first displayed column.
    void search(QKeyEvent* event);
    bool headerRightClick(int section);
    void headerClicked(int section);
    const GridColumn& column(const QString& name) const;
    void fitRowHeight();
    void layOutShares();

    GridRows* rows_ = nullptr;
    /// What dataBind(false) let go of.
    QPointer<QAbstractItemModel> unbound_;
    QList<GridColumn> unboundColumns_;
    QList<GridColumn> columns_;
    bool autoResize_ = false;
    bool laying_ = false;
    bool followsResets_ = false;
    bool canSearch_ = false;
    QString searchText_;
    QString headerMenu_;
    QString headerMenuColumn_;
    int hitRow_ = -1;
    int hitColumn_ = -1;
    int lastRow_ = -1;
    int lastColumn_ = -1;
};

/// The name of the header menu that the grid brings with it: sort up or down, search, show all.
inline constexpr const char* gridHeaderMenu = "scmgrid";

} // namespace tarvo::ui
