// The list of a batch wizard: the declarations offered for one run, each chosen or not, with its log, shown in a
// grid that sorts and filters them and in whose order the run goes.
#pragma once

#include "efiling/runreport.h"
#include "efiling/sendroad.h"
#include "store/records.h"
#include "ui/grid.h"

#include <QStandardItemModel>

#include <vector>

namespace tarvo::app {

struct RunListRow {
    store::DeclarationListRow declaration;
    bool selected = true;
    efiling::LogEntry log;
    std::optional<int> mfstatus;
    QString mfstatinfo;
    QString refid;

    efiling::RunRow reportRow() const;
};

/// "CIT-8 (21)": the form and its version, trimmed.
QString formCaption(const QString& typ, const QString& wer);

class RunList : public QObject {
    Q_OBJECT

public:
    /// Shows the columns "Wybór", "Firma", "Formularz" and "Opis" in the grid. Enter, Space and a click on a row
    /// invert its choice; F3 searches.
    RunList(ui::QsGrid& grid, QObject* parent = nullptr);

    void setRows(const std::vector<store::DeclarationListRow>& rows);
    int size() const { return int(rows_.size()); }
    RunListRow& at(int row) { return rows_[size_t(row)]; }
    const RunListRow& at(int row) const { return rows_[size_t(row)]; }

    /// The rows as the grid shows them, in its order and within its filter.
    QList<int> shownRows() const;
    /// The rows chosen among those shown, in the grid's order.
    QList<int> chosenRows() const;
    /// What the run's report says of each chosen row, in the same order.
    QList<efiling::RunRow> chosenReportRows() const;
    /// The row the grid stands on; -1 without one.
    int current() const;

    void selectChange();
    void selectAll();
    void selectInvert();
    void selectNone();

signals:
    void choiceChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showChoice(int row);
    /// Keeps the current row by its key after the choice of every row changed.
    void keepCurrent(const std::function<void()>& change);

    ui::QsGrid& grid_;
    QStandardItemModel model_;
    std::vector<RunListRow> rows_;
};

} // namespace tarvo::app
