/*
 * Runs the main window from start to close: it reads the options, opens the data, offers the
 * update and the waiting receipts, and shows panels by name. The panels, the sending services and
 * the form windows all work on the one store that the window holds, and store() throws while none
 * is open. Whatever reads the store must therefore go before it, an order that dataClose,
 * closeEvent and the destructor keep. What differs between programs, such as panels, secrets and
 * the update check, comes in through MainWindowServices, where some entries may be empty.
 */
#include "app/main/mainwindow.h"

#include "app/data/app_pictures.h"
#include "app/data/kept_data_source.h"
#include "app/efiling/sending_panel.h"
#include "app/main/dlgabout.h"
#include "app/main/identity.h"
#include "app/main/mnumain.h"
#include "core/error.h"
#include "printing/listener.h"
#include "printing/printers.h"
#include "store/query.h"
#include "ui/app_identity.h"
#include "ui/boxes.h"
#include "ui/modal.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QPointer>
#include <QScreen>
#include <QUuid>

namespace tarvo::app {
namespace {

const QString dataSourceOption = QStringLiteral("DataSource");

// One panel that navigateTo can reach: the beginning of the target, the message for a failure, and
// whether the panel is read again each time it is shown.
struct PanelTitle {
    const char* name;
    const char* failure;
    bool requery;
};

/// In the order in which a target is matched by its beginning.
constexpr PanelTitle panelTitles[] = {
    {"panFirmy", "Nie można wyświetlić listy firm.", true},
    {"panDeklaracje", "Nie można wyświetlić listy deklaracji.", true},
    {"panStart", "Nie można wyświetlić okna startowego.", false},
    {"panFormularze", "Nie można wyświetlić listy formularzy.", true},
    {"panWysylka", "Nie można wyświetlić listy wysyłkowej.", true},
};

} // namespace

// The forms and the panels get functions and not objects, because no store is open yet; each call
// looks up what is there at that time.
MainWindow::MainWindow(MainWindowServices services, QWidget* parent)
    : Frm(QStringLiteral("mainform"), parent)
    , services_(std::move(services))
    , supplied_(services_.suppliedFolder.isEmpty() ? store::SuppliedTables::programFolder() : services_.suppliedFolder)
    , forms_([this]() -> store::Store& { return store(); }, supplied_)
    , stack_(new QStackedWidget)
    , panels_(*stack_, [this](const QString& name) { return makePanel(name); })
{
    // storedDataSource and setSettings dereference the secrets without a check, so there must be
    // an object even if the caller gave none.
    if (!services_.secrets)
        services_.secrets = std::make_unique<MemorySecrets>();
    // From here on every window reads the application's identity from this one.
    ui::setMainWindow(this,
        {.name = QString::fromLatin1(appName),
            .version = QString::fromLatin1(appVersion),
            .mode = QString::fromLatin1(appMode),
            .fullName = appFullName(),
            .installId = appInstallId()});
    setWindowTitle(appFullName());
    setWindowIcon(appPicture(QStringLiteral("tarvo")));
    // The designed size, as far as the screen has room for it; a stored position takes over when the options are read.
    // Neither the least nor the designed size may pass the screen, as at large scaling.
    QSize least(600, 400);
    QSize designed(1280, 800);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize room = screen->availableGeometry().size();
        // The window's frame takes its share of the room as well.
        least = least.boundedTo(room * 9 / 10);
        // On a screen with 1366 by 728 available, nine tenths are 1229 by 655, so the designed
        // 1280 by 800 shrinks to that while the least size stays 600 by 400. With 600 by 400
        // available both become 540 by 360.
        designed = designed.boundedTo(room * 9 / 10).expandedTo(least);
    }
    setMinimumSize(least);
    resize(designed);
    setCentralWidget(stack_);
    registerMainMenu();
    setMenuFileName(QStringLiteral("mnumain"));
    setToolbarClass([](ui::QsForm& window) { return new ui::TbrMain(window); });
    panels_.moved = [this] { refresh(); };

    const QString help = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("help/tarvo.chm"));
    // An empty path is set when the help file is not installed beside the program.
    ui::setHelpFile(QFileInfo::exists(help) ? help : QString());
    // The PDF printer, there where no printer is installed, writes into the user's documents: the user is told where.
    printing::setPdfWrittenNotice([this](const QString& file) {
        statusBar()->showMessage(QStringLiteral("Wydruk zapisano w pliku ") + QDir::toNativeSeparators(file), 30000);
    });
}

MainWindow::~MainWindow()
{
    // The notice captured this window, so it is taken back before anything of the window is
    // destroyed.
    printing::setPdfWrittenNotice({});
    // The panels read the store until they go.
    panels_.close();
    sending_.reset();
}

// Turns a panel's name into a new panel through the table of makers in the services. An unknown
// name throws, which navigateTo reports under the panel's own message.
std::unique_ptr<ui::Pan> MainWindow::makePanel(const QString& name)
{
    const auto found = services_.panels.find(name);
    if (found == services_.panels.end())
        throw Error(QStringLiteral("Panel nie jest dostępny w tej wersji programu: ") + name);
    return found->second(*this);
}

// The single way to the open data for panels, forms and sending. It throws instead of returning
// null, so callers need no check, but they must be ready for the error before opening and after
// dataClose.
store::Store& MainWindow::store()
{
    if (!store_)
        throw Error(QStringLiteral("Brak otwartych danych."));
    return *store_;
}

ui::Pan& MainWindow::showPanel(const QString& name)
{
    return panels_.show(name);
}

// Matches by beginning, so a target may carry more text after the panel's name. The first match
// decides; a target that matches nothing gives false and shows no message.
bool MainWindow::navigateTo(const QString& target)
{
    for (const PanelTitle& panel : panelTitles) {
        const QString name = QString::fromLatin1(panel.name);
        if (!target.startsWith(name))
            continue;
        return ui::reportFailure(this, QString::fromUtf8(panel.failure), [&] {
            ui::Pan& shown = panels_.show(name);
            if (panel.requery)
                shown.requery();
        });
    }
    return false;
}

// 2 and 3 pick a list; any other number, including those setSettings lets through, leads to the
// start panel.
QString MainWindow::firstPanel() const
{
    switch (startType_) {
    case 2:
        return QStringLiteral("panFirmy");
    case 3:
        return QStringLiteral("panDeklaracje");
    default:
        return QStringLiteral("panStart");
    }
}

void MainWindow::refresh()
{
    Frm::refresh();
    emit refreshed();
}

void MainWindow::showFirstPanel()
{
    navigateTo(firstPanel());
    refresh();
}

void MainWindow::getSettings()
{
    Frm::getSettings();
    // Keeps the property as it was when the option is missing or is no number: " 30 " sets 30,
    // "abc" changes nothing.
    const auto number = [this](const QString& name, int& property) {
        bool isNumber = false;
        const int value = getOption(name).trimmed().toInt(&isNumber);
        if (isNumber)
            property = value;
    };
    number(QStringLiteral("StartType"), startType_);
    number(QStringLiteral("AutoUpdate"), autoUpdate_);
    // Text in another format gives an invalid date, which updateCheckDue treats as no check so
    // far.
    if (const QString last = getOption(QStringLiteral("LastUpdate")); !last.isEmpty())
        lastUpdate_ = QDate::fromString(last, QStringLiteral("yyyyMMdd"));
    if (const QString path = getOption(QStringLiteral("BackupPath")); !path.isEmpty())
        backupPath_ = path;
    if (const QString hash = getOption(QStringLiteral("SigningCertificateHash")); !hash.isEmpty())
        mfCertHash_ = hash;
    // "2" and "T" select T and any other text selects P. Without the option the build decides: T
    // in debug mode, P in release. setSettings does not write this option back.
    const QString gate = getOption(QStringLiteral("ServiceType"));
    if (gate.isEmpty())
        mfGate_ = debugMode ? QStringLiteral("T") : QStringLiteral("P");
    else
        mfGate_ = gate == u"2" || gate == u"T" ? QStringLiteral("T") : QStringLiteral("P");
}

void MainWindow::setSettings()
{
    Frm::setSettings();
    // Nothing is written without a store, so that the value of an earlier run stays.
    if (!dataSource_.isEmpty())
        if (const std::optional<QString> kept = dataSourceToKeep(dataSource_, *services_.secrets))
            setOption(dataSourceOption, *kept);
    // The limits apply to what is written and leave the members alone: a start type of 12 is
    // stored as 9, and an update interval of -1 as 0, which switches the check off at the next
    // start.
    setOption(QStringLiteral("StartType"), QString::number(std::clamp(startType_, 0, 9)));
    setOption(QStringLiteral("AutoUpdate"), QString::number(std::clamp(autoUpdate_, 0, 999)));
    if (lastUpdate_.isValid())
        setOption(QStringLiteral("LastUpdate"), lastUpdate_.toString(QStringLiteral("yyyyMMdd")));
    setOption(QStringLiteral("BackupPath"), backupPath_);
    setOption(QStringLiteral("SigningCertificateHash"), mfCertHash_);
}

// Completes the stored data source with its password, from the secrets if they have it, otherwise
// by asking the user. On cancel the text comes back unchanged, and startup still tries to open it.
QString MainWindow::storedDataSource(const QString& stored)
{
    if (const std::optional<QString> kept = dataSourceKept(stored, *services_.secrets))
        return *kept;
    const auto [user, server] = loginOf(stored);
    QInputDialog dialog(this);
    dialog.setWindowTitle(QStringLiteral("Logowanie do serwera danych"));
    dialog.setLabelText(QStringLiteral("Hasło użytkownika ") + user + QStringLiteral(" na serwerze ") + server + u':');
    dialog.setTextEchoMode(QLineEdit::Password);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Anuluj"));
    ui::modalRunner().run(dialog);
    return dialog.result() == QDialog::Accepted ? withPassword(stored, dialog.textValue()) : stored;
}

// The order matters: the window is shown first so that the questions have a parent, then the data
// is opened, and only then can the receipts be counted. Leaving early keeps started_ unset, and
// the entry program then does not enter the event loop.
void MainWindow::startup()
{
    show();
    toolbarShow();
    const QString stored = getOption(dataSourceOption);
    const QString dataSource = stored.isEmpty() ? QString() : storedDataSource(stored);
    const bool opened = stored.isEmpty() ? openCreate(true) : openData(dataSource);
    // A failed opening gets a second chance in manageDb, which receives the source that was tried;
    // if that fails too, the start ends here.
    if (!opened && !manageDb(stored.isEmpty() ? dataSource_ : dataSource))
        return;
    // The conditions run from left to right: no question without an update service or before the
    // check is due, and no check without the user's consent.
    if (services_.checkUpdate && updateCheckDue(QDate::currentDate())
        && questionBox(QStringLiteral("Czy chcesz teraz sprawdzić aktualizację?"),
            lastUpdate_.isValid() ? QStringLiteral("Ostatnie sprawdzenie aktualizacji miało miejsce ponad ")
                    + QString::number(autoUpdate_) + QStringLiteral(" dni temu.")
                                  : QStringLiteral("Dotąd nie sprawdzano aktualizacji."))
        && services_.checkUpdate(*this)) {
        // The update tool replaces the program: the options are stored and the data closed first.
        release();
        return;
    }
    checkUpo();
    started_ = true;
}

// An interval of 0 switches the check off. With 7, a check made seven days ago is due again and
// one made six days ago is not; without a valid last date it is due at once.
bool MainWindow::updateCheckDue(const QDate& today) const
{
    return autoUpdate_ > 0 && (!lastUpdate_.isValid() || lastUpdate_.daysTo(today) >= autoUpdate_);
}

// Counts the declarations in send state 4, the ones checkUpo offers to fetch receipts for. An
// error is thrown again with the failing step put before its message.
int MainWindow::dataCheckUpo()
{
    try {
        store::DeclarationQuery waiting;
        waiting.sendstats = {4};
        return int(store().declarations(waiting).size());
    } catch (const Error& error) {
        throw Error(QStringLiteral("DataRequery(): Błąd podczas CursorRefresh(): ") + error.message());
    }
}

// Does nothing without a receipt service and asks nothing when no declaration waits. A failure is
// reported here, so it does not stop the start.
void MainWindow::checkUpo()
{
    if (!services_.fetchReceipts)
        return;
    ui::reportFailure(this, QStringLiteral("Wystąpił błąd podczas pobierania potwierdzeń."), [&] {
        if (dataCheckUpo() == 0)
            return;
        if (questionBox(QStringLiteral("Czy chcesz teraz pobrać potwierdzenia?"),
                QStringLiteral("Kilka deklaracji wymaga pobrania potwierdzeń UPO.")))
            services_.fetchReceipts(*this);
    });
}

// Works in two passes: visible forms with unsaved changes are closed one by one, each able to
// refuse, and the rest go together only after none has refused. On false, forms closed before the
// refusal stay closed.
bool MainWindow::releaseOtherWindows()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* widget : windows) {
        auto* form = qobject_cast<ui::QsForm*>(widget);
        if (!form || form == this || !form->isVisible() || !form->isDataModified())
            continue;
        // The window asks its own question; "no" keeps it open, and with it everything else.
        const QPointer<ui::QsForm> asked(form);
        form->raise();
        form->activateWindow();
        form->close();
        // The pointer is null if closing destroyed the form; a form that still exists and is
        // visible was kept open by the user.
        if (asked && asked->isVisible())
            return false;
    }
    closeAllForms();
    return true;
}

// A refusal by another window ignores the event, so this window, its panels and the data stay as
// they are. Otherwise the panels go before the base class finishes the close, since they read the
// store until then.
void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!releaseOtherWindows()) {
        event->ignore();
        return;
    }
    hide();
    panels_.close();
    Frm::closeEvent(event);
}

bool MainWindow::event(QEvent* event)
{
    const bool handled = Frm::event(event);
    // After the base class has handled the activation, the active panel is put back on top of the
    // stack, if there is one.
    if (event->type() == QEvent::WindowActivate)
        if (ui::Pan* panel = panels_.activePanel())
            stack_->setCurrentWidget(panel);
    return handled;
}

// The panels and the sending services work on the store, so they are dropped before it. From here
// on store() throws until data is opened again.
void MainWindow::dataClose()
{
    panels_.close();
    sending_.reset();
    store_.reset();
}

// Made at first use, because building the services asks for the store and throws without one.
// dataClose drops them, so the pointer is good until then and the next call binds to the store
// open at that time.
EfilingContext* MainWindow::efiling()
{
    if (!sending_)
        sending_ = std::make_unique<SendingServices>(*this);
    return &sending_->context;
}

// An identifier that is missing or not nine characters long is replaced by the first nine
// hexadecimal digits of a new random UUID, in capitals. It is stored at once, so later calls
// return the same one.
QString MainWindow::appInstallId() const
{
    QString id = getOption(QStringLiteral("InstallId"));
    if (id.size() != 9) {
        id = QUuid::createUuid().toString(QUuid::Id128).left(9).toUpper();
        setOption(QStringLiteral("InstallId"), id);
    }
    return id;
}

bool MainWindow::printSetup()
{
    const printing::PrinterSystem& printers = printing::systemPrinters();
    QStringList names;
    for (const printing::PrinterEntry& printer : printers.printers())
        names.append(printer.name);
    QInputDialog dialog(this);
    dialog.setWindowTitle(QStringLiteral("Wybór drukarki"));
    dialog.setLabelText(QStringLiteral("&Drukarka:"));
    dialog.setComboBoxItems(names);
    dialog.setComboBoxEditable(false);
    // Starts on the present default printer, so confirming without a change keeps it.
    dialog.setTextValue(printing::getDefaultPrinter(printers));
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Anuluj"));
    // Sized by its short list alone, the dialog would cut its own title off.
    if (auto* list = dialog.findChild<QComboBox*>())
        list->setMinimumContentsLength(32);
    ui::modalRunner().run(dialog);
    // The text is empty when no printer is installed; that counts as a cancel, and the
    // application's printer stays as it was.
    if (dialog.result() != QDialog::Accepted || dialog.textValue().isEmpty())
        return false;
    printing::setApplicationPrinter(dialog.textValue());
    return true;
}

// The dialog lives on the stack, which works because showModal returns only after the box is
// closed.
void MainWindow::about()
{
    ui::reportFailure(this, QStringLiteral("Wystąpił błąd podczas uruchamiania okienka."), [&] {
        DlgAbout dialog(
            appFullName(), QString::fromLatin1(appVersion) + (debugMode ? " (DEBUG)" : ""), appInstallId(), this);
        dialog.showModal();
    });
}

} // namespace tarvo::app
