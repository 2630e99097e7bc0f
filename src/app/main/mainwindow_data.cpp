// The main window's work on the data store: opening, creating, the default folder, the data-management loop,
// backup, restore and the options dialog.
#include "app/data/dlgconfig.h"
#include "app/data/dlgmanagedata.h"
#include "app/data/dlgopendata.h"
#include "app/data/long_work.h"
#include "app/efiling/sending_panel.h"
#include "app/main/mainwindow.h"
#include "core/error.h"
#include "core/qsshell.h"
#include "store/data_store.h"
#include "ui/app_identity.h"
#include "ui/boxes.h"
#include "ui/file_dialog.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStatusBar>
#include <QTimer>

namespace tarvo::app {
namespace {

// Opens, creates, saves and restores the data store the main window holds, and shows failures in a
// box rather than letting them reach the caller. Opening, creating and restoring share one order:
// settle the data source, ask the other windows about unsaved changes, drop the old store, then
// work on the new one. A cancel before the drop leaves the open store untouched; after it, nothing
// is open until a new store is assigned. The data source text is recorded once its store has
// opened, and the first panel is shown after that. The data-management loop drives these
// operations and looks at whether a store is open to decide how to end.
const QString openFailure = QStringLiteral("Wystąpił błąd podczas otwierania danych.");

// The kind is read from the start of the text alone, ignoring case and leading blanks: "
// native;C:\data" gives true, "ODBC;..." gives false.
bool isFolder(const QString& dataSource)
{
    return dataSource.trimmed().startsWith(QStringLiteral("NATIVE"), Qt::CaseInsensitive);
}

} // namespace

std::optional<QString> MainWindow::askLocation()
{
    DlgOpenData dialog(services_.drivers, this);
    // The wizard starts from the open or last store; with none yet it gets a bare "NATIVE;", a
    // folder source without a folder.
    dialog.setDataConnString(dataSource_.isEmpty() ? QStringLiteral("NATIVE;") : dataSource_);
    dialog.showModal();
    // Closing the dialog by its box counts as a cancel, so both states are tested before its text
    // is used.
    if (!dialog.confirmed() || dialog.closedByBox())
        return std::nullopt;
    return dialog.dataConnString();
}

// The order matters: the panels and the sending services work on the store, so the store goes
// last. With nothing open the two resets do nothing.
void MainWindow::dropStore()
{
    panels_.close();
    sending_.reset();
    store_.reset();
}

void MainWindow::closeData()
{
    dropStore();
}

// Expects the old store to be dropped already and lets errors pass to the caller's failure report.
// With `dbVersion` 8, a store of version 7 is offered the upgrade, 8 is opened at once, and 9 is
// refused. A false result leaves no store open.
bool MainWindow::openChecked(const QString& dataSource)
{
    const int version = store::storeVersion(dataSource);
    if (version < dbVersion) {
        if (!questionBox(QStringLiteral("Czy chcesz uruchomić aktualizację struktury danych?"),
                QStringLiteral("Ta wersja programu wymaga uaktualnienia struktury danych.\r"
                               "Po wykonaniu tej aktualizacji starsze wersje programu nie bedą mogły ich używać. "
                               "Proces może potrwać kilka chwil.\r"
                               "Upewnij się, że utworzyłeś kopię bezpieczeństwa.")))
            return false;
        // The upgrade works from the data source text, before the store is opened for the window,
        // so `store_` only ever holds the upgraded structure.
        runLongWork(
            this, QStringLiteral("Trwa aktualizacja struktury danych..."), [&] { store::upgradeStore(dataSource); });
        statusBar()->showMessage(QStringLiteral("Trwa aktualizacja struktury danych... Gotowe."), 1000);
    } else if (version > dbVersion) {
        messageBox(QStringLiteral("Struktura danych nie odpowiada bieżącej wersji programu"),
            QStringLiteral("Aby móc korzystać z tych danych, należy pobrać i zainstalować aktualizację programu."));
        return false;
    }
    store_ = store::openStore(dataSource);
    // Set after the opening succeeded: when `openStore` throws, the text still names the previous
    // store.
    dataSource_ = dataSource;
    return true;
}

bool MainWindow::openData(const std::optional<QString>& given)
{
    // A separate flag is needed because a cancel or a refused upgrade leaves the block without an
    // error, which the failure report alone can't tell from success.
    bool opened = false;
    ui::reportFailure(this, openFailure, [&] {
        const std::optional<QString> dataSource = given ? given : askLocation();
        // Both questions come before the drop, so a cancelled wizard or a window kept open leaves
        // the present store in use.
        if (!dataSource || !releaseOtherWindows())
            return;
        dropStore();
        opened = openChecked(*dataSource);
    });
    if (opened)
        showFirstPanel();
    return opened;
}

bool MainWindow::createData(const std::optional<QString>& given)
{
    bool created = false;
    ui::reportFailure(this, openFailure, [&] {
        const std::optional<QString> dataSource = given ? given : askLocation();
        if (!dataSource || !releaseOtherWindows())
            return;
        dropStore();
        // Creating doesn't open: the new store is opened by its own call, and a failure in either
        // leaves `created` false with the old store already closed.
        store::createStore(*dataSource);
        store_ = store::openStore(*dataSource);
        dataSource_ = *dataSource;
        created = true;
    });
    if (!created)
        return false;
    showFirstPanel();
    messageBox(QStringLiteral("Dane zostały utworzone pomyślnie."));
    return true;
}

bool MainWindow::openCreate(bool common)
{
    const bool opened = ui::reportFailure(this, openFailure, [&] {
        const QString folder = common ? store::defaultDataFolder()
                                      : QDir(QsShell::appData()).filePath(QStringLiteral("Quorvan Software/Tarvo"));
        // Makes the parent folders only: for a/b/c it makes a/b, and c isn't created here.
        QDir().mkpath(QFileInfo(folder).path());
        dropStore();
        const QString dataSource = QStringLiteral("NATIVE;") + QDir::toNativeSeparators(folder);
        // Only an `Error` leads to creating the store; one raised by the creation or the second
        // opening goes on to the failure report, with `dataSource_` unchanged.
        try {
            store_ = store::openStore(dataSource);
        } catch (const Error&) {
            // A first start: there are no tables yet.
            store::createStore(dataSource);
            store_ = store::openStore(dataSource);
        }
        dataSource_ = dataSource;
    });
    if (opened)
        showFirstPanel();
    return opened;
}

bool MainWindow::manageDb(const std::optional<QString>& failed)
{
    const QString status = failed ? QStringLiteral("zamkniete") : QStringLiteral("otwarte");
    QString dataSource = failed ? *failed : dataSource_;
    DlgManageData dialog(this);
    // The loop ends when a store was opened, created or restored, or when the user leaves the
    // dialog. A cancelled or failed choice brings the dialog back, and so does a backup, whatever
    // its result.
    for (bool done = false; !done;) {
        dialog.setDataConnectionString(dataSource);
        dialog.setDataStatus(isDataOpened() ? QStringLiteral("otwarte") : status);
        dialog.showModal();
        if (dialog.closedByBox())
            break;
        const QString choice = dialog.choice();
        if (choice == u"OPEN")
            done = openData();
        else if (choice == u"CREATE")
            done = createData();
        else if (choice == u"BACKUP")
            backup(dataSource);
        else if (choice == u"RESTORE")
            done = restore(dataSource) && isDataOpened();
        else
            break;
        // Later choices must work on the store now open; when none is, the text from before stays,
        // so that a failed source can still be backed up or restored.
        if (isDataOpened())
            dataSource = dataSource_;
    }
    // Leaving the dialog is harmless while a store is open; without one the window has nothing to
    // work on and is released.
    if (isDataOpened())
        return true;
    release();
    return false;
}

bool MainWindow::backup(const std::optional<QString>& given, const std::optional<QString>& givenFile)
{
    const QString dataSource = given ? *given : dataSource_;
    if (dataSource.isEmpty())
        return false;
    QString file;
    if (givenFile) {
        file = *givenFile;
    } else {
        QString folder = backupPath_;
        // A failure to find the personal folder is shown but doesn't stop the backup: the file
        // dialog then opens with an empty folder.
        if (folder.isEmpty())
            ui::reportFailure(this, QStringLiteral("Wystąpił błąd podczas wyszukiwania domyślnego folderu."),
                [&] { folder = QsShell::personal(); });
        // A folder store is saved as zip and an ODBC one as bak; the filter text becomes "Pliki
        // ZIP (*.zip)".
        const QString extension = isFolder(dataSource) ? QStringLiteral("zip") : QStringLiteral("bak");
        file = ui::chooseFile(this,
            {.mode = ui::FileChoice::Mode::saveFile,
                .title = QStringLiteral("Kopia bezpieczeństwa"),
                .folder = folder,
                .filters = {QStringLiteral("Pliki ") + extension.toUpper() + QStringLiteral(" (*.") + extension + u')',
                    QStringLiteral("Wszystkie pliki (*)")},
                .proposedName = store::proposedBackupName(dataSource, QDateTime::currentDateTime()),
                .platformDialog = true});
        if (file.isEmpty())
            return false;
    }
    const bool made = ui::reportFailure(this, QStringLiteral("Wystąpił błąd podczas wykonywania kopii danych"), [&] {
        runLongWork(this, QStringLiteral("Trwa wykonywanie kopii bezpieczeństwa..."),
            [&] { store::backupStore(dataSource, file); });
    });
    if (!made)
        return false;
    const QFileInfo written(file);
    messageBox(QStringLiteral("Kopia bezpieczeństwa została wykonana."),
        QStringLiteral("Plik kopii: ") + written.fileName() + QStringLiteral("\rLokalizacja: ")
            + QDir::toNativeSeparators(written.absolutePath())
            + QStringLiteral("\rPamiętaj o regularnym przenoszeniu kopii na inny nośnik."));
    // Remembered only after a successful backup, so the next backup or restore starts in a folder
    // that worked.
    backupPath_ = QDir::toNativeSeparators(written.absolutePath());
    return true;
}

bool MainWindow::restore(const std::optional<QString>& given)
{
    const QString dataSource = given ? *given : dataSource_;
    if (dataSource.isEmpty())
        return false;
    // The text is parsed before any question, because its type decides what is asked next: a
    // folder source needs a target folder, an ODBC one is restored in place.
    QsConnString parsed(services_.drivers);
    if (!ui::reportFailure(this, QStringLiteral("Wystąpił błąd podczas odtwarzania danych z kopii zapasowej."),
            [&] { parsed.parse(dataSource); }))
        return false;
    if (!questionBox(QStringLiteral("Chcesz odtworzyć dane z kopii bezpieczeństwa?"),
            QStringLiteral("Bieżące dane zostana przeniesione do podkatalogu.")))
        return false;
    QString target = dataSource;
    QString extension = QStringLiteral("bak");
    if (parsed.dataType == QsConnString::DataType::Native) {
        const QString folder = ui::chooseFile(this,
            {.mode = ui::FileChoice::Mode::folder,
                .title = QStringLiteral("Odtwarzanie danych"),
                .prompt = QStringLiteral("Wskaż folder, do którego mają zostać odtworzone dane:"),
                .folder = parsed.dbfPath,
                .platformDialog = true});
        if (folder.isEmpty())
            return false;
        // The target may differ from the present folder; from here on it, and not `dataSource`, is
        // restored and opened.
        target = QStringLiteral("NATIVE;") + QDir::toNativeSeparators(folder);
        extension = QStringLiteral("zip");
    } else if (parsed.dataType != QsConnString::DataType::Odbc) {
        return false;
    }
    const QString folder = backupPath_.isEmpty() ? QsShell::personal() : backupPath_;
    const QString file = ui::chooseFile(this,
        {.mode = ui::FileChoice::Mode::openFile,
            .title = QStringLiteral("Odtwarzanie danych"),
            .folder = folder,
            .filters = {QStringLiteral("Pliki ") + extension.toUpper() + QStringLiteral(" (*.") + extension + u')',
                QStringLiteral("Wszystkie pliki (*)")},
            .platformDialog = true});
    // Other windows are asked last, once the file is chosen, so that a cancel in the earlier
    // dialogs doesn't close them.
    if (file.isEmpty() || !releaseOtherWindows())
        return false;
    const bool restored =
        ui::reportFailure(this, QStringLiteral("Wystąpił błąd podczas odtwarzania danych z kopii zapasowej."), [&] {
            // The store must be let go before its data are replaced; if the restore then fails, no
            // store is open.
            dropStore();
            runLongWork(this, QStringLiteral("Trwa odtwarzanie danych z kopii bezpieczeństwa..."), [&] {
                // The restored store is opened below, where an older one is offered the upgrade.
                store::restoreStore(target, file, QDateTime::currentDateTime());
            });
        });
    // Opening goes through the version check and shows the first panel, so success is announced
    // only when both the restore and the opening worked.
    if (restored && openData(target))
        messageBox(QStringLiteral("Dane zostały odtworzone pomyślnie."));
    return true;
}

bool MainWindow::config()
{
    // The dialog is built on the certificates service, so without one there are no options to
    // show.
    if (!services_.certificates)
        return false;
    DlgConfig dialog(*services_.certificates, ui::releaseMode(), this);
    const bool shown = ui::reportFailure(this, QStringLiteral("Wystapił błąd otwierania dialogu."), [&] {
        dialog.setStartPanel(startType_);
        dialog.setAutoUpdate(autoUpdate_);
        // An unset backup path is shown as the personal folder; on confirming, whatever path the
        // dialog then holds becomes the stored one.
        dialog.setBackupPath(backupPath_.isEmpty() ? QDir::toNativeSeparators(QsShell::personal()) : backupPath_);
        dialog.setCertHash(mfCertHash_);
        dialog.showModal();
    });
    if (!shown || !dialog.confirmed() || dialog.closedByBox())
        return false;
    // The fields are written only after the dialog was confirmed; until then the options in force
    // stay as they were.
    return ui::reportFailure(this, QStringLiteral("Wystapił błąd podczas aktualizowania konfiguracji."), [&] {
        startType_ = dialog.startPanel();
        autoUpdate_ = dialog.autoUpdate();
        backupPath_ = dialog.backupPath();
        mfCertHash_ = dialog.certHash();
    });
}

} // namespace tarvo::app
