#include "app/data/dlgopendata.h"

#include "app/data/summary_text.h"
#include "core/qsshell.h"
#include "ui/boxes.h"
#include "ui/edit_box.h"
#include "ui/file_dialog.h"
#include "ui/option_group.h"
#include "ui/simple_controls.h"
#include "ui/task_links.h"
#include "ui/text_box.h"

#include <QBoxLayout>
#include <QDir>
#include <QFormLayout>

namespace tarvo::app {
namespace {

enum Page { kind = 1, folder, server, summary };

QWidget* makePage(const QString& name, const QString& heading, QLayout* content)
{
    auto* shown = new QWidget;
    shown->setObjectName(name);
    auto* layout = new QVBoxLayout(shown);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new ui::LblTitle(heading));
    layout->addLayout(content);
    layout->addStretch();
    return shown;
}

QString defaultFolder(bool common)
{
    const QString base = common ? QsShell::commonAppData() : QsShell::appData();
    return QDir::toNativeSeparators(base + QStringLiteral("/Quorvan Software/Tarvo"));
}

} // namespace

DlgOpenData::DlgOpenData(QsConnString::DriverList drivers, QWidget* parent)
    : QsDialog(parent)
    , drivers_(std::move(drivers))
    , pages_(new QStackedWidget)
    , opgType_(new ui::QsOptionGroup)
    , opgPathType_(new ui::QsOptionGroup)
    , txtPath_(new ui::QsTextBox)
    , txtServer_(new ui::QsTextBox)
    , txtDatabase_(new ui::QsTextBox)
    , chkTrusted_(new ui::QsCheckBox(QStringLiteral("Użyj &autoryzacji Windows")))
    , txtUser_(new ui::QsTextBox)
    , txtPassword_(new ui::QsTextBox)
    , txtSummary_(new ui::QsEditBox)
    , btnPrev_(new ui::QsButton(QStringLiteral("&Wstecz")))
    , btnNext_(new ui::QsButton(QStringLiteral("&Dalej")))
{
    setObjectName(QStringLiteral("DLGOPCJE"));
    setWindowTitle(QStringLiteral("Lokalizacja danych"));

    opgType_->setObjectName(QStringLiteral("opgDatatype"));
    opgType_->addOption(QStringLiteral("&Tabele lokalne (Pliki DBF)"), 1);
    opgType_->addOption(QStringLiteral("&Microsoft SQL Server"), 2);
    opgType_->setValue(1);
    opgType_->setAccessibleName(QStringLiteral("Typ bazy"));
    auto* kindPage = new QVBoxLayout;
    kindPage->addWidget(opgType_);

    opgPathType_->setObjectName(QStringLiteral("opgDatapathtype"));
    opgPathType_->addOption(QStringLiteral("Dane &prywatne"), 1);
    opgPathType_->addOption(QStringLiteral("Dane p&ubliczne (wszyscy użytkownicy)"), 2);
    opgPathType_->addOption(QStringLiteral("&Lokalizacja dowolna:"), 3);
    opgPathType_->setValue(3);
    opgPathType_->setAccessibleName(QStringLiteral("Lokalizacja danych"));
    txtPath_->setObjectName(QStringLiteral("txtDatapath"));
    txtPath_->setMaxLength(255);
    txtPath_->setMinimumWidth(fontMetrics().averageCharWidth() * 48);
    auto* browse = new ui::QsButton(QStringLiteral("P&rzeglądaj..."));
    browse->setObjectName(QStringLiteral("btnBrowse"));
    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(txtPath_, 1);
    pathRow->addWidget(browse);
    auto* folderPage = new QVBoxLayout;
    folderPage->addWidget(opgPathType_);
    folderPage->addWidget(ui::QsLabel::forControl(QStringLiteral("Wybierz &katalog:"), txtPath_));
    folderPage->addLayout(pathRow);

    txtServer_->setObjectName(QStringLiteral("txtSqlserver"));
    txtDatabase_->setObjectName(QStringLiteral("txtSqldatabase"));
    chkTrusted_->setObjectName(QStringLiteral("chkSqltrustedconnection"));
    chkTrusted_->setChecked(true);
    txtUser_->setObjectName(QStringLiteral("txtSqluser"));
    txtPassword_->setObjectName(QStringLiteral("txtSqlpassword"));
    txtPassword_->setEchoMode(QLineEdit::Password);
    auto* serverPage = new QFormLayout;
    serverPage->addRow(ui::QsLabel::forControl(QStringLiteral("Nazwa &serwera:"), txtServer_), txtServer_);
    serverPage->addRow(ui::QsLabel::forControl(QStringLiteral("Nazwa &bazy danych:"), txtDatabase_), txtDatabase_);
    serverPage->addRow(QString(), chkTrusted_);
    serverPage->addRow(ui::QsLabel::forControl(QStringLiteral("&Użytkownik:"), txtUser_), txtUser_);
    serverPage->addRow(ui::QsLabel::forControl(QStringLiteral("&Hasło:"), txtPassword_), txtPassword_);

    txtSummary_->setObjectName(QStringLiteral("txtSummary"));
    txtSummary_->setReadOnly(true);
    txtSummary_->setFixedHeight(fontMetrics().lineSpacing() * 3 + 12);
    txtSummary_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    auto* summaryPage = new QVBoxLayout;
    summaryPage->addWidget(ui::QsLabel::forControl(QStringLiteral("P&odsumowanie:"), txtSummary_));
    summaryPage->addWidget(txtSummary_);

    pages_->addWidget(makePage(QStringLiteral("pagDane"), QStringLiteral(" 1. Wybierz typ bazy"), kindPage));
    pages_->addWidget(makePage(QStringLiteral("pagDbfy"), QStringLiteral(" 2. Wskaż lokalizację danych"), folderPage));
    pages_->addWidget(makePage(QStringLiteral("pagSql"), QStringLiteral(" 2. Podaj parametry połączenia"), serverPage));
    pages_->addWidget(makePage(QStringLiteral("pagFinish"), QStringLiteral(" 3. Posumowanie"), summaryPage));

    auto* cancel = new ui::QsButton(QStringLiteral("Anuluj"));
    cancel->setObjectName(QStringLiteral("btnCancel"));
    btnPrev_->setObjectName(QStringLiteral("btnPrev"));
    btnNext_->setObjectName(QStringLiteral("btnNext"));
    btnNext_->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnPrev_);
    buttons->addWidget(btnNext_);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_, 1);
    layout->addLayout(buttons);

    connect(opgPathType_, &ui::QsOptionGroup::valueChanged, this, &DlgOpenData::choosePathType);
    connect(browse, &QPushButton::clicked, this, &DlgOpenData::browse);
    connect(chkTrusted_, &QCheckBox::toggled, this, &DlgOpenData::refreshLogin);
    connect(btnPrev_, &QPushButton::clicked, this, &DlgOpenData::prev);
    connect(btnNext_, &QPushButton::clicked, this, &DlgOpenData::next);
    connect(cancel, &QPushButton::clicked, this, &QsDialog::cancel);
    refreshLogin();
    showPage(kind);
}

int DlgOpenData::dataType() const
{
    return opgType_->value() == 2 ? 2 : 1;
}

QString DlgOpenData::dataConnString() const
{
    QsConnString built(drivers_);
    built.clear();
    if (dataType() == 1) {
        built.dataType = QsConnString::DataType::Native;
        built.dbfPath = txtPath_->text();
    } else {
        built.dataType = QsConnString::DataType::Odbc;
        built.odbcServer = txtServer_->text().trimmed();
        built.odbcDatabase = txtDatabase_->text().trimmed();
        built.odbcTrustedConnection = chkTrusted_->isChecked();
        built.odbcUid = txtUser_->text().trimmed();
        built.odbcPwd = txtPassword_->text().trimmed();
    }
    return built.toString().value_or(QString());
}

void DlgOpenData::setDataConnString(const QString& text)
{
    QsConnString parsed(drivers_);
    parsed.parse(text);
    txtServer_->setText(parsed.odbcServer);
    txtDatabase_->setText(parsed.odbcDatabase);
    chkTrusted_->setChecked(parsed.odbcTrustedConnection);
    txtUser_->setText(parsed.odbcUid);
    txtPassword_->setText(parsed.odbcPwd);
    txtPath_->setText(parsed.dbfPath);
    opgType_->setValue(parsed.dataType == QsConnString::DataType::Native ? 1 : 2);
    refreshLogin();
}

void DlgOpenData::next()
{
    switch (page()) {
    case kind:
        return showPage(dataType() == 1 ? folder : server);
    case folder:
    case server:
        return showPage(summary);
    default:
        ok();
    }
}

void DlgOpenData::prev()
{
    switch (page()) {
    case folder:
    case server:
        return showPage(kind);
    case summary:
        return showPage(dataType() == 1 ? folder : server);
    default:
        return;
    }
}

void DlgOpenData::showPage(int shown)
{
    pages_->setCurrentIndex(shown - 1);
    btnPrev_->setEnabled(shown != kind);
    btnNext_->setText(shown == summary ? QStringLiteral("&Zakończ") : QStringLiteral("&Dalej"));
    if (shown == summary) {
        // The summary never names the login.
        ui::reportFailure(this, QStringLiteral("Wystąpił błąd podczas ustalania lokalizacji danych."),
            [&] { txtSummary_->setPlainText(summaryLines(dataConnString())); });
    }
    if (QWidget* first = pages_->currentWidget()->nextInFocusChain())
        first->setFocus();
}

void DlgOpenData::choosePathType(int type)
{
    if (type == 1 || type == 2)
        txtPath_->setText(defaultFolder(type == 2));
    else
        txtPath_->clear();
}

void DlgOpenData::browse()
{
    const QString chosen = ui::chooseFile(this,
        {.mode = ui::FileChoice::Mode::folder,
            .title = QStringLiteral("Wybierz folder danych:"),
            .folder = txtPath_->text(),
            .platformDialog = true});
    if (!chosen.isEmpty())
        txtPath_->setText(QDir::toNativeSeparators(chosen));
}

void DlgOpenData::refreshLogin()
{
    const bool login = !chkTrusted_->isChecked();
    txtUser_->setEnabled(login);
    txtPassword_->setEnabled(login);
}

} // namespace tarvo::app
