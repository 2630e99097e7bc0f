// The companies panel: the register of companies and persons, narrowed to a group, with registering, showing and
// deleting a company, reading one from a declaration file and making a new declaration for it.
#pragma once

#include "app/panels/list_models.h"
#include "app/panels/list_panel.h"
#include "app/panels/list_print.h"

#include <QStandardItemModel>

namespace tarvo::ui {
class QsComboBox;
}

namespace tarvo::app {

class FrmFirma;

class PanFirmy : public ListPanel, public PrintablePanel {
    Q_OBJECT

public:
    explicit PanFirmy(const Workspace& workspace, QWidget* parent = nullptr);
    /// Prints the list as it shows.
    void print() override;

    /// "*" all, "-" those without a group, else those whose group begins with it.
    QString pGrupa() const { return grupa_; }
    /// Re-reads the list for the group key, an empty key meaning the current one, and makes it current.
    void requery(const QString& grupa);
    void requery() override { requery(QString()); }

    /// The company window opened on a new company; none when it failed.
    FrmFirma* addCompany();
    FrmFirma* editCompany();
    /// False when nothing was done.
    bool deleteCompany();
    /// A new company filled from a declaration file; without a path the user chooses one.
    FrmFirma* addFile(const QString& path = {});
    bool addForm();
    void navigate(const QString& target) override;

    void add() override { addCompany(); }
    void edit() override { editCompany(); }
    void remove() override { deleteCompany(); }

    /// The key of the current company; 0 when the list is empty.
    int currentFirid() const;
    const CompanyRows& rows() const { return rows_; }
    ui::QsComboBox* groupBox() const { return cboGrupa_; }

public slots:
    void changed(const QString& mode, qint64 key) override;

protected:
    void dataRequery(const QString& grupa);
    void getSettings() override;
    void setSettings() override;
    std::unique_ptr<RowSource> exportPrepareCursor() override;
    bool listKey(int key) override;
    void listOpen() override { editCompany(); }

private:
    void rebuildGroups();
    FrmFirma* openCompany();

    QString grupa_ = QStringLiteral("*");
    CompanyRows rows_;
    QStringList groupNames_;
    QStandardItemModel groups_;
    ui::QsComboBox* cboGrupa_;
    bool filling_ = false;
};

} // namespace tarvo::app
