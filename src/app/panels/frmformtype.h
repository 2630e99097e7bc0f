// The read-only window of a form type's properties, as the form-type registry holds them.
#pragma once

#include "app/panels/workspace.h"
#include "ui/app_windows.h"

namespace tarvo::ui {
class QsOptionGroup;
class QsTextBox;
} // namespace tarvo::ui

class QPlainTextEdit;

namespace tarvo::app {

/// `frmFormType`: what the registry holds of one form type and version.
class FrmFormType : public ui::Frm {
    Q_OBJECT

public:
    explicit FrmFormType(const Workspace& workspace, QWidget* parent = nullptr);
    /// Shows the registered type and version; false, after saying why, when there is none.
    bool requery(const QString& typ, const QString& wer);
    void requery() override {}

    QString formText() const;
    QString attachments() const;

private:
    Workspace workspace_;
    ui::QsTextBox* formularz_;
    QPlainTextEdit* opis_;
    ui::QsTextBox* okresOd_;
    ui::QsTextBox* okresDo_;
    ui::QsTextBox* podstawa_;
    QPlainTextEdit* zalaczniki_;
    ui::QsOptionGroup* mf_;
};

} // namespace tarvo::app
