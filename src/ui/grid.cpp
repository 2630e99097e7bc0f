/*
 * Shows rows in a table whose columns share the viewport's width, and lets the user sort, filter
 * and search them. setRows puts a GridRows model between the source and the view; filtering,
 * finding and sorting go through that model. Clicks and menu choices on the header are passed to
 * the window when it is a GridHost, while typed characters search the grid directly. Width changes
 * pass through resizeColumns, and the laying_ flag keeps the grid's own resizing from setting off
 * another round.
 */
#include "ui/grid.h"

#include "core/error.h"
#include "ui/shortcut_menu.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionHeader>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace tarvo::ui {
namespace {

// A negative width becomes 0; one arises when a column that keeps its width needs more than the
// whole room.
int rounded(double value)
{
    return std::max(0, int(std::lround(value)));
}

// The range is half open: the width at to is not counted.
int sum(const QList<int>& widths, qsizetype from, qsizetype to)
{
    return std::accumulate(widths.begin() + from, widths.begin() + to, 0);
}

/// Headings narrower than their text show its beginning and an ellipsis, as the cells do, rather than a middle cut
/// out of it.
class EllipsisHeader : public QHeaderView {
public:
    explicit EllipsisHeader(QWidget* parent)
        : QHeaderView(Qt::Horizontal, parent)
    {
    }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override
    {
        if (!rect.isValid())
            return;
        QStyleOptionHeader option;
        initStyleOption(&option);
        initStyleOptionForIndex(&option, logicalIndex);
        option.rect = rect;
        // The text loses a margin on each side and, in a sorted column, the place of the sort
        // mark, so the ellipsis does not run under the mark.
        int room = rect.width() - 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, &option, this);
        if (option.sortIndicator != QStyleOptionHeader::None)
            room -= style()->pixelMetric(QStyle::PM_HeaderMarkSize, &option, this);
        option.text = fontMetrics().elidedText(option.text, Qt::ElideRight, std::max(0, room));
        painter->save();
        style()->drawControl(QStyle::CE_Header, &option, painter, this);
        painter->restore();
    }
};

void registerHeaderMenu()
{
    // The static's initialiser runs once per process, so further grids do not register the menu
    // again. The inner function runs when a menu is to be filled and reads the grid and window it
    // is given then.
    static const bool registered = [] {
        registerShortcutMenu(QString::fromLatin1(gridHeaderMenu), [](QMenu& menu, QWidget* control, QWidget* window) {
            auto* grid = qobject_cast<QsGrid*>(control);
            auto* host = dynamic_cast<GridHost*>(window);
            const QString column = grid ? grid->headerMenuColumn() : QString();
            // Without a GridHost both flags are false, so every item is disabled and the actions
            // below, which use host unchecked, cannot be triggered.
            const bool canSort = host && host->canSort();
            const bool canFilter = host && host->canFilter();
            const auto item = [&](const QString& text, bool enabled, std::function<void()> act) {
                QAction* action = menu.addAction(text);
                action->setEnabled(enabled);
                QObject::connect(action, &QAction::triggered, &menu, std::move(act));
            };
            item(QStringLiteral("Sortuj rosnąco"), canSort, [=] { host->sort(column, QStringLiteral("Asc")); });
            item(QStringLiteral("Sortuj malejąco"), canSort, [=] { host->sort(column, QStringLiteral("Desc")); });
            menu.addSeparator();
            item(QStringLiteral("Znajdź..."), canFilter, [=] { host->filter(QString(), column); });
            item(QStringLiteral("Pokaż wszystko"), canFilter, [=] { host->filterClear(); });
        });
        return true;
    }();
    (void)registered;
}

} // namespace

// Fits the widths to the room in one of three ways. Position 0 or less scales every column; a
// position at or past the count keeps the last column and scales the others; one in between keeps
// the columns before it and scales the rest. Where the columns to be scaled add up to 0, the
// widths come back unchanged, since there is no proportion to keep and the division would fail.
QList<int> proportionalWidths(QList<int> widths, int room, int position)
{
    const qsizetype count = widths.size();
    if (count == 0)
        return widths;
    if (position <= 0) {
        const int total = sum(widths, 0, count);
        if (total == 0)
            return widths;
        // Widths 100 and 200 in a room of 600 give the factor 2, so 200 and 400.
        const double factor = double(room) / total;
        for (int& width : widths)
            width = rounded(width * factor);
        return widths;
    }
    if (position >= count) {
        const int total = sum(widths, 0, count - 1);
        if (total == 0)
            return widths;
        // Widths 100, 200 and 50 in a room of 650 leave 600 for the first two, which become 200
        // and 400.
        const double factor = double(room - widths.last()) / total;
        for (qsizetype i = 0; i + 1 < count; ++i)
            widths[i] = rounded(widths[i] * factor);
        return widths;
    }
    const int kept = sum(widths, 0, position);
    const int total = sum(widths, position, count);
    if (total == 0)
        return widths;
    int remaining = room - kept;
    // When the kept columns already fill the room the factor is 0, and the columns after them
    // shrink to nothing.
    const double factor = std::max(double(remaining) / total, 0.0);
    for (qsizetype i = position; i + 1 < count; ++i) {
        widths[i] = rounded(widths[i] * factor);
        remaining -= widths[i];
    }
    // The last column takes what rounding left over. Widths 50, 10, 10 and 10 with position 1 and
    // a room of 150 have 100 to share: two columns get 33 and the last gets 34.
    widths.last() = std::max(remaining, 0);
    return widths;
}

QsGrid::QsGrid(QWidget* parent)
    : Control<QTableView>(parent)
{
    registerHeaderMenu();
    // Replaced before anything else touches the header, since the settings and connections below
    // belong to the header object in place at the time.
    setHorizontalHeader(new EllipsisHeader(this));
    checksOnLeaving_ = false;
    answersShiftF10_ = false;
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalHeader()->hide();
    // Rows of one fixed height keep a list of many thousand rows as quick as a short one.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    fitRowHeight();
    horizontalHeader()->setSectionsMovable(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);

    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &QsGrid::headerClicked);
    connect(horizontalHeader(), &QWidget::customContextMenuRequested, this,
        [this](const QPoint& at) { headerRightClick(horizontalHeader()->logicalIndexAt(at)); });
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section) {
        // Only a resize from outside the grid's own layout counts. The position after the resized
        // column keeps it and those to its left, so the columns to its right take up the
        // difference: resizing the leftmost one passes 1.
        if (autoResize_ && !laying_)
            resizeColumns(horizontalHeader()->visualIndex(section) + 1);
    });
}

void QsGrid::fitRowHeight()
{
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
}

void QsGrid::setRows(QAbstractItemModel* source, QList<GridColumn> columns)
{
    // One proxy serves the grid for life; later calls only change its source, so connections to it
    // stay good.
    if (!rows_)
        rows_ = new GridRows(this);
    rows_->setSourceModel(source);
    columns_ = std::move(columns);
    QList<int> searched;
    for (int column = 0; column < columns_.size(); ++column)
        searched.append(column);
    rows_->setSearchColumns(searched);
    setModel(rows_);
    // The model's further columns are not the grid's.
    for (int column = 0; column < rows_->columnCount(); ++column)
        setColumnHidden(column, column >= columns_.size());
    // Connected once, because each further connection would lay the shares out one more time per
    // reset.
    if (!followsResets_) {
        // A reset of the rows, or columns made anew, give every column the header's default width; the shares are
        // laid out again after it.
        const auto again = [this] {
            if (autoResize_)
                layOutShares();
        };
        connect(rows_, &QAbstractItemModel::modelReset, this, again);
        connect(rows_, &QAbstractItemModel::columnsInserted, this, again);
        followsResets_ = true;
    }
    if (autoResize_)
        layOutShares();
}

// Gives each column its share times the header's default width, then scales all of them to the
// viewport. With a default of 100, shares 1 and 3 start as 100 and 300 and become 200 and 600 in a
// viewport of 800. Shares below 1 count as 1.
void QsGrid::layOutShares()
{
    QHeaderView* header = horizontalHeader();
    const int unit = header->defaultSectionSize();
    laying_ = true;
    for (int column = 0; column < columns_.size() && column < header->count(); ++column)
        header->resizeSection(column, unit * std::max(columns_[column].share, 1));
    // Must be cleared before resizeColumns, which returns at once while the flag is set.
    laying_ = false;
    resizeColumns(0);
}

// Fits the column to its widest trimmed cell text or caption line, plus 4 pixels. It reads every
// row the filter lets through, so its cost grows with their number. An unknown name does nothing.
void QsGrid::columnAutoSize(const QString& name)
{
    const int index = columnIndex(name);
    if (index < 0 || !rows_)
        return;
    const QFontMetrics cells(font());
    int widest = 0;
    for (int row = 0; row < rows_->rowCount(); ++row)
        widest = std::max(
            widest, cells.horizontalAdvance(rows_->index(row, index).data(Qt::DisplayRole).toString().trimmed()));
    const QString caption = rows_->headerData(index, Qt::Horizontal, Qt::DisplayRole).toString();
    // A caption of several lines is as wide as its widest line.
    for (const QString& line : QString(caption).replace(u'\r', u'\n').split(u'\n'))
        widest = std::max(widest, horizontalHeader()->fontMetrics().horizontalAdvance(line.trimmed()));
    // The resize reaction lays the other columns out after it.
    horizontalHeader()->resizeSection(index, widest + 4);
}

// Unbinding sets the source and the columns aside and empties the view; binding puts them back
// through setRows, which also restores the hidden columns and the widths. Binding with nothing set
// aside does nothing.
void QsGrid::dataBind(bool bound)
{
    if (!bound) {
        if (!isBound())
            return;
        // Remembered before the proxy loses its source, since it could not be asked for
        // afterwards.
        unbound_ = rows_->sourceModel();
        unboundColumns_ = columns_;
        rows_->setSourceModel(nullptr);
        return;
    }
    if (!unbound_)
        return;
    QAbstractItemModel* source = unbound_;
    unbound_.clear();
    setRows(source, std::exchange(unboundColumns_, {}));
}

// Places the footer under its column. The position is reckoned in the coordinates of the grid's
// parent, so the footer must have that same parent.
void QsGrid::syncFooter(const QString& name, QWidget* footer) const
{
    const int index = columnIndex(name);
    if (!footer || index < 0 || !rows_ || index >= horizontalHeader()->count())
        return;
    // The column's place on the screen already leaves out what is scrolled away to its left.
    const int left = x() + viewport()->x() + columnViewportPosition(index);
    // The footer overlaps the grid's bottom edge by one pixel: a grid at y 20 and 200 high puts it
    // at 219.
    footer->setGeometry(left, y() + height() - 1, columnWidth(index) + 2, footer->height());
}

// Compares names without regard to case; of equal names the first wins. The index is the column's
// logical one, which stays the same when the user moves columns on the header.
int QsGrid::columnIndex(const QString& name) const
{
    for (qsizetype i = 0; i < columns_.size(); ++i)
        if (columns_[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

// The reference points into columns_, so it must not be kept across a call of setRows.
const GridColumn& QsGrid::column(const QString& name) const
{
    const int index = columnIndex(name);
    if (index < 0)
        throw Error(QStringLiteral("Kolumna %1 nie istnieje.").arg(name));
    return columns_[index];
}

RowCondition QsGrid::filterCondition(const QString& text, const QString& columnName, int option) const
{
    RowCondition condition{text, std::nullopt, matchFromOption(option)};
    if (!columnName.isEmpty()) {
        const int index = columnIndex(columnName);
        if (index < 0)
            throw Error(QStringLiteral("GetFilterExpr(): Kolumna %1 nie istnieje.").arg(columnName));
        condition.column = index;
    } else {
        // Without a column name the option given is overridden.
        condition.match = Match::Contains;
    }
    return condition;
}

void QsGrid::filter(const QString& text, const QString& columnName, int option)
{
    if (!rows_ || !rows_->sourceModel())
        throw Error(QStringLiteral("Filter(): CursorAdapter nie znaleziony."));
    if (text.isEmpty())
        rows_->setCondition(std::nullopt);
    else
        rows_->setCondition(filterCondition(text, columnName, option));
    // The current cell goes to the first row left and keeps its column; with no current cell the
    // column is -1, which max turns into 0.
    if (rows_->rowCount() > 0)
        setCurrentIndex(rows_->index(0, std::max(0, currentIndex().column())));
}

bool QsGrid::find(const QString& text, const QString& columnName, int option)
{
    if (!rows_ || !rows_->sourceModel())
        throw Error(QStringLiteral("Find(): CursorAdapter nie został znaleziony."));
    const int row = rows_->find(filterCondition(text, columnName, option));
    // A failed search leaves the current cell where it was, which the search by typing relies on.
    if (row < 0)
        return false;
    setCurrentIndex(rows_->index(row, std::max(0, currentIndex().column())));
    return true;
}

QString QsGrid::sortExpression(const QString& name) const
{
    try {
        const QString field = column(name).field;
        // Cuts the part up to the first dot: "a.b" gives "b", and a field without a dot is
        // returned whole.
        const qsizetype stop = field.indexOf(u'.');
        return stop < 0 ? field : field.mid(stop + 1);
    } catch (const Error& error) {
        throw Error(
            QStringLiteral("GetSortExpr(): Błąd podczas generowania wyrażenia sortowania.\r") + error.message());
    }
}

void QsGrid::sortRows(const QString& name, const QString& order)
{
    if (!rows_ || !rows_->sourceModel())
        throw Error(QStringLiteral("Sort(): CursorAdapter nie znaleziony."));
    // Called only for its exception on an unknown name, so the index below is valid.
    column(name);
    const int index = columnIndex(name);
    // Any order but "Desc", an empty one included, sorts ascending.
    const Qt::SortOrder sortOrder =
        order.compare(u"Desc", Qt::CaseInsensitive) == 0 ? Qt::DescendingOrder : Qt::AscendingOrder;
    const QModelIndex current = rows_->mapToSource(currentIndex());
    rows_->sort(index, sortOrder);
    horizontalHeader()->setSortIndicatorShown(true);
    horizontalHeader()->setSortIndicator(index, sortOrder);
    // The row that was current stays current wherever the order puts it.
    if (current.isValid())
        scrollTo(currentIndex());
}

// Lists the columns in the order the header shows them, not in the order given to setRows. The
// model's columns beyond the grid's own are left out, and line breaks in captions become blanks.
QList<ColumnEntry> QsGrid::columnList(bool withAll) const
{
    QList<ColumnEntry> list;
    if (withAll)
        list.append({QStringLiteral("(Wszystkie)"), {}, {}});
    for (int visual = 0; visual < horizontalHeader()->count(); ++visual) {
        const int logical = horizontalHeader()->logicalIndex(visual);
        if (logical < 0 || logical >= columns_.size())
            continue;
        QString caption = model() ? model()->headerData(logical, Qt::Horizontal).toString() : QString();
        caption.replace(u'\r', u' ').replace(u'\n', u' ');
        list.append({caption, columns_[logical].name, columns_[logical].field});
    }
    return list;
}

void QsGrid::setAutoResizeColumns(bool on)
{
    autoResize_ = on;
    // Switching on starts from the present widths, not from the shares.
    if (on)
        resizeColumns(0);
}

// Collects the widths in visual order, because the position counts columns as they stand on the
// screen, and writes the results back through the same mapping from visual to logical index.
void QsGrid::resizeColumns(int position)
{
    QHeaderView* header = horizontalHeader();
    // Each resizeSection below emits sectionResized; the flag bars that signal from starting
    // another layout on half-changed widths.
    if (header->count() == 0 || laying_)
        return;
    QList<int> widths;
    for (int visual = 0; visual < header->count(); ++visual)
        widths.append(header->sectionSize(header->logicalIndex(visual)));
    const QList<int> laid = proportionalWidths(widths, viewport()->width(), position);
    // The columns are repainted once, after all of them have their widths.
    laying_ = true;
    setUpdatesEnabled(false);
    for (int visual = 0; visual < header->count(); ++visual)
        header->resizeSection(header->logicalIndex(visual), laid[visual]);
    setUpdatesEnabled(true);
    laying_ = false;
}

void QsGrid::resizeEvent(QResizeEvent* event)
{
    Control<QTableView>::resizeEvent(event);
    if (autoResize_)
        resizeColumns(0);
}

void QsGrid::changeEvent(QEvent* event)
{
    Control<QTableView>::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // The row height is derived from the font, so it has to be set anew here.
        fitRowHeight();
        if (autoResize_)
            resizeColumns(0);
    }
}

void QsGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    Control<QTableView>::currentChanged(current, previous);
    // -1 stands for no current cell.
    lastRow_ = current.isValid() ? current.row() : -1;
    lastColumn_ = current.isValid() ? current.column() : -1;
}

void QsGrid::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex hit = indexAt(event->position().toPoint());
    // Noted before the base class handles the press, which may change the current cell, so
    // whatever reacts to that change finds the new hit. A press beside the cells gives -1.
    hitRow_ = hit.isValid() ? hit.row() : -1;
    hitColumn_ = hit.isValid() ? hit.column() : -1;
    Control<QTableView>::mousePressEvent(event);
}

void QsGrid::keyPressEvent(QKeyEvent* event)
{
    // The keypad flag is masked out, so arrows on the numeric keypad work like the others.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier) {
        rightClick();
        event->accept();
        return;
    }
    if ((event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) && modifiers == Qt::NoModifier) {
        // Left and Right leave the grid for the neighbouring control instead of moving between
        // cells.
        focusNextPrevChild(event->key() == Qt::Key_Right);
        event->accept();
        return;
    }
    search(event);
    QTableView::keyPressEvent(event);
}

// Collects typed characters into a prefix and moves to a matching row in the leftmost column,
// whichever the user has put there.
void QsGrid::search(QKeyEvent* event)
{
    if (!canSearch_)
        return;
    switch (event->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
        // A modifier alone is no key of its own.
        return;
    default:
        break;
    }
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const QString typed = event->text();
    const bool plain = modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier;
    // Whatever is not a single character from space to "~" ends the search, Enter and Down for
    // example; the next character starts a new prefix.
    if (!plain || typed.size() != 1 || typed[0].unicode() < 32 || typed[0].unicode() > 126) {
        searchText_.clear();
        return;
    }
    if (!rows_ || columns_.isEmpty())
        return;
    const int first = horizontalHeader()->logicalIndex(0);
    // A character without a match is not kept: after "Ko" is found, a failing "x" leaves "Ko", and
    // a following "w" looks for "Kow".
    if (find(searchText_ + typed, columns_.value(first).name, 1))
        searchText_ += typed;
}

void QsGrid::headerClicked(int section)
{
    // The state is read before the window is asked to sort, so that the comparison below can tell
    // whether the order changed.
    const bool shown = horizontalHeader()->isSortIndicatorShown();
    const int sorted = rows_ ? rows_->sortColumn() : -1;
    const Qt::SortOrder order = rows_ ? rows_->sortOrder() : Qt::AscendingOrder;
    if (auto* host = dynamic_cast<GridHost*>(window()); host && section >= 0 && section < columns_.size())
        host->sort(columns_[section].name, QString());
    // The header marks the order the rows have, not the one its click proposed.
    if (rows_ && rows_->sortColumn() == sorted && rows_->sortOrder() == order) {
        // Reached when nothing was sorted anew; the mark the header's click has set is put back,
        // and hidden when no column is sorted.
        horizontalHeader()->setSortIndicatorShown(shown && sorted >= 0);
        horizontalHeader()->setSortIndicator(sorted, order);
    }
}

void QsGrid::keyboardSearch(const QString&)
{
    // Typing searches only through the grid's own search.
}

bool QsGrid::headerRightClick(int section)
{
    if (headerMenu_.isEmpty() || section < 0 || section >= columns_.size())
        return false;
    // Stored before the menu opens, because the function that fills the menu reads the column from
    // here.
    headerMenuColumn_ = columns_[section].name;
    runShortcutMenu(headerMenu_, this, window());
    return true;
}

} // namespace tarvo::ui
