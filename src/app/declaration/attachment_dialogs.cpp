/*
 * Builds two list dialogs: one picks the kind of attachment to add, the other manages the sheets
 * of an open declaration. Rows show a name and carry the key under Qt::UserRole, which is what the
 * selection methods return. The manager holds no sheet data of its own: it asks the host window
 * for the list, the active sheet and the permitted actions, passes commands back to it, and then
 * reads the list anew after adding or deleting.
 */
#include "app/declaration/attachment_dialogs.h"

#include "ui/boxes.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace tarvo::app {

DlgZalaczniki::DlgZalaczniki(QWidget* parent)
    : QsDialog(parent)
    , list_(new QListWidget)
{
    setWindowTitle(QStringLiteral("Dodaj załącznik"));
    auto* label = new QLabel(QStringLiteral("&Rodzaj załącznika:"));
    label->setBuddy(list_);
    list_->setAccessibleName(QStringLiteral("Rodzaj załącznika"));
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QStringLiteral("Anuluj"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QsDialog::ok);
    connect(buttons, &QDialogButtonBox::rejected, this, &QsDialog::cancel);
    connect(list_, &QListWidget::itemDoubleClicked, this, &QsDialog::ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(list_);
    layout->addWidget(buttons);
}

void DlgZalaczniki::setTypeList(const std::vector<std::pair<QString, QString>>& kinds)
{
    list_->clear();
    for (const auto& [name, key] : kinds) {
        auto* item = new QListWidgetItem(name, list_);
        item->setData(Qt::UserRole, key);
    }
    // An empty list has no row to choose, and selectedType() then returns an empty key.
    if (list_->count() > 0)
        list_->setCurrentRow(0);
}

QString DlgZalaczniki::selectedType() const
{
    const QListWidgetItem* item = list_->currentItem();
    return item ? item->data(Qt::UserRole).toString() : QString();
}

DlgZalManager::DlgZalManager(AttachmentManagerHost& window, QWidget* parent)
    : QsDialog(parent)
    , window_(window)
    , list_(new QListWidget)
    , show_(new QPushButton(QStringLiteral("&Wyświetl")))
    , delete_(new QPushButton(QStringLiteral("&Usuń")))
    , add_(new QPushButton(QStringLiteral("&Dodaj")))
{
    setWindowTitle(QStringLiteral("Menadżer załączników"));
    auto* label = new QLabel(QStringLiteral("&Załączniki:"));
    label->setBuddy(list_);
    list_->setAccessibleName(QStringLiteral("Załączniki"));
    auto* close = new QPushButton(QStringLiteral("Zamknij"));
    show_->setDefault(true);
    show_->setAutoDefault(true);
    // The sheet is shown first and the dialog closes afterwards; a double click on a row takes the
    // same path.
    connect(show_, &QPushButton::clicked, this, [this] {
        showDoc();
        ok();
    });
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] {
        showDoc();
        ok();
    });
    connect(delete_, &QPushButton::clicked, this, &DlgZalManager::delDoc);
    connect(add_, &QPushButton::clicked, this, &DlgZalManager::addDoc);
    connect(close, &QPushButton::clicked, this, &QsDialog::cancel);
    // Connected before setDocList() fills the list, so the buttons follow the row from the start.
    connect(list_, &QListWidget::currentRowChanged, this, &DlgZalManager::refreshButtons);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {show_, delete_, add_, close})
        buttons->addWidget(button);
    buttons->addStretch();
    auto* body = new QHBoxLayout;
    body->addWidget(list_, 1);
    body->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addLayout(body);
    setDocList();
}

QString DlgZalManager::selected() const
{
    const QListWidgetItem* item = list_->currentItem();
    // A list can have a current row that is not highlighted, so being current is not enough to
    // count as chosen.
    return item && item->isSelected() ? item->data(Qt::UserRole).toString() : QString();
}

// Rebuilds the rows from the host and highlights its active sheet, so a selection made by hand is
// replaced. If the active key matches no sheet, no row is chosen here.
void DlgZalManager::setDocList()
{
    list_->clear();
    const QString active = window_.activeDok();
    for (const declaration::SheetInfo& sheet : window_.sheetList()) {
        auto* item = new QListWidgetItem(sheet.name, list_);
        item->setData(Qt::UserRole, sheet.dokid);
        if (!active.isEmpty() && sheet.dokid == active)
            list_->setCurrentItem(item);
    }
    // Without an active sheet no row is current, which leaves the show and delete buttons
    // disabled.
    if (active.isEmpty())
        list_->setCurrentRow(-1);
    // Called explicitly because the row may not have changed, and then no signal comes, while the
    // host's answers on adding and deleting may have.
    refreshButtons();
}

void DlgZalManager::refreshButtons()
{
    const bool chosen = !selected().isEmpty();
    show_->setEnabled(chosen);
    delete_->setEnabled(chosen && window_.canDeleteZal());
    add_->setEnabled(window_.canAddZal());
}

void DlgZalManager::showDoc()
{
    if (!selected().isEmpty())
        ui::reportFailure(this, QStringLiteral("Wystąpił błąd podczas wyświetlania załącznika."),
            [&] { window_.showDok(selected()); });
}

void DlgZalManager::addDoc()
{
    // The host's result is not looked at: the list is renewed whether or not a sheet was added.
    ui::reportFailure(this, QStringLiteral("Wystąpił błąd podczas dodawania załącznika."), [&] { window_.addZal(); });
    setDocList();
}

void DlgZalManager::delDoc()
{
    if (selected().isEmpty())
        return;
    // The key is read from the list when the host is called, so the list must not be renewed
    // before that.
    ui::reportFailure(
        this, QStringLiteral("Wystąpił błąd podczas usuwania załącznika."), [&] { window_.deleteZal(selected()); });
    setDocList();
}

} // namespace tarvo::app
