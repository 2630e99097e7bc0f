// The company record window: one company or natural person of the register, its names, group, remarks and the
// company XML with identification, address, tax office, owner and the person who prepares its declarations.
#pragma once

#include "app/panels/company_xml.h"
#include "app/panels/workspace.h"
#include "store/records.h"
#include "ui/app_windows.h"

#include <QStandardItemModel>

namespace tarvo::ui {
class QsComboBox;
class QsEditBox;
class QsOptionGroup;
class QsPageFrame;
class QsTextBox;
class QsButton;
} // namespace tarvo::ui

namespace tarvo::app {

class FrmFirma : public ui::Frm {
    Q_OBJECT

public:
    explicit FrmFirma(const Workspace& workspace, QWidget* parent = nullptr);

    /// An empty company in mode "ADD"; false when it failed or changes wait.
    bool addCompany();
    /// The stored company in mode "EDIT", or "READ" for `requery`; false when it failed or changes wait.
    bool edit(int firid);
    bool requery(int firid);
    /// Validates and stores the company, tells the lists, and goes to "READ"; false when refused or failed.
    bool save() override;
    /// Discards what was typed since the company was read.
    void revert() override;
    /// Fills the window from a FIRMA document, after `addCompany`; false, with the error shown, when it cannot be read.
    bool importXml(const QString& xml);

    /// The company XML of what the window shows.
    QString curToXml() const;
    bool isDataModified() override;
    void setMode(const QString& mode) override;

    /// The key of the company shown; 0 for a new one.
    int firid() const { return stored_.firid; }
    /// What the window shows, field by field.
    CompanyData shown() const;
    QString grupa() const;
    QString opis() const;
    ui::QsPageFrame* pages() const { return pages_; }

protected:
    void dataOpen() override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool loadCompany(int firid, const QString& mode);
    void show(const CompanyData& data, const QString& grupa, const QString& opis);
    /// Remembers what is shown as unchanged.
    void markUnchanged();
    void buildGroups(const QString& chosen);
    void openAt(const QString& mode);
    /// Raises "INFO:…" for what the user must mend.
    void dataValidate(const QString& firma) const;
    bool leaveShortName();
    bool leaveDictionary(ui::QsComboBox* box);
    void leaveGroup();

    Workspace workspace_;
    store::Company stored_;
    CompanyData unchanged_;
    QString unchangedGrupa_;
    QString unchangedOpis_;
    bool discarding_ = false;

    QStandardItemModel countries_;
    QStandardItemModel offices_;
    QStandardItemModel groups_;
    QStringList storedGroups_;

    ui::QsPageFrame* pages_;
    ui::QsTextBox* txtID_;
    ui::QsTextBox* txtNIP_;
    ui::QsTextBox* txtRegon_;
    ui::QsOptionGroup* opgRodzaj_;
    ui::QsTextBox* txtNazwa_;
    ui::QsComboBox* cboKraj_;
    ui::QsTextBox* txtWojewodztwo_;
    ui::QsTextBox* txtPowiat_;
    ui::QsTextBox* txtGmina_;
    ui::QsTextBox* txtUlica_;
    ui::QsTextBox* txtNrDomu_;
    ui::QsTextBox* txtNrLokalu_;
    ui::QsTextBox* txtMiejscowosc_;
    ui::QsTextBox* txtKod_;
    ui::QsTextBox* txtPoczta_;
    ui::QsTextBox* txtNazwisko_;
    ui::QsTextBox* txtImie_;
    ui::QsTextBox* txtDataur_;
    ui::QsTextBox* txtPesel_;
    ui::QsTextBox* txtImieo_;
    ui::QsTextBox* txtImiem_;
    ui::QsTextBox* txtMiejsceUr_;
    ui::QsTextBox* txtENazwisko_;
    ui::QsTextBox* txtEImie_;
    ui::QsTextBox* txtETelefon_;
    ui::QsComboBox* cboUsk_;
    ui::QsComboBox* cboGrupa_;
    ui::QsEditBox* edtInfo_;
    ui::QsButton* btnDalej_;
    ui::QsButton* btnAnuluj_;
    /// The names chosen last in the country and office boxes, which the document keeps beside their codes.
    QString krajName_;
    QString usName_;
};

} // namespace tarvo::app
