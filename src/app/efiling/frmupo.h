// The receipt viewer: the official receipt stored with one declaration, the errors it reports and the check of its
// signature, read-only, with the export of the signed receipt as a file. One viewer serves every receipt version.
#pragma once

#include "app/efiling/context.h"
#include "app/efiling/receipt_print.h"
#include "app/printing/window_print.h"
#include "efiling/qstarvoupo.h"
#include "efiling/receipt.h"
#include "store/records.h"
#include "ui/app_windows.h"
#include "ui/page_frame.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStandardItemModel>

namespace tarvo::app {

class FrmUpo : public ui::Frm {
    Q_OBJECT

public:
    explicit FrmUpo(EfilingContext& context, QWidget* parent = nullptr);

    /// Reads the receipt of the declaration (0: the one read last) and, unless told not to, shows it.
    bool requery(int frmid = 0, bool noShow = false);
    /// Writes the stored signed receipt to the file, or to one the user chooses.
    bool exportUpo(const QString& file = {});
    void setMode(const QString& mode) override;
    /// Reads the receipt without showing it and prints it with the settings string, or with the window's own when
    /// it is empty; false, after telling the user, when it could not.
    bool printForm(int frmid, const QString& settings = {});
    /// Prints the receipt shown.
    bool printReport();
    /// The print dialog, without a choice of documents: a receipt is one.
    bool printSetup();
    /// The receipt shown in a new preview window; false, with no window, on failure.
    bool printPreview();
    void about() override;
    WindowPrint& print() { return print_; }

    const efiling::ReceiptFields& fields() const { return fields_; }
    bool sigStatus() const { return sigStatus_; }
    QString sigStatusInfo() const { return sigStatusInfo_; }
    QString sigSubject() const { return sigSubject_; }
    QDateTime sigTime() const { return sigTime_; }
    ui::QsPageFrame* pages() const { return pages_; }
    QStandardItemModel& errors() { return errors_; }
    static constexpr const char* formName = "Poświadczenie odbioru UPO";
    static constexpr const char* formDescription = "Urzędowe Poświadczenie Odbioru";

protected:
    /// The print settings are read and kept in this window's own layout, without the page choice.
    void getSettings() override;
    void setSettings() override;

private:
    void parseUpo();
    ReceiptPrintData printData() const;
    void showFields();

    EfilingContext& context_;
    efiling::QsTarvoUpo oUpo_;
    store::Declaration read_;
    int pFormid_ = 0;
    efiling::ReceiptFields fields_;
    bool sigStatus_ = false;
    QString sigStatusInfo_;
    QString sigSubject_;
    QDateTime sigTime_;

    WindowPrint print_;
    ui::QsPageFrame* pages_;
    QStandardItemModel errors_;
    QList<QLineEdit*> boxes_;
    QRadioButton* registered_;
    QRadioButton* notRegistered_;
    QLineEdit* sigStatusBox_;
    QLineEdit* sigTimeBox_;
    QLineEdit* sigSubjectBox_;
    QPlainTextEdit* sigInfoBox_;
    class QPushButton* closeButton_;
};

} // namespace tarvo::app
