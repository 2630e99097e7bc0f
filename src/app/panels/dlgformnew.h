// The new-declaration dialog: the group of forms, the form type and version, and the company whose data go in.
#pragma once

#include "store/supplied_tables.h"
#include "ui/qsdialog.h"

#include <QStandardItemModel>

#include <vector>

namespace tarvo::ui {
class QsComboBox;
class QsListBox;
} // namespace tarvo::ui

namespace tarvo::app {

/// A company as a list offers it for choosing.
struct CompanyChoice {
    int firid = 0;
    QString firma;
};

/// The groups of forms that the lists offer, in their order.
QStringList formGroups();

class DlgFormNew : public ui::QsDialog {
    Q_OBJECT

public:
    /// The registry's rows and the companies of the calling list, in its order.
    DlgFormNew(std::vector<store::FormType> types, std::vector<CompanyChoice> companies, QWidget* parent = nullptr);

    /// Empty or "*" for all groups; setting it rebuilds the list of forms.
    QString frtGrupa() const { return grupa_; }
    void setFrtGrupa(const QString& grupa);
    /// The chosen form: its type and its version, each padded with blanks to 10 characters.
    QString frtTypWer() const { return typWer_; }
    void setFrtTypWer(const QString& typWer);
    QString frtTyp() const { return typWer_.left(10); }
    QString frtWersja() const { return typWer_.mid(10, 10); }
    /// The company key; 0 for none.
    int frtFirma() const;
    void setFrtFirma(int firid);

    ui::QsListBox* groupList() const { return lstGrupa_; }
    ui::QsListBox* formList() const { return lstTyp_; }
    ui::QsComboBox* companyBox() const { return cboFirma_; }

private:
    void rebuildForms();

    std::vector<store::FormType> types_;
    QString grupa_;
    QString typWer_;
    QStandardItemModel groups_;
    QStandardItemModel forms_;
    QStandardItemModel companies_;
    ui::QsListBox* lstGrupa_;
    ui::QsListBox* lstTyp_;
    ui::QsComboBox* cboFirma_;
};

} // namespace tarvo::app
