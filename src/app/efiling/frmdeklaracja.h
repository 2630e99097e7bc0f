// The declaration properties window: everything held about one stored declaration on its way through e-filing, with
// its description, period and company open to change.
#pragma once

#include "app/efiling/context.h"
#include "efiling/qstarvodoc.h"
#include "efiling/qstarvoupo.h"
#include "store/records.h"
#include "ui/app_windows.h"
#include "ui/page_frame.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <memory>

namespace tarvo::app {

/// The sentence that the properties window gives a send state.
QString sendStateSentence(int sendstat, const QString& sigtype);

/// The result of checking one signature, as the window shows it.
struct SignatureSummary {
    QString status;
    QString statusInfo;
    // A default QDateTime is invalid, so a signature without a known time can be told apart from
    // one that has a time.
    QDateTime time;
    QString subject;
};

// Keeps the declaration as it was read in read_, apart from the text held by the boxes. edited()
// is const and returns a record of its own, so putting the changed values together leaves read_ as
// it stands.
class FrmDeklaracja : public ui::Frm {
    Q_OBJECT

public:
    explicit FrmDeklaracja(EfilingContext& context, QWidget* parent = nullptr);

    bool edit(int frmid);
    bool requery(int frmid);
    bool save() override;
    void revert() override;
    void setMode(const QString& mode) override;
    bool isDataModified() override;
    // The optional keeps a declaration that has no document apart from one whose document is an
    // empty text.
    void showDoc(const std::optional<QString>& xml);

    ui::QsPageFrame* pages() const { return pages_; }
    // This and the two summaries below are references into the window, so a caller that needs the
    // values after another read must copy them.
    const store::Declaration& declaration() const { return read_; }
    const SignatureSummary& signature() const { return sig_; }
    const SignatureSummary& receipt() const { return upo_; }
    QLineEdit* opisBox() const { return opis_; }
    QLineEdit* okresBox() const { return okres_; }
    QComboBox* firmaBox() const { return firma_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool open(int frmid, const QString& mode);
    void dataRequery(int frmid);
    void dataSummary();
    void showRow();
    store::Declaration edited() const;

    // Held by reference, so the context must outlive the window.
    EfilingContext& context_;
    store::Declaration read_;
    int frmid_ = 0;
    // One summary type serves two signatures: sig_ is given out by signature() and upo_ by
    // receipt().
    SignatureSummary sig_;
    SignatureSummary upo_;
    // Both objects belong to the window and are empty until assigned, so code that uses them must
    // know that they were created.
    std::unique_ptr<efiling::QsTarvoDoc> odoc_;
    std::unique_ptr<efiling::QsTarvoUpo> oupo_;

    ui::QsPageFrame* pages_;
    QLineEdit* form_;
    QLineEdit* opis_;
    QLineEdit* okres_;
    QComboBox* firma_;
    QLineEdit* data_;
    QLineEdit* state_;
    QLineEdit* valid_;
    QPlainTextEdit* valinfo_;
    QLineEdit* sigStatus_;
    QLineEdit* sigTime_;
    QLineEdit* sigSubject_;
    QPlainTextEdit* sigInfo_;
    QLineEdit* sendState_;
    QLineEdit* mfstatus_;
    QPlainTextEdit* mfstatinfo_;
    QLineEdit* sentdate_;
    QLineEdit* refid_;
    QLineEdit* recvdate_;
    QLineEdit* upoStatus_;
    QLineEdit* upoTime_;
    QLineEdit* upoSubject_;
    QPlainTextEdit* upoInfo_;
    class QPushButton* saveButton_;
    class QPushButton* cancelButton_;
};

} // namespace tarvo::app
