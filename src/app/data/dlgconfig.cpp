#include "app/data/dlgconfig.h"

#include "app/data/app_pictures.h"
#include "ui/boxes.h"
#include "ui/combo_box.h"
#include "ui/file_dialog.h"
#include "ui/page_frame.h"
#include "ui/simple_controls.h"
#include "ui/task_links.h"
#include "ui/text_box.h"

#include <QBoxLayout>
#include <QDir>
#include <QFormLayout>

namespace tarvo::app {
namespace {

void section(ui::QsPage* page, const QString& heading, QLayout* content)
{
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new ui::LblTitle(heading));
    layout->addLayout(content);
    layout->addStretch();
}

} // namespace

DlgConfig::DlgConfig(SigningCertificates& certificates, bool releaseMode, QWidget* parent)
    : QsDialog(parent)
    , certificates_(certificates)
    , releaseMode_(releaseMode)
    , cboStartPanel_(new ui::QsComboBox(ui::QsComboBox::Style::DropDownList))
    , cboAutoUpdate_(new ui::QsComboBox(ui::QsComboBox::Style::DropDownList))
    , txtBackupPath_(new ui::QsTextBox)
    , txtCertInfo_(new ui::QsTextBox)
{
    setObjectName(QStringLiteral("dlgconfig"));
    setWindowTitle(QStringLiteral("Opcje"));

    cboStartPanel_->setObjectName(QStringLiteral("cboStartPanel"));
    int position = 1;
    for (const char* caption : {"Panel startowy", "Lista firm", "Lista deklaracji", "Ostatnio wyświetlany panel"})
        cboStartPanel_->addItem(QString::fromUtf8(caption), position++);
    cboAutoUpdate_->setObjectName(QStringLiteral("cboAutoUpdate"));
    cboAutoUpdate_->addItem(QStringLiteral("co tydzień"), 7);
    cboAutoUpdate_->addItem(QStringLiteral("raz w miesiącu"), 30);
    cboAutoUpdate_->addItem(QStringLiteral("tylko na żądanie"), 0);
    auto* general = new QFormLayout;
    general->addRow(ui::QsLabel::forControl(QStringLiteral("&Przejdź do:"), cboStartPanel_), cboStartPanel_);
    general->addRow(ui::QsLabel::forControl(QStringLiteral("&Sprawdź aktualizacje:"), cboAutoUpdate_), cboAutoUpdate_);

    txtBackupPath_->setObjectName(QStringLiteral("txtBackupPath"));
    txtBackupPath_->setMinimumWidth(fontMetrics().averageCharWidth() * 44);
    auto* browse = new ui::QsButton(QStringLiteral("..."));
    browse->setObjectName(QStringLiteral("btnBackupPath"));
    browse->setAccessibleName(QStringLiteral("Wybierz katalog"));
    browse->setFocusPolicy(Qt::ClickFocus);
    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(txtBackupPath_, 1);
    pathRow->addWidget(browse);
    auto* backup = new QVBoxLayout;
    backup->addWidget(ui::QsLabel::forControl(QStringLiteral("&Wskaż lokalizację kopii:"), txtBackupPath_));
    backup->addLayout(pathRow);

    txtCertInfo_->setObjectName(QStringLiteral("txtCertInfo"));
    txtCertInfo_->setReadOnly(true);
    txtCertInfo_->setFocusPolicy(Qt::ClickFocus);
    auto* show = new ui::TskSecondary;
    show->setObjectName(QStringLiteral("tskDisplay"));
    show->setCaption(QStringLiteral("Wyświetl certyfikat"));
    show->setPicture(appPicture(QStringLiteral("certificate-view")));
    show->button()->setAccessibleName(QStringLiteral("Wyświetl certyfikat"));
    auto* choose = new ui::TskSecondary;
    choose->setObjectName(QStringLiteral("tskSelect"));
    choose->setCaption(QStringLiteral("Wybierz inny certyfikat"));
    choose->setPicture(appPicture(QStringLiteral("certificate")));
    choose->button()->setAccessibleName(QStringLiteral("Wybierz inny certyfikat"));
    auto* certificate = new QVBoxLayout;
    certificate->addWidget(ui::QsLabel::forControl(QStringLiteral("Szczegóły certyfikatu:"), txtCertInfo_));
    certificate->addWidget(txtCertInfo_);
    certificate->addWidget(show);
    certificate->addWidget(choose);

    auto* pages = new ui::QsPageFrame;
    section(pages->addPage(QStringLiteral("pagOgolne"), QStringLiteral("&Ogólne")),
        QStringLiteral(" Opcje startowe aplikacji"), general);
    section(pages->addPage(QStringLiteral("pagKopia"), QStringLiteral("&Kopia bezpieczeństwa")),
        QStringLiteral(" Folder, do którego będą wykonywane kopie bezpieczeństwa"), backup);
    pages->setTabToolTip(1, QStringLiteral("Wybierz katalog"));
    section(pages->addPage(QStringLiteral("pagPrzekaz"), QStringLiteral("P&rzekaz elektroniczny")),
        QStringLiteral(" Certyfikat do podpisywania deklaracji"), certificate);

    auto* okButton = new ui::QsButton(QStringLiteral("OK"));
    okButton->setObjectName(QStringLiteral("btnOk"));
    okButton->setDefault(true);
    auto* cancelButton = new ui::QsButton(QStringLiteral("Anuluj"));
    cancelButton->setObjectName(QStringLiteral("btnCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages, 1);
    layout->addLayout(buttons);

    connect(browse, &QPushButton::clicked, this, &DlgConfig::browseBackup);
    connect(show, &ui::QsTskSecondary::clicked, this, &DlgConfig::displayCertificate);
    connect(choose, &ui::QsTskSecondary::clicked, this, &DlgConfig::selectCertificate);
    connect(okButton, &QPushButton::clicked, this, &QsDialog::ok);
    connect(cancelButton, &QPushButton::clicked, this, &QsDialog::cancel);
    setStartPanel(1);
    setAutoUpdate(30);
}

int DlgConfig::startPanel() const
{
    return cboStartPanel_->currentIndex() + 1;
}

void DlgConfig::setStartPanel(int panel)
{
    cboStartPanel_->setCurrentIndex(std::clamp(panel, 1, 4) - 1);
}

int DlgConfig::autoUpdate() const
{
    return cboAutoUpdate_->currentData().toInt();
}

void DlgConfig::setAutoUpdate(int days)
{
    const int found = cboAutoUpdate_->findData(days);
    cboAutoUpdate_->setCurrentIndex(found < 0 ? 1 : found);
}

QString DlgConfig::backupPath() const
{
    return txtBackupPath_->text();
}

void DlgConfig::setBackupPath(const QString& folder)
{
    txtBackupPath_->setText(folder);
}

QString DlgConfig::certInfo() const
{
    return txtCertInfo_->text();
}

void DlgConfig::setCertHash(const QString& hash)
{
    if (hash.isEmpty())
        return;
    try {
        const QString summary = certificates_.summary(hash);
        txtCertInfo_->setText(summary.split(u'\r', Qt::SkipEmptyParts).join(QStringLiteral(", ")));
        txtCertInfo_->setCursorPosition(0);
        certHash_ = hash;
    } catch (...) {
        // A certificate no longer installed leaves the hash as it was: confirming then clears the option.
    }
}

void DlgConfig::selectCertificate()
{
    ui::reportFailure(
        this, QStringLiteral("Błąd wyboru certyfikatu"), [&] { setCertHash(certificates_.choose(releaseMode_)); });
}

bool DlgConfig::displayCertificate()
{
    if (certHash_.isEmpty())
        return false;
    try {
        certificates_.display(certHash_);
    } catch (...) {
        messageBox(ui::currentErrorMessage());
    }
    return true;
}

void DlgConfig::browseBackup()
{
    const QString chosen = ui::chooseFile(this,
        {.mode = ui::FileChoice::Mode::folder,
            .title = QStringLiteral("Kopia bezpieczeństwa"),
            .folder = txtBackupPath_->text(),
            .platformDialog = true});
    if (!chosen.isEmpty())
        txtBackupPath_->setText(QDir::toNativeSeparators(chosen));
    txtBackupPath_->setFocus();
}

} // namespace tarvo::app
