// The data-management dialog: which store the application works with, and the choice of what to do with the data.
#pragma once

#include "ui/qsdialog.h"

namespace tarvo::ui {
class QsEditBox;
class QsTextBox;
class QsTskSecondary;
} // namespace tarvo::ui

namespace tarvo::app {

class DlgManageData : public ui::QsDialog {
    Q_OBJECT

public:
    explicit DlgManageData(QWidget* parent = nullptr);

    /// The store shown; the backup link is enabled only when it is not empty.
    void setDataConnectionString(const QString& text);
    QString dataConnectionString() const { return dataConnectionString_; }
    /// Shown as it stands: "otwarte" or "zamkniete".
    void setDataStatus(const QString& status);

    /// "OPEN", "CREATE", "BACKUP", "RESTORE" or "CANCEL".
    QString choice() const { return choice_; }

private:
    void choose(const QString& choice);

    QString dataConnectionString_;
    QString choice_ = QStringLiteral("CANCEL");
    ui::QsEditBox* txtLocation_;
    ui::QsTextBox* txtStatus_;
    ui::QsTskSecondary* tskBackup_;
};

} // namespace tarvo::app
