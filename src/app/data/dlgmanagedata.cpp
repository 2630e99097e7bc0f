#include "app/data/dlgmanagedata.h"

#include "app/data/app_pictures.h"
#include "app/data/summary_text.h"
#include "ui/boxes.h"
#include "ui/edit_box.h"
#include "ui/simple_controls.h"
#include "ui/task_links.h"
#include "ui/text_box.h"

#include <QBoxLayout>
#include <QFormLayout>

namespace tarvo::app {

DlgManageData::DlgManageData(QWidget* parent)
    : QsDialog(parent)
    , txtLocation_(new ui::QsEditBox)
    , txtStatus_(new ui::QsTextBox)
    , tskBackup_(nullptr)
{
    setObjectName(QStringLiteral("dlgDataManagement"));
    setWindowTitle(QStringLiteral("Zarządzanie danymi"));

    txtLocation_->setObjectName(QStringLiteral("txtLocation"));
    txtLocation_->setReadOnly(true);
    txtLocation_->setMinimumWidth(fontMetrics().averageCharWidth() * 64);
    txtLocation_->setFixedHeight(fontMetrics().lineSpacing() * 3 + 12);
    txtLocation_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    txtStatus_->setObjectName(QStringLiteral("txtStatus"));
    txtStatus_->setReadOnly(true);
    auto* current = new QFormLayout;
    current->addRow(ui::QsLabel::forControl(QStringLiteral("&Lokalizacja danych:"), txtLocation_), txtLocation_);
    current->addRow(ui::QsLabel::forControl(QStringLiteral("&Status danych:"), txtStatus_), txtStatus_);

    auto* links = new QVBoxLayout;
    const struct {
        const char* name;
        const char* caption;
        const char* picture;
        const char* choice;
    } tasks[] = {
        {"tskOpen", "Otwórz inne dane", "data-open", "OPEN"},
        {"tskCreate", "Utwórz nową bazę danych", "data-new", "CREATE"},
        {"tskBackup", "Wykonaj kopię zapasową danych", "data-backup", "BACKUP"},
        {"tskRestore", "Przywróć dane z kopii zapasowej", "data-restore", "RESTORE"},
    };
    for (const auto& task : tasks) {
        auto* link = new ui::TskSecondary;
        link->setObjectName(QString::fromLatin1(task.name));
        link->setCaption(QString::fromUtf8(task.caption));
        link->setPicture(appPicture(QString::fromLatin1(task.picture)));
        link->button()->setAccessibleName(QString::fromUtf8(task.caption));
        const QString choice = QString::fromLatin1(task.choice);
        connect(link, &ui::QsTskSecondary::clicked, this, [this, choice] { choose(choice); });
        links->addWidget(link);
        if (choice == u"BACKUP")
            tskBackup_ = link;
    }

    auto* close = new ui::QsButton(QStringLiteral("Zamknij"));
    close->setObjectName(QStringLiteral("btnClose"));
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, [this] { choose(QStringLiteral("CANCEL")); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new ui::LblTitle(QStringLiteral(" Bieżąca baza danych")));
    layout->addLayout(current);
    layout->addSpacing(8);
    layout->addLayout(links);
    layout->addLayout(buttons);
    setDataConnectionString({});
}

void DlgManageData::setDataConnectionString(const QString& text)
{
    dataConnectionString_ = text;
    tskBackup_->setEnabled(!text.isEmpty());
    if (text.isEmpty()) {
        txtLocation_->clear();
        return;
    }
    ui::reportFailure(this, QStringLiteral("Wystąpił błąd podczas ustalania lokalizacji danych."),
        [&] { txtLocation_->setPlainText(summaryLines(text)); });
}

void DlgManageData::setDataStatus(const QString& status)
{
    txtStatus_->setText(status);
}

void DlgManageData::choose(const QString& choice)
{
    choice_ = choice;
    if (choice == u"CANCEL")
        cancel();
    else
        ok();
}

} // namespace tarvo::app
