// The viewer of a run's plain-text report, which can save it as a text file.
#pragma once

#include "ui/qsdialog.h"

#include <QPlainTextEdit>

namespace tarvo::app {

class DlgTxtPreview : public ui::QsDialog {
    Q_OBJECT

public:
    explicit DlgTxtPreview(QWidget* parent = nullptr);

    void displayTxt(const QString& text);
    QString text() const { return box_->toPlainText(); }
    /// Writes the text unchanged, in the Windows code page of Polish, to the file or to one the user chooses.
    void saveDocAs(const QString& file = {});

    /// "Raport " and the time as fourteen digits.
    static QString proposedName(const QDateTime& at);

private:
    QPlainTextEdit* box_;
    /// The text as given, with its CR LF line ends, which the box shows as plain line breaks.
    QString text_;
};

} // namespace tarvo::app
