// The receipt wizard: the official receipts of the sent declarations are fetched from the gateway, checked and
// stored with their declarations one after the other.
#pragma once

#include "app/efiling/batch_wizard.h"
#include "efiling/qstarvoupo.h"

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
    void genReport();
    QString report() const;

    int docSelected() const { return docSelected_; }
    int docSuccess() const { return docSuccess_; }
    int docError() const { return docError_; }

protected:
    QString stopQuestion() const override { return QStringLiteral("Czy chcesz przerwać pobieranie potwierdzeń?"); }

private:
    void mfGetUpo();
    void fetchOne(efiling::QsTarvoUpo& upo, RunListRow& row);

    int frmid_ = 0;
    int docSelected_ = 0;
    int docSuccess_ = 0;
    int docError_ = 0;
    QLabel* toFetch_;
    QLabel* summarySelected_;
    QLabel* summaryFetched_;
    QLabel* summaryErrors_;
};

} // namespace tarvo::app
