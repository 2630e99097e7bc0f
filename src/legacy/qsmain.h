// The older main-window base with panels: it shows one panel at a time inside itself, made by module name on first
// use, passes the list operations on to the panel shown, runs windows and toolbars by module name, and keeps a small
// XML information file of named entries.
#pragma once

#include "legacy/modules.h"
#include "ui/qsform.h"
#include "xml/qsxml.h"

namespace tarvo::legacy {

/// What the older main window asks of the panel it shows: its flags, and the operations they allow.
class QsMainPanel : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    bool addFlag = false;
    bool deleteFlag = false;
    bool editFlag = false;
    bool readFlag = false;
    bool goTopFlag = false;
    bool goPrevFlag = false;
    bool goNextFlag = false;
    bool goBottomFlag = false;
    bool printFlag = false;
    bool sortFlag = false;
    bool filterFlag = false;

    // The base does nothing and gives false.
    virtual bool add() { return false; }
    virtual bool remove() { return false; }
    virtual bool edit() { return false; }
    virtual bool read() { return false; }
    virtual bool goTop() { return false; }
    virtual bool goPrev() { return false; }
    virtual bool goNext() { return false; }
    virtual bool goBottom() { return false; }
    virtual bool printReport(int mode, const QString& reportName)
    {
        (void)mode;
        (void)reportName;
        return false;
    }
};

class QsMain : public ui::QsForm {
    Q_OBJECT

public:
    /// The modules outlive the window.
    explicit QsMain(
        const ModuleTable& modules, const QString& name = QStringLiteral("qsmain"), QWidget* parent = nullptr);

    /// The information file; the option "DataFile" replaces it as the window loads, when that is set.
    QString infoFile;
    /// The margins of the panel area inside the window.
    int panelLeft = 0;
    int panelTop = 0;
    int panelRight = 0;
    int panelBottom = 0;
    /// The toolbar module shown whenever none is named.
    QString toolbarClass;
    /// The navigation bar beside the panels, when the window has one.
    QPointer<QWidget> naviBar;

    /// Makes the panel module's panel on first use, places it in the panel area, and makes it the one shown, with
    /// the focus; the one shown before is hidden and disabled.
    QsMainPanel& panelShow(const QString& name);
    /// Every panel goes.
    void panelCloseAll();
    int panelCount() const { return int(panels_.size()); }
    QStringList panels() const;
    QsMainPanel* panel(const QString& name) const;
    QsMainPanel* activePanel() const { return activePanel_; }

    void naviBarShow() {}
    /// Hides and disables the navigation bar and widens every panel by its left offset, to the left edge.
    void naviBarHide();

    // True only while a panel is shown and its flag of the same name is on.
    bool addFlag() const { return flag(&QsMainPanel::addFlag); }
    bool deleteFlag() const { return flag(&QsMainPanel::deleteFlag); }
    bool editFlag() const { return flag(&QsMainPanel::editFlag); }
    bool readFlag() const { return flag(&QsMainPanel::readFlag); }
    bool goTopFlag() const { return flag(&QsMainPanel::goTopFlag); }
    bool goPrevFlag() const { return flag(&QsMainPanel::goPrevFlag); }
    bool goNextFlag() const { return flag(&QsMainPanel::goNextFlag); }
    bool goBottomFlag() const { return flag(&QsMainPanel::goBottomFlag); }
    bool printFlag() const { return flag(&QsMainPanel::printFlag); }
    bool sortFlag() const { return flag(&QsMainPanel::sortFlag); }
    bool filterFlag() const { return flag(&QsMainPanel::filterFlag); }

    // False while the flag of the same name is off; otherwise the shown panel's operation of the same name.
    bool panelAdd() { return call(&QsMainPanel::addFlag, &QsMainPanel::add); }
    bool panelDelete() { return call(&QsMainPanel::deleteFlag, &QsMainPanel::remove); }
    bool panelEdit() { return call(&QsMainPanel::editFlag, &QsMainPanel::edit); }
    bool panelRead() { return call(&QsMainPanel::readFlag, &QsMainPanel::read); }
    bool goTop() { return call(&QsMainPanel::goTopFlag, &QsMainPanel::goTop); }
    bool goPrev() { return call(&QsMainPanel::goPrevFlag, &QsMainPanel::goPrev); }
    bool goNext() { return call(&QsMainPanel::goNextFlag, &QsMainPanel::goNext); }
    bool goBottom() { return call(&QsMainPanel::goBottomFlag, &QsMainPanel::goBottom); }
    // The window's own record operations are the shown panel's.
    void add() override { panelAdd(); }
    void remove() override { panelDelete(); }
    void edit() override { panelEdit(); }
    /// The shown panel's print; false without one.
    bool printReport(int mode, const QString& reportName);

    /// The window module made for this window, and shown.
    QWidget* doForm(const QString& name);
    /// A toolbar of the module open already is used once more; otherwise this window is shown and the toolbar
    /// made in it. False without a module name.
    bool toolbarShow(const QString& module = {});
    const OpenToolbars& toolbars() const { return toolbars_; }

    /// An entry of the information file; empty when it has none.
    QString infoGet(const QString& name) const;
    void infoSet(const QString& name, const QString& value);
    /// Writes the information file.
    void infoSave();
    /// Reads the information file again; false when there is none, and the entries are then those of a new file.
    /// A file that cannot be read raises.
    bool infoLoad();
    /// The entries "NAZWA" and "DATA_PR".
    QString iNazwa() const { return infoGet(QStringLiteral("NAZWA")); }
    QString iDbPath() const { return infoGet(QStringLiteral("DATA_PR")); }

    /// The option "Font", a font name and a size parted by a comma, handed to fontSet; false when it is empty.
    bool fontRestore();
    /// Does nothing here.
    virtual void fontSet(const QString& name, int size)
    {
        (void)name;
        (void)size;
    }
    /// Does nothing here.
    virtual void filter(const QString& expression) { (void)expression; }

protected:
    /// The window's place, then the information file named by the option "DataFile".
    void getSettings() override;
    /// Its toolbars go, and with this window the application's event loop ends.
    void dataClose() override;

private:
    bool flag(bool QsMainPanel::*member) const { return activePanel_ != nullptr && activePanel_->*member; }
    bool call(bool QsMainPanel::*member, bool (QsMainPanel::*operation)())
    {
        return flag(member) && (activePanel_->*operation)();
    }

    const ModuleTable& modules_;
    QsXml xml_;
    std::vector<std::pair<QString, QPointer<QsMainPanel>>> panels_;
    QPointer<QsMainPanel> activePanel_;
    OpenToolbars toolbars_;
};

} // namespace tarvo::legacy
