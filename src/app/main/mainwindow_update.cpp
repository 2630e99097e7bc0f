// The main window's update check, the start of the update tool and messages to the maker.
#include "app/main/mainwindow.h"

#include "app/main/identity.h"
#include "core/error.h"
#include "core/qsshell.h"
#include "services/qsmsgsender.h"
#include "services/qsupdater.h"
#include "ui/boxes.h"
#include "ui/qsdialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>

namespace tarvo::app {
namespace {

/// The update tool's program, in its folder under the common program files.
QString updateToolProgram()
{
    // The folder is the same on each platform; only the program's file name differs.
    const QDir folder(QsShell::programFilesCommon() + QStringLiteral("/Quorvan Software/Patchkeeper"));
#ifdef Q_OS_WIN
    return folder.filePath(QStringLiteral("pkeep.exe"));
#else
    return folder.filePath(QStringLiteral("pkeep"));
#endif
}

} // namespace

bool MainWindow::updateServiceSet()
{
    // The settings are loaded at each call, and an empty address means that the service is unset.
    return !services::AppServicesSettings::load().address.isEmpty();
}

// Runs in two stages: it asks the service, then, with the user's consent, gets the tool ready and
// starts it. True is returned only after the start raised nothing, since the caller ends the
// application on it.
bool MainWindow::appCheckUpdate()
{
    bool found = false;
    try {
        services::QsUpdater updater;
        updater.setAppName(QString::fromLatin1(appName));
        updater.setAppVersion(QString::fromLatin1(appVersion));
        updater.setAppInstallId(appInstallId());
        statusBar()->showMessage(QStringLiteral("Łączę się z serwerem..."));
        updater.connect();
        statusBar()->showMessage(QStringLiteral("Sprawdzam dostępność aktualizacji..."));
        found = updater.checkUpdate(QString::fromLatin1(appName), QString::fromLatin1(appVersion), appInstallId());
        // Set as soon as the service has answered, whether or not there is an update and whatever
        // the user decides next. A failed check jumps past it, so the check stays due.
        lastUpdate_ = QDate::currentDate();
        statusBar()->clearMessage();
    } catch (...) {
        // Cleared on this path too, before the box, or the connecting text would stay in the
        // status bar.
        statusBar()->clearMessage();
        errorBox(QStringLiteral("Wystapił błąd podczas sprawdzania aktualizacji."),
            QStringLiteral("Sprawdź, czy jest dostępne połączenie z Internetem."), ui::currentErrorMessage());
        return false;
    }
    if (!found) {
        messageBox(QStringLiteral("Nie ma żadnych nowych aktualizacji."),
            QStringLiteral("Obecnie nie są dostępne żadne nowe aktualizacje. Twoja aplikacja jest aktualna."));
        return false;
    }
    if (!questionBox(QStringLiteral("Czy chcesz teraz pobrać i zainstalować aktualizację?"),
            QStringLiteral("Instalacja aktualizacji spowoduje zamknięcie bieżącej aplikacji.")))
        return false;
    // No message here: `checkUpdater` has already shown its own failure, or the user declined.
    if (!checkUpdater())
        return false;
    try {
        appGetUpdate();
    } catch (...) {
        errorBox(QStringLiteral("Wystapił błąd podczas aktualizowania aplikacji."), {}, ui::currentErrorMessage());
        return false;
    }
    return true;
}

// Works with an updater and a connection of its own, so it doesn't depend on an earlier check.
// True means that the tool is current or was just installed; a failed check, a refusal and a
// failed installation give false.
bool MainWindow::checkUpdater()
{
    const QString tool = QStringLiteral("\"Patchkeeper\"");
    services::QsUpdater updater;
    updater.setAppInstallId(appInstallId());
    bool newer = false;
    try {
        updater.connect();
        newer = updater.checkPkeep(appInstallId());
    } catch (...) {
        errorBox(
            QStringLiteral("Wystąpił błąd podczas sprawdzania aktualizacji programu."), {}, ui::currentErrorMessage());
        return false;
    }
    // With nothing newer to install the user isn't asked, and the update goes straight on.
    if (!newer)
        return true;
    if (!questionBox(QStringLiteral("Czy zainstalować ") + tool + u'?',
            QStringLiteral("Aby uaktualnić program, należy najpierw zainstalować najnowszą wersję ") + tool + u'.'))
        return false;
    try {
        updater.updatePkeep(appInstallId());
    } catch (...) {
        errorBox(QStringLiteral("Wystąpił błąd podczas instalowania ") + tool + u'.', {}, ui::currentErrorMessage());
        return false;
    }
    return true;
}

void MainWindow::appGetUpdate(const QString& app, const QString& version, const QString& installId)
{
    // The three values count only together: with a name and a version but an empty installation,
    // all three are replaced by those of the running application.
    const bool given = !app.isEmpty() && !version.isEmpty() && !installId.isEmpty();
    // The tool gets the running program as an argument of its own, never through a command line to be split.
    const QStringList arguments{given ? app : QString::fromLatin1(appName),
        given ? version : QString::fromLatin1(appVersion), given ? installId : appInstallId(),
        QCoreApplication::applicationFilePath()};
    try {
        const QString program = updateToolProgram();
        // The tool's own folder is passed as the third argument, taken from the program's path.
        QsShell::shellExec(program, arguments, QFileInfo(program).path());
    } catch (const Error& error) {
        // Puts the failing step before the original text and raises again, leaving the box to the
        // caller; exceptions of other types pass unchanged.
        throw Error(
            QStringLiteral("GetUpdate(): Bład podczas uruchamiania menadżera aktualizacji.\r") + error.message());
    }
}

void MainWindow::appSendMessage(const QString& title, const QString& body)
{
    services::QsMsgSender sender;
    sender.setAppName(QString::fromLatin1(appName));
    sender.setAppVersion(QString::fromLatin1(appVersion));
    sender.setAppInstallId(appInstallId());
    // The sender is told who is calling before it connects. A failure in connecting or sending
    // leaves by exception, so the confirmation below appears only after both succeeded.
    sender.connect();
    sender.sendMessage(title, body);
    messageBox(QStringLiteral("Gotowe."), QStringLiteral("Komunikat został wysłany."));
}

bool MainWindow::sendMessage()
{
    ui::QsDialog dialog(this);
    dialog.setWindowTitle(QStringLiteral("Wiadomość do producenta"));
    // The widgets are made without a parent; the layout set on the dialog hands them to it. They
    // live as long as the dialog, so their text can still be read after it closes.
    auto* title = new QLineEdit;
    title->setMaxLength(200);
    auto* body = new QPlainTextEdit;
    // Tab moves on to the buttons instead of being typed into the message.
    body->setTabChangesFocus(true);
    auto* buttons = new QDialogButtonBox;
    QPushButton* send = buttons->addButton(QStringLiteral("Wyślij"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Anuluj"), QDialogButtonBox::RejectRole);
    send->setDefault(false);
    // The title starts empty and `textChanged` comes only with a change, so the button has to be
    // disabled by hand first.
    send->setEnabled(false);
    // A title of blanks alone, such as "   ", keeps sending disabled; an empty message body does
    // not.
    QObject::connect(
        title, &QLineEdit::textChanged, send, [send, title] { send->setEnabled(!title->text().trimmed().isEmpty()); });
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &ui::QsDialog::ok);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &ui::QsDialog::cancel);
    auto* layout = new QFormLayout(&dialog);
    layout->addRow(QStringLiteral("&Temat:"), title);
    layout->addRow(QStringLiteral("T&reść:"), body);
    layout->addRow(buttons);
    dialog.resize(dialog.fontMetrics().averageCharWidth() * 70, dialog.fontMetrics().height() * 16);
    dialog.showModal();
    if (!dialog.confirmed() || dialog.closedByBox())
        return false;
    // `appSendMessage` raises on failure; here that is shown and turned into false. The title goes
    // out trimmed, the body as typed.
    return ui::reportFailure(this, QStringLiteral("Wystąpił błąd podczas wysyłania wiadomości."),
        [&] { appSendMessage(title->text().trimmed(), body->toPlainText()); });
}

} // namespace tarvo::app
