// The dialogs that show XML results: the errors of a schema check, and a preview of a document that can be saved.
#pragma once

#include "ui/qsdialog.h"
#include "ui/text_box.h"

#include <QPlainTextEdit>

namespace tarvo::app {

/// `dlgXmlErrors`: the number of errors and their summary, unchanged and scrollable.
class DlgXmlErrors : public ui::QsDialog {
    Q_OBJECT

public:
    explicit DlgXmlErrors(QWidget* parent = nullptr);

    void setErrorCount(int count) { count_->setText(QString::number(count)); }
    void setErrorSummary(const QString& summary) { summary_->setPlainText(summary); }
    QString errorSummary() const { return summary_->toPlainText(); }

private:
    ui::QsTextBox* count_;
    QPlainTextEdit* summary_;
};

/// `dlgXmlPreview`: the document as a UTF-8 file of its own, which goes when the dialog does.
class DlgXmlPreview : public ui::QsDialog {
    Q_OBJECT

public:
    explicit DlgXmlPreview(QWidget* parent = nullptr);
    ~DlgXmlPreview() override;

    /// Shows the document; one that does not parse shows the error box and an empty preview.
    void displayXml(const QString& xml);
    /// Saves the document where the user chooses, or to the file given.
    void saveDocAs(const QString& file = {});

    QString shown() const { return view_->toPlainText(); }
    const QString& tmpFile() const { return tmpFile_; }

private:
    void removeTmpFile();

    QString doc_;
    QString tmpFile_;
    QPlainTextEdit* view_;
};

} // namespace tarvo::app
