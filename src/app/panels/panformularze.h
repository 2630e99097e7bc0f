// The form-types panel: the registered form types and versions, narrowed to a group and to the current versions.
#pragma once

#include "app/panels/frmformtype.h"
#include "app/panels/list_panel.h"
#include "app/panels/list_print.h"

#include <QStandardItemModel>

namespace tarvo::ui {
class QsComboBox;
class QsOptionGroup;
} // namespace tarvo::ui

namespace tarvo::app {

class PanFormularze : public ListPanel, public PrintablePanel {
    Q_OBJECT

public:
    explicit PanFormularze(const Workspace& workspace, QWidget* parent = nullptr);
    /// Prints the list as it shows.
    void print() override;

    /// 1 all versions, 2 only the current ones.
    int pWer() const { return wer_; }
    QString pGrupa() const { return grupa_; }
    void requery(int wer, const QString& grupa);
    void requery() override { requery(wer_, grupa_); }

    /// The properties window of the current row; none when there is no row or it failed.
    FrmFormType* editProperties();
    /// A new declaration of the current row's type and version, for the company chosen in the company-choice
    /// dialog or for none; true when its window opened.
    bool addForm();
    void navigate(const QString& target) override;

protected:
    bool listKey(int key) override;
    void listOpen() override { editProperties(); }
    std::unique_ptr<RowSource> exportPrepareCursor() override;

private:
    void dataRequery(int wer, const QString& grupa);

    int wer_ = 1;
    QString grupa_ = QStringLiteral("*");
    std::vector<store::FormType> shown_;
    QStandardItemModel rows_;
    QStandardItemModel groups_;
    ui::QsComboBox* cboGrupa_;
    ui::QsOptionGroup* opgWer_;
    bool filling_ = false;
};

} // namespace tarvo::app
