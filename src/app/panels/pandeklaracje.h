// The declarations panel: every declaration that passes the company, group and period filters, with its state,
// and the operations on the declaration in the current row.
#pragma once

#include "app/panels/list_models.h"
#include "app/panels/list_panel.h"
#include "app/panels/list_print.h"

#include <QStandardItemModel>

#include <functional>
#include <optional>

namespace tarvo::ui {
class QsComboBox;
}

namespace tarvo::app {

struct EfilingContext;

class PanDeklaracje : public ListPanel, public PrintablePanel {
    Q_OBJECT

public:
    explicit PanDeklaracje(const Workspace& workspace, QWidget* parent = nullptr);
    /// Prints the list as it shows.
    void print() override;

    // The filter keys, in which "*" means all.
    QString pFirid() const { return firid_; }
    QString pGrupa() const { return grupa_; }
    QString pRok() const { return rok_; }
    QString pMies() const { return mies_; }
    /// Sets the company filter key and tells `companyChosen` of it.
    void setPFirid(const QString& key);
    /// Told the company that the company filter names whenever it is set; none when it names all or none.
    std::function<void(std::optional<int> firid)> companyChosen;
    /// The year followed by the month, or by "*" for the whole year.
    QString pOkres() const;
    /// A key beginning with "*" is any period; otherwise the year and the month, a missing month the whole year.
    void setPOkres(const QString& key);

    /// Shows the list for the keys given, the current ones for those not given, and makes the declaration current.
    void requery(std::optional<QString> firid, std::optional<QString> grupa = {}, std::optional<QString> okres = {},
        int frmid = 0);
    void requery() override { requery(std::nullopt); }
    /// Re-reads the companies and the declarations; raises and shows nothing.
    void dataRequery(const QString& firid, const QString& grupa, const QString& okres);

    // The operations on the current declaration; each reports to the user, and false means refused, cancelled or
    // failed.
    bool addDeclaration(int firid = -1);
    bool editDeclaration();
    bool cloneDeclaration(std::optional<bool> frontOnly = std::nullopt);
    bool addFile(const QString& path = {}, int firid = -1);
    bool deleteDeclaration();
    bool sendMf();
    bool validateMf();
    /// Prints the current declaration with its stored print settings, without showing it.
    bool printForm();
    /// The batch print and the batch hand-over: the wizard over the list's filters, shown modally; false when it
    /// could not be opened, which the user was told.
    bool printAll();
    bool sendMfAll();
    /// The properties window of the current declaration.
    bool editProperties();
    /// The receipt of the current declaration, once it has one.
    bool displayUpo();
    /// What the properties window and the receipt viewer work with; none where they are not at hand.
    std::function<EfilingContext*()> efiling;
    /// The schema check of the current declaration's Ministry XML; true without errors. Raises.
    bool xmlValidate(int& errorCount, QString& errors);

    void add() override { addDeclaration(); }
    void edit() override { editDeclaration(); }
    void remove() override { deleteDeclaration(); }

    /// The current row; none in an empty list.
    std::optional<store::DeclarationListRow> current() const;
    const DeclarationRows& rows() const { return rows_; }
    ui::QsComboBox* companyBox() const { return cboFirma_; }
    ui::QsComboBox* groupBox() const { return cboGrupa_; }
    ui::QsComboBox* yearBox() const { return cboRok_; }
    ui::QsComboBox* monthBox() const { return cboMies_; }

public slots:
    void changed(const QString& mode, qint64 key) override;

protected:
    void getSettings() override;
    void setSettings() override;
    std::unique_ptr<RowSource> exportPrepareCursor() override;
    bool listKey(int key) override;
    void listOpen() override { editDeclaration(); }
    void refresh() override;

private:
    EfilingContext& efilingContext();
    void fillCompanies();
    void showFilters();
    void chosen(ui::QsComboBox* box);
    /// Reports the schema errors and offers their list.
    void offerErrors(const QString& question, const QString& description, int count, const QString& errors);

    QString firid_ = QStringLiteral("*");
    QString grupa_ = QStringLiteral("*");
    QString rok_;
    QString mies_ = QStringLiteral("*");
    DeclarationRows rows_;
    std::vector<store::CompanyListRow> companies_;
    QStandardItemModel companyItems_;
    QStandardItemModel groupItems_;
    QStandardItemModel yearItems_;
    QStandardItemModel monthItems_;
    ui::QsComboBox* cboFirma_;
    ui::QsComboBox* cboGrupa_;
    ui::QsComboBox* cboRok_;
    ui::QsComboBox* cboMies_;
    bool filling_ = false;
};

} // namespace tarvo::app
