// The main window `mainform`: the hub through which every window reaches the data store, the panels and the
// application's options, and the operations that open, create, back up, restore and upgrade the store.
#pragma once

#include "app/data/dlgconfig.h"
#include "app/data/secrets.h"
#include "app/declaration/form_windows.h"
#include "app/main/panel_manager.h"
#include "app/main/shell.h"
#include "core/qsconnstring.h"
#include "store/store.h"
#include "store/supplied_tables.h"
#include "ui/app_windows.h"

#include <QDate>
#include <QStackedWidget>

#include <map>
#include <memory>
#include <optional>

namespace tarvo::app {

struct SendingServices;

/// What the main window works with besides itself, so that tests can put stand-ins in their place.
struct MainWindowServices {
    /// Keeps the SQL Server login's password between runs.
    std::unique_ptr<Secrets> secrets;
    std::unique_ptr<SigningCertificates> certificates;
    /// The installed ODBC drivers.
    QsConnString::DriverList drivers;
    /// The folder of the supplied tables; empty for the one beside the program.
    QString suppliedFolder;
    /// The panels the main window can show, by name.
    std::map<QString, PanelFactory> panels;
    /// Shows the receipt wizard modally over the window, listing every declaration that waits for its receipt;
    /// without it nothing is offered at start.
    std::function<void(QWidget& parent)> fetchReceipts;
    /// Checks for an update over the window; true when the update tool was started, so that the application ends.
    /// Without it no check is offered at start.
    std::function<bool(QWidget& parent)> checkUpdate;
};

class MainWindow : public ui::Frm, public Shell {
    Q_OBJECT
    Q_PROPERTY(bool panelnextflag READ panelNextFlag)
    Q_PROPERTY(bool panelprevflag READ panelPrevFlag)

public:
    /// The structure version of the store that this program works with.
    static constexpr int dbVersion = 8;

    explicit MainWindow(MainWindowServices services, QWidget* parent = nullptr);
    ~MainWindow() override;

    /// Whether start-up opened data; false means the application ends.
    bool started() const { return started_; }

    // Shell
    store::Store& store() override;
    const store::SuppliedTables& supplied() const override { return supplied_; }
    bool navigateTo(const QString& target) override;
    ui::Pan& showPanel(const QString& name) override;
    QWidget* window() override { return this; }
    DeclarationWindows* declarations() override { return &forms_; }
    void setCompanyPreset(std::optional<int> firid) override { pFirid_ = firid; }
    EfilingContext* efiling() override;

    /// `p_firid`: the company that the declarations panel's filter names last, none when it names no single one.
    std::optional<int> pFirid() const { return pFirid_; }

    /// `navigate`, for the toolbar and the menu.
    void navigate(const QString& target) override { navigateTo(target); }
    PanelManager& panels() { return panels_; }
    ui::Pan* activePanel() const { return panels_.activePanel(); }
    bool panelNextFlag() const { return panels_.panelNextFlag(); }
    bool panelPrevFlag() const { return panels_.panelPrevFlag(); }

    // The data store.
    bool isDataOpened() const { return store_ != nullptr; }
    /// "NATIVE;" and the folder, or "ODBC;" and the connection string, of the open or last store; with its password.
    QString dataSource() const { return dataSource_; }
    /// Asks for the store in the data-location wizard when none is given; checks the version, offers the upgrade,
    /// opens it and shows the first panel. False when cancelled, refused or failed (the failure is shown).
    bool openData(const std::optional<QString>& dataSource = std::nullopt);
    /// As `openData`, but creates the store first; no version check.
    bool createData(const std::optional<QString>& dataSource = std::nullopt);
    /// Opens the default data folder, of all users or of this user, creating the store there when it cannot be
    /// opened.
    bool openCreate(bool common);
    /// Releases the panels and closes the store.
    void closeData();
    /// The data-management loop; with a store that failed to open, its status is "zamkniete". False when no store is
    /// open afterwards: the main window is then released.
    bool manageDb(const std::optional<QString>& dataSource = std::nullopt);
    bool backup(const std::optional<QString>& dataSource = std::nullopt, const std::optional<QString>& file = {});
    /// False when cancelled; true once a restore was tried.
    bool restore(const std::optional<QString>& dataSource = std::nullopt);
    /// The options dialog; true when its values were taken over.
    bool config();

    /// The options the user may change.
    int startType() const { return startType_; }
    int autoUpdate() const { return autoUpdate_; }
    QDate lastUpdate() const { return lastUpdate_; }
    QString backupPath() const { return backupPath_; }
    QString mfCertHash() const { return mfCertHash_; }
    void setMfCertHash(const QString& thumbprint) { mfCertHash_ = thumbprint; }
    /// "P" production, "T" test.
    QString mfGate() const { return mfGate_; }
    /// A stable text that names this installation.
    QString appInstallId() const;

    void about() override;
    /// Whether the update check is due: offered every `autoUpdate` days, never with 0.
    bool updateCheckDue(const QDate& today) const;
    /// Records a successful update check.
    void setLastUpdate(const QDate& day) { lastUpdate_ = day; }

    /// Whether the maker's update and message services are set; unset, neither is offered.
    static bool updateServiceSet();
    /// Asks the update service for a newer version and, when the user wants it, starts the update tool; true when
    /// the tool was started, so that the application is to end.
    bool appCheckUpdate();
    /// Makes sure the newest update tool is installed, asking first; false when the update cannot go on.
    bool checkUpdater();
    /// Starts the update tool for this application, or for the name, version and installation given together;
    /// raises.
    void appGetUpdate(const QString& app = {}, const QString& version = {}, const QString& installId = {});
    /// Sends a message to the maker and confirms it; raises.
    void appSendMessage(const QString& title, const QString& body);
    /// Asks for a message and sends it; false when cancelled or failed, which is shown.
    bool sendMessage();
    /// The system's printer choice; the printer chosen serves all later output.
    bool printSetup();
    /// The archive wizards over the open data: the import (the list then shown is read again) and the export of any
    /// declaration. A failure to open them is shown and gives false.
    bool archImp();
    bool archExp();

    /// The number of declarations sent and waiting for their receipt.
    int dataCheckUpo();
    /// Offers to fetch the receipts when declarations wait for them.
    void checkUpo();

    /// The toolbar's refresh, then `refreshed`, after which the menus' entries follow the panel in front.
    void refresh() override;

signals:
    void refreshed();

protected:
    void startup() override;
    void dataClose() override;
    void getSettings() override;
    void setSettings() override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    std::unique_ptr<ui::Pan> makePanel(const QString& name);
    /// The first panel by `startType`.
    QString firstPanel() const;
    void showFirstPanel();
    /// Asks every other window with unsaved changes whether to keep them, and releases the others; false, with the
    /// rest left open, when the user keeps one open.
    bool releaseOtherWindows();
    /// The stored data source with the login's password from the keyring, or asked for.
    QString storedDataSource(const QString& stored);
    /// Closes what is open before another store takes its place.
    void dropStore();
    bool openChecked(const QString& dataSource);
    std::optional<QString> askLocation();
    QString currentDataSource() const { return dataSource_; }

    MainWindowServices services_;
    store::SuppliedTables supplied_;
    FormWindows forms_;
    QStackedWidget* stack_;
    PanelManager panels_;
    std::unique_ptr<store::Store> store_;
    /// Over the store: let go before it.
    std::unique_ptr<SendingServices> sending_;
    QString dataSource_;
    bool started_ = false;

    int startType_ = 1;
    int autoUpdate_ = 30;
    QDate lastUpdate_;
    QString backupPath_;
    QString mfCertHash_;
    QString mfGate_ = QStringLiteral("P");
    std::optional<int> pFirid_ = 1;
};

} // namespace tarvo::app
