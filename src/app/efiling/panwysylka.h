// The sending panel: the declarations on their way to the gateway, from which they are sent, their receipts
// fetched, their sending information shown and a declaration withdrawn from sending.
#pragma once

#include "app/efiling/context.h"
#include "app/panels/list_print.h"
#include "store/records.h"
#include "ui/app_windows.h"

#include <QHash>
#include <QStandardItemModel>

#include <vector>

namespace tarvo::app {

class PanWysylka : public ui::Pan, public PrintablePanel {
    Q_OBJECT

public:
    /// The state filter that lists the states 2, 3, 4 and 9 whatever their sending time.
    static constexpr int allStates = 999;

    explicit PanWysylka(EfilingContext& context, QWidget* parent = nullptr);
    /// Prints the list as it shows.
    void print() override;

    void requery() override { requery(pStatus_, pOkres_); }
    /// The declarations in the state that were sent in the month (six digits), or with 999 those on the road.
    void requery(int status, const QString& okres);
    bool displayDoc();
    bool displayInfo();
    void edit() override { displayInfo(); }
    void sendDoc(bool all);
    void getUpo(bool all);
    /// Withdraws the current declaration from sending.
    void remove() override;
    /// The withdraw wizard over the list's filter, standing on the current declaration.
    void deleteAll();
    /// `import`: the import wizard, modally; then the list is read again.
    void importFiles();
    void navigate(const QString& target) override;
    void changed(const QString& mode, qint64 key) override;

    ui::QsGrid* grid() const { return grid_; }
    /// The declaration the list stands on; none without a current row.
    const store::Declaration* current() const;
    int rowCount() const { return int(rows_.size()); }
    const store::Declaration& row(int index) const { return rows_[size_t(index)]; }
    /// Makes the declaration current; false when the list has no such row.
    bool locate(int frmid);
    int pStatus() const { return pStatus_; }
    QString pOkres() const { return pOkres_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    std::unique_ptr<RowSource> exportPrepareCursor() override;
    void dataSummary() override;

private:
    void dataRequery(int status, const QString& okres);
    void dataDelete();
    void fill();
    int currentIndex() const;

    EfilingContext& context_;
    int pStatus_ = allStates;
    QString pOkres_;
    std::vector<store::Declaration> rows_;
    /// The company's short name of each declaration listed.
    QHash<int, QString> firma_;
    QStandardItemModel model_;
    ui::QsGrid* grid_;
};

/// The list's text of a declaration's gateway status: the code, " - " and the first 249 characters of its text;
/// empty before any answer.
QString statusText(const store::Declaration& declaration, int length = 249);

} // namespace tarvo::app
