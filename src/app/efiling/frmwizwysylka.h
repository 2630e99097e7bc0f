// The sending wizard: the declarations handed over for sending are chosen, signed with the chosen certificate or
// with authorising data, and sent to the gateway one after the other.
#pragma once

#include "app/efiling/batch_wizard.h"

#include "efiling/qstarvodoc.h"

#include <QCheckBox>
#include <QLineEdit>

namespace tarvo::app {

class FrmWizWysylka : public BatchWizard {
    Q_OBJECT

public:
    explicit FrmWizWysylka(EfilingContext& context, QWidget* parent = nullptr);

    /// Reads the declarations in state 2, or only that one; with one that can be chosen, opens the start page.
    bool requery(int frmid = -1);
    bool selectDoc();
    bool selectCertificate();
    void displayCertificate();
    QString validateCertificate();
    void showPage(int page) override;
    void next() override;
    void prev() override;
    void sendDoc();

    QString certificateHash() const { return certificateHash_; }
    /// Takes the thumbprint only when the certificate can be found; an empty one changes nothing.
    void setCertificateHash(const QString& thumbprint);
    QString certificateCName() const { return certificateCName_; }
    int docSelected() const { return docSelected_; }
    int cntDocSign() const { return cntDocSign_; }
    int cntDocSuccess() const { return cntDocSuccess_; }
    QChar gate() const { return gate_; }

    QCheckBox* consent() const { return consent_; }
    QLineEdit* pinBox() const { return pin_; }
    /// The report of the run as it stands.
    QString report() const override;

protected:
    void getSettings() override;
    void setSettings() override;
    void startup() override;
    QString stopQuestion() const override { return QStringLiteral("Czy chcesz przerwać wysyłkę?"); }

private:
    void mfSendDoc(const QString& thumbprint, const QString& pin, QChar gate);
    /// One declaration: re-read, signed, sent and stored, or left as it was.
    void sendOne(efiling::QsTarvoDoc& doc, RunListRow& row);
    void refreshStart();

    QString certificateHash_;
    QString certificateCName_;
    int docSelected_ = 0;
    int cntDocSign_ = 0;
    int cntDocSuccess_ = 0;
    int frmid_ = 0;
    QChar gate_ = u'T';

    QLineEdit* signer_;
    QCheckBox* consent_;
    QLineEdit* pin_;
    QLabel* selected_;
    QLabel* toSign_;
    QLabel* summarySelected_;
    QLabel* summarySent_;
    QList<QWidget*> certificateControls_;
};

} // namespace tarvo::app
