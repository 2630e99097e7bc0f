// The certificate choice lists each certificate by its subject, its key store and its validity; the PIN box never
// shows what is typed.
#include "app/efiling/certificate_dialogs.h"

#include "ui/boxes.h"
#include "ui/qsdialog.h"
#include "ui/simple_controls.h"
#include "ui/text_box.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QVBoxLayout>

namespace tarvo::app {
namespace {

// Builds and runs three short modal windows on the stack: a list to pick a certificate from, a
// message box with a certificate's summary, and a box for a secret. The two windows built here
// share okCancel(), which ties its buttons to the dialog's ok and cancel slots. After showModal()
// returns, confirmed() is what separates an answer from a refusal, and the widgets are read while
// the dialog still exists. The parent given to the constructor serves all three windows.
QHBoxLayout* okCancel(ui::QsDialog& dialog, const QString& okCaption)
{
    auto* ok = new ui::QsButton(okCaption);
    auto* cancel = new ui::QsButton(QStringLiteral("Anuluj"));
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &ui::QsDialog::ok);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &ui::QsDialog::cancel);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    return buttons;
}

} // namespace

// Returns the thumbprint of the chosen row, or an empty string when the user cancels or no row is
// current, so the caller sees both cases alike.
QString CertificateDialogs::choose(const QList<efiling::CertificateEntry>& offered)
{
    ui::QsDialog dialog(parent_);
    dialog.setObjectName(QStringLiteral("dlgCertyfikaty"));
    dialog.setWindowTitle(QStringLiteral("Wybierz certyfikat"));
    auto* list = new QListWidget;
    list->setAccessibleName(QStringLiteral("Certyfikaty"));
    list->setMinimumWidth(480);
    for (const efiling::CertificateEntry& entry : offered) {
        // The end of validity is turned to local time before it is cut to a date: 22:30 UTC on 30
        // June reads 01.07 in Poland in summer.
        auto* item = new QListWidgetItem(entry.certificate.commonName() + QStringLiteral(" — ") + entry.keyStore
            + QStringLiteral("\nważny do ")
            + entry.certificate.notAfter().toLocalTime().toString(QStringLiteral("dd.MM.yyyy")));
        // The thumbprint travels with the row, so the answer does not depend on the caption or on
        // the row's position.
        item->setData(Qt::UserRole, entry.certificate.thumbprint());
        list->addItem(item);
    }
    // With the first row current, OK gives a result at once; an empty list is left without a
    // current row.
    if (list->count() > 0)
        list->setCurrentRow(0);
    QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, &ui::QsDialog::ok);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(ui::QsLabel::forControl(QStringLiteral("&Certyfikaty do podpisu:"), list));
    layout->addWidget(list);
    layout->addLayout(okCancel(dialog, QStringLiteral("Wybierz")));
    dialog.showModal();
    if (!dialog.confirmed() || !list->currentItem())
        return {};
    return list->currentItem()->data(Qt::UserRole).toString();
}

void CertificateDialogs::show(const efiling::Certificate& certificate)
{
    ui::messageBox(parent_, QStringLiteral("Certyfikat"), certificate.summary());
}

// An empty optional means the user refused, while a confirmed empty box comes back as an empty
// string.
std::optional<QString> CertificateDialogs::pin(const efiling::PinRequest& request)
{
    ui::QsDialog dialog(parent_);
    dialog.setObjectName(QStringLiteral("dlgPin"));
    dialog.setWindowTitle(request.passPhrase ? QStringLiteral("Hasło klucza") : QStringLiteral("PIN karty"));
    auto* box = new ui::QsTextBox;
    box->setEchoMode(QLineEdit::Password);
    QString about = request.certificateName + QStringLiteral("\n") + request.keyStore;
    // The last attempt is tested first, so when both flags are set only the stronger warning
    // appears.
    if (request.lastAttempt)
        about += QStringLiteral("\nUWAGA: to ostatnia próba przed zablokowaniem karty.");
    else if (request.fewAttemptsLeft)
        about += QStringLiteral("\nUWAGA: pozostało niewiele prób.");
    auto* form = new QFormLayout;
    form->addRow(new ui::QsLabel(about));
    form->addRow(
        ui::QsLabel::forControl(request.passPhrase ? QStringLiteral("&Hasło:") : QStringLiteral("&PIN:"), box), box);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(form);
    layout->addLayout(okCancel(dialog, QStringLiteral("OK")));
    dialog.showModal();
    // The text is copied before the box is cleared, and both happen before the test, so the box is
    // emptied after a refusal too.
    QString typed = box->text();
    box->clear();
    if (!dialog.confirmed())
        return std::nullopt;
    return typed;
}

} // namespace tarvo::app
