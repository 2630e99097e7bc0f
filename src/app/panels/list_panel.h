// What the register's list panels share: a bar of filters over the list, the panes of task links beside it, the
// keys of the list and the count in the status bar.
#pragma once

#include "app/panels/workspace.h"
#include "ui/app_windows.h"
#include "ui/flow_layout.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <functional>

namespace tarvo::app {

class ListPanel : public ui::Pan {
    Q_OBJECT

public:
    ListPanel(const QString& name, Workspace workspace, QWidget* parent = nullptr);

    ui::QsGrid* grid() const { return grid_; }
    /// The current row of the list's model; -1 when the list is empty.
    int currentRow() const;
    /// Makes the model's row current; the first shown row when it is not shown.
    void setCurrentRow(int row);
    /// The count of the rows shown, with " (filtr)" while a filter holds.
    void refresh() override;

    /// Shows the named panel; the main window provides it.
    std::function<ui::Pan*(const QString& name)> showPanel;

protected:
    /// The keys of the list that the panel takes before the grid: Ins, Enter, Del and the like; true when taken.
    virtual bool listKey(int key)
    {
        (void)key;
        return false;
    }
    /// A double click on a row.
    virtual void listOpen() {}

    /// A pane of task links under its title; the links are added to the pane last made.
    void addTaskPane(const QString& title);
    /// A link that first puts the focus on the list, then runs the action.
    void addTask(const QString& name, const QString& caption, const QString& picture, std::function<void()> action);
    /// A filter of the bar above the list: its label and its controls, which stay together where the bar wraps onto
    /// further rows.
    void addFilter(QWidget* label, std::initializer_list<QWidget*> controls);
    /// Shows the model's rows under the columns: name, field.
    void setList(QAbstractItemModel* rows, QList<ui::GridColumn> columns);
    bool eventFilter(QObject* watched, QEvent* event) override;

    Workspace workspace_;

private:
    ui::QsGrid* grid_;
    ui::FlowLayout* filterBar_;
    QVBoxLayout* tasks_;
};

/// Runs the operation and reports an Error in the panel's error box under the title; false when it failed.
bool reported(
    ui::Pan& panel, const QString& title, const std::function<void()>& operation, const QString& description = {});

} // namespace tarvo::app
