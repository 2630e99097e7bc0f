/*
 * Lays out a column of task links beside a titled grid with a filter bar, which derived panels
 * fill through addTaskPane, addTask, addFilter and setList. Row numbers given to and returned by
 * the panel belong to the source model, and are translated through the grid's GridRows, since
 * sorting and filtering change what is shown where. Key presses in the grid reach listKey through
 * the event filter before the grid sees them, and double clicks reach listOpen.
 */
#include "app/panels/list_panel.h"

#include "core/error.h"
#include "core/numerals.h"
#include "ui/grid.h"
#include "ui/pictures.h"
#include "ui/task_links.h"

#include <QFrame>
#include <QKeyEvent>
#include <QScrollArea>

namespace tarvo::app {

ListPanel::ListPanel(const QString& name, Workspace workspace, QWidget* parent)
    : Pan(name, parent)
    , workspace_(std::move(workspace))
    , grid_(new ui::QsGrid)
    , filterBar_(new ui::FlowLayout)
    , tasks_(new QVBoxLayout)
{
    grid_->setObjectName(QStringLiteral("grdMain"));
    grid_->setRightClickHeaderMenu(QString::fromLatin1(ui::gridHeaderMenu));
    grid_->setAutoResizeColumns(true);
    // Without this filter eventFilter would not see the grid's keys, and listKey would not be
    // called.
    grid_->installEventFilter(this);
    // The list is named by the panel's caption.
    connect(this, &QWidget::windowTitleChanged, grid_, &QWidget::setAccessibleName);
    listing().setGrid(grid_);
    setCanSort(true);
    setCanFilter(true);

    auto* taskHolder = new QWidget;
    taskHolder->setObjectName(QStringLiteral("cntTasks"));
    auto* taskColumn = new QVBoxLayout(taskHolder);
    // The links have a layout of their own above the stretch, so those added later still land
    // above it and stay packed at the top.
    taskColumn->addLayout(tasks_);
    taskColumn->addStretch();
    auto* taskScroll = new QScrollArea;
    taskScroll->setWidget(taskHolder);
    taskScroll->setWidgetResizable(true);
    taskScroll->setFrameShape(QFrame::NoFrame);
    taskScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    taskScroll->setMinimumWidth(taskHolder->fontMetrics().averageCharWidth() * 34);
    taskScroll->setMaximumWidth(taskHolder->fontMetrics().averageCharWidth() * 48);

    auto* list = new QVBoxLayout;
    list->addWidget(title());
    list->addLayout(filterBar_);
    list->addWidget(grid_, 1);
    auto* central = new QWidget;
    auto* layout = new QHBoxLayout(central);
    layout->addWidget(taskScroll);
    layout->addLayout(list, 1);
    // Where the screen is smaller than the panel at its least, as at large scaling, the panel scrolls.
    auto* scroll = new QScrollArea;
    scroll->setWidget(central);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    setCentralWidget(scroll);
}

void ListPanel::addFilter(QWidget* label, std::initializer_list<QWidget*> controls)
{
    auto* filter = new QWidget;
    auto* layout = new QHBoxLayout(filter);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label);
    for (QWidget* control : controls)
        layout->addWidget(control);
    filterBar_->addWidget(filter);
}

// Call it once for a panel: each call adds another double-click connection, so after a second one
// a double click would run listOpen twice.
void ListPanel::setList(QAbstractItemModel* rows, QList<ui::GridColumn> columns)
{
    grid_->setRows(rows, std::move(columns));
    connect(grid_, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid())
            listOpen();
    });
}

int ListPanel::currentRow() const
{
    const QModelIndex current = grid_->currentIndex();
    if (!current.isValid() || !grid_->rows())
        return -1;
    // In a sorted or filtered grid the third row shown may be, say, row 40 of the source; the
    // source number is returned.
    return grid_->rows()->mapToSource(current).row();
}

void ListPanel::setCurrentRow(int row)
{
    ui::GridRows* rows = grid_->rows();
    if (!rows)
        return;
    // A negative row and a row hidden by the filter both end as an invalid index, which falls back
    // to the first row shown. In an empty list that is invalid too, and the current cell stays as
    // it is.
    QModelIndex shown = row >= 0 ? rows->mapFromSource(rows->sourceModel()->index(row, 0)) : QModelIndex();
    if (!shown.isValid())
        shown = rows->index(0, 0);
    // The user's column is kept when the row changes. With no current cell column() is -1, which
    // becomes 0.
    const int column = std::max(grid_->currentIndex().column(), 0);
    if (shown.isValid())
        grid_->setCurrentIndex(shown.siblingAtColumn(column));
}

void ListPanel::refresh()
{
    // The count is taken from the grid's own model and not from the source, so rows that the
    // filter hides are left out. A grid without a model counts as 0.
    const qint64 shown = grid_->model() ? grid_->model()->rowCount() : 0;
    setSummary(QStringLiteral("Znaleziono ") + slowniePozycji(shown)
        + (listing().filterText().isEmpty() ? QString() : QStringLiteral(" (filtr)")));
    Pan::refresh();
}

// A pane is no widget of its own, only a heading in the common column. Links belong to it by
// following it, so the order of the calls decides the grouping.
void ListPanel::addTaskPane(const QString& title)
{
    auto* heading = new ui::LblTitle(title);
    tasks_->addSpacing(heading->fontMetrics().height() / 2);
    tasks_->addWidget(heading);
}

void ListPanel::addTask(
    const QString& name, const QString& caption, const QString& picture, std::function<void()> action)
{
    auto* link = new ui::TskSecondary;
    link->setObjectName(name);
    link->setCaption(caption);
    link->setPicture(ui::picture(picture));
    link->setAccessibleName(caption);
    connect(link, &ui::QsTskSecondary::clicked, this, [this, action = std::move(action)] {
        // The focus moves before the action runs, so an action that places the focus elsewhere has
        // the last word.
        grid_->setFocus();
        action();
    });
    tasks_->addWidget(link);
}

bool ListPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == grid_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Keys with Shift, Ctrl or Alt go on to the grid. The keypad modifier is let through
        // because the keypad's Enter carries it.
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
            // Both Enter keys arrive as Key_Return, so a listKey override needs only that one
            // case.
            const int code = key->key() == Qt::Key_Enter ? int(Qt::Key_Return) : key->key();
            if (listKey(code))
                return true;
        }
    }
    return Pan::eventFilter(watched, event);
}

// Only Error is caught; other exceptions pass on to the caller. What the operation did before it
// failed is not undone here, so a false result does not mean that nothing changed.
bool reported(ui::Pan& panel, const QString& title, const std::function<void()>& operation, const QString& description)
{
    try {
        operation();
        return true;
    } catch (const Error& error) {
        panel.errorBox(title, description, error.message());
        return false;
    }
}

} // namespace tarvo::app
