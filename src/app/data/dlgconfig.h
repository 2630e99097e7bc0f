// The options dialog: the first panel after start, how often the update check is offered, the backup folder and the
// certificate that signs declarations.
#pragma once

#include "ui/qsdialog.h"

namespace tarvo::ui {
class QsComboBox;
class QsTextBox;
} // namespace tarvo::ui

namespace tarvo::app {

/// What the options dialog asks of the certificates.
class SigningCertificates {
public:
    virtual ~SigningCertificates() = default;
    /// The certificate's summary; raises when it is not found.
    virtual QString summary(const QString& hash) = 0;
    /// The hash of the certificate chosen, among the qualified ones only when asked; empty when cancelled.
    virtual QString choose(bool qualifiedOnly) = 0;
    virtual void display(const QString& hash) = 0;
};

class DlgConfig : public ui::QsDialog {
    Q_OBJECT

public:
    /// In release mode only qualified certificates are offered.
    DlgConfig(SigningCertificates& certificates, bool releaseMode, QWidget* parent = nullptr);

    /// 1 "Panel startowy", 2 "Lista firm", 3 "Lista deklaracji", 4 "Ostatnio wyświetlany panel".
    int startPanel() const;
    void setStartPanel(int panel);
    /// Days: 7, 30 or 0.
    int autoUpdate() const;
    void setAutoUpdate(int days);
    QString backupPath() const;
    void setBackupPath(const QString& folder);
    QString certHash() const { return certHash_; }
    /// An empty hash is ignored; one whose certificate cannot be read is not taken, and nothing is shown.
    void setCertHash(const QString& hash);
    QString certInfo() const;

    void selectCertificate();
    bool displayCertificate();

private:
    void browseBackup();

    SigningCertificates& certificates_;
    bool releaseMode_;
    QString certHash_;
    ui::QsComboBox* cboStartPanel_;
    ui::QsComboBox* cboAutoUpdate_;
    ui::QsTextBox* txtBackupPath_;
    ui::QsTextBox* txtCertInfo_;
};

} // namespace tarvo::app
