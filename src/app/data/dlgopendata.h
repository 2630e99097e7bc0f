// The data-location wizard: where the data store is, a folder of local tables or an SQL Server database with its
// login, as a data-source string.
#pragma once

#include "core/qsconnstring.h"
#include "ui/qsdialog.h"

#include <QStackedWidget>

namespace tarvo::ui {
class QsButton;
class QsCheckBox;
class QsEditBox;
class QsOptionGroup;
class QsTextBox;
} // namespace tarvo::ui

namespace tarvo::app {

class DlgOpenData : public ui::QsDialog {
    Q_OBJECT

public:
    /// The drivers are asked for when an SQL Server string is built.
    explicit DlgOpenData(QsConnString::DriverList drivers, QWidget* parent = nullptr);

    /// Builds the string from the choices: "NATIVE;" and the folder as typed, or "ODBC;" with the newest SQL Server
    /// driver, the server, the database and either Windows authentication or the login. Raises when no SQL Server
    /// driver is installed.
    QString dataConnString() const;
    /// Takes the choices from a string; raises "Parse(): Niewłaściwy typ danych." for one of neither kind.
    void setDataConnString(const QString& text);

    /// 1 local tables, 2 SQL Server.
    int dataType() const;
    /// The page shown, from 1: the kind, the folder, the server, the summary.
    int page() const { return pages_->currentIndex() + 1; }
    void next();
    void prev();

private:
    void showPage(int page);
    void choosePathType(int type);
    void browse();
    void refreshLogin();

    QsConnString::DriverList drivers_;
    QStackedWidget* pages_;
    ui::QsOptionGroup* opgType_;
    ui::QsOptionGroup* opgPathType_;
    ui::QsTextBox* txtPath_;
    ui::QsTextBox* txtServer_;
    ui::QsTextBox* txtDatabase_;
    ui::QsCheckBox* chkTrusted_;
    ui::QsTextBox* txtUser_;
    ui::QsTextBox* txtPassword_;
    ui::QsEditBox* txtSummary_;
    ui::QsButton* btnPrev_;
    ui::QsButton* btnNext_;
};

} // namespace tarvo::app
