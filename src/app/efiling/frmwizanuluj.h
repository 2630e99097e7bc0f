// The withdraw wizard: several declarations of the sending panel's list taken off the sending road at once, each by
// the same rule as a single one.
#pragma once

#include "app/efiling/batch_wizard.h"

namespace tarvo::app {

class FrmWizAnuluj : public BatchWizard {
    Q_OBJECT

public:
    explicit FrmWizAnuluj(EfilingContext& context, QWidget* parent = nullptr);

    /// Lists what the sending panel lists for the state filter and month, none chosen at first.
    bool requery(int status, const QString& okres);
    /// Stands on the declaration and chooses it.
    void locate(int frmid);
    bool selectDoc();
    void showPage(int page) override;
    void next() override;
    void prev() override;

    int docSelected() const { return docSelected_; }
    int docWithdrawn() const { return docWithdrawn_; }

protected:
    QString stopQuestion() const override { return QStringLiteral("Czy chcesz przerwać anulowanie wysyłki?"); }

private:
    void withdrawAll();

    int docSelected_ = 0;
    int docWithdrawn_ = 0;
    QLabel* toWithdraw_;
    QLabel* summarySelected_;
    QLabel* summaryWithdrawn_;
};

/// Withdraws the declaration by the rule of the road: refused with the panel's message for a production send that
/// is neither waiting nor rejected, and with "dataDelete(): Niepoprawny status: " for any other state it may not
/// leave.
void withdrawDeclaration(store::Store& store, const store::Declaration& declaration);

} // namespace tarvo::app
