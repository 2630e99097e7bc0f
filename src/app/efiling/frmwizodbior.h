// The receipt wizard: the official receipts of the sent declarations are fetched from the gateway, checked and
// stored with their declarations one after the other.
#pragma once

#include "app/efiling/batch_wizard.h"
#include "app/printing/window_print.h"
#include "efiling/qstarvoupo.h"

#include <QButtonGroup>
#include <QLineEdit>

namespace tarvo::app {

class FrmWizOdbior : public BatchWizard {
    Q_OBJECT

public:
    explicit FrmWizOdbior(EfilingContext& context, QWidget* parent = nullptr);

    /// Reads the declarations in state 4, or only that one in state 4 or 5; with one that can be chosen, opens the
    /// start page.
    bool requery(int frmid = -1);
    bool selectDoc();
    void showPage(int page) override;
    void next() override;
    void prev() override;
    void getUpo();
    QString report() const override;

    int docSelected() const { return docSelected_; }
    int docSuccess() const { return docSuccess_; }
    int docError() const { return docError_; }
    /// The printer that the summary shows.
    QString shownPrinter() const { return printer_->text(); }
    int docPrinted() const { return docPrinted_; }
    /// 1 declarations with their receipts, 2 receipts only, 3 declarations only.
    int printScope() const { return printScope_; }
    void setPrintScope(int scope);
    bool printSetup();
    void printDocs();
    /// `upoloaddata`: a record for every receipt stored with a declaration of the list, chosen or not, fetched by
    /// this run or before, in the list's order and within its filter.
    printing::TableCursor upoLoadData();
    /// `printupo`: the print dialog, then the batch receipt report of `upoLoadData` with the wizard's settings;
    /// false when the dialog was cancelled or the report failed, which the user was told of.
    bool printUpo();
    WindowPrint& print() { return print_; }

protected:
    QString stopQuestion() const override
    {
        return activePage() == 5 ? QStringLiteral("Czy chcesz przerwać drukowanie deklaracji?")
                                 : QStringLiteral("Czy chcesz przerwać pobieranie potwierdzeń?");
    }
    void getSettings() override;
    void setSettings() override;

private:
    void mfGetUpo();
    void fetchOne(efiling::QsTarvoUpo& upo, RunListRow& row);
    void docPrintAll();
    /// Asks whether to go on after a failed print; false when the run is to stop.
    void printFailed(const QString& error);

    int frmid_ = 0;
    int docSelected_ = 0;
    int docSuccess_ = 0;
    int docError_ = 0;
    int docPrinted_ = 0;
    int printScope_ = 1;
    WindowPrint print_;
    QButtonGroup* scope_;
    QLineEdit* printer_;
    QLabel* finishSelected_;
    QLabel* finishFetched_;
    QLabel* finishPrinted_;
    QLabel* toFetch_;
    QLabel* summarySelected_;
    QLabel* summaryFetched_;
    QLabel* summaryErrors_;
};

} // namespace tarvo::app
