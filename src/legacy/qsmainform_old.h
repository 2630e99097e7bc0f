// The older main-window base with an intro window, an about window and an options dialog: it shows windows, menus
// and toolbars by the names of their modules, keeps no options, and closes only when every other window agrees.
#pragma once

#include "legacy/modules.h"
#include "ui/qsform.h"

namespace tarvo::legacy {

class QsMainFormOld : public ui::QsForm {
    Q_OBJECT

public:
    /// The modules outlive the window.
    explicit QsMainFormOld(
        const ModuleTable& modules, const QString& name = QStringLiteral("qsmainform_old"), QWidget* parent = nullptr);

    // The window modules it shows, and the windows shown.
    QString aboutFormName;
    QString optionDialogName;
    QString introFormName;
    QWidget* aboutForm() const { return aboutForm_; }
    QWidget* optionDialog() const { return optionDialog_; }
    QWidget* introForm() const { return introForm_; }

    /// The toolbar module shown at start and whenever none is named.
    QString toolbarClass;
    /// The menu module shown at start and whenever none is named.
    QString menuFileName;
    /// 1 opens the data at start, 2 opens them for this window alone, anything else opens nothing.
    int startupMode = 0;

    // Each is false without a module name. The window of the module is linked to this one: it goes when this goes.
    // The intro and the options dialog show this window first.
    bool showIntroForm();
    bool showAboutForm();
    bool showOptionDialog();

    /// Shows this window, then asks every other open window but the toolbars to close, in the order of the
    /// desktop's window list; once one refuses, the rest are not asked. True only when all agreed.
    bool closeAllForm();
    /// Refused, and false, while another window stays open; otherwise the window goes.
    bool release();

    // These replace the base's menu bar stack: the menus come from menu modules.
    /// Saves the menu bar shown (the window's first, empty one at the first call) and lets the menu module fill
    /// it, naming the menu "mnu" and the window's name from its fourth character. A name's extension is dropped.
    bool menuShow(const QString& module = {});
    /// Gives back the menu bar saved by the last menuShow.
    bool menuHide();
    int menuCount() const { return int(savedMenus_.size()); }
    void menuRefresh();

    // These replace the base's single toolbar: any number, one list, each with its count of uses.
    bool toolbarShow(const QString& module = {});
    bool toolbarHide(const QString& module = {});
    void toolbarRefresh() { toolbars_.refresh(); }
    int toolbarCount() const { return toolbars_.size(); }
    const OpenToolbars& toolbars() const { return toolbars_; }

    /// Unless a new one is asked for, an open window named "FRM" and the name (in any letter case) is shown and
    /// given back; otherwise the module makes one for this window with the start-up mode, which is shown.
    QWidget* doForm(const QString& name, int startupMode = 0, bool newInstance = false);

    void refresh() override;

    // This window keeps no options.
    std::optional<QString> getOption(const QString& name) const;
    bool setOption(const QString& name, const QString& value) const;

protected:
    /// Opens the data, for this window alone when `exclusive`; the base opens nothing.
    virtual void openData(bool exclusive) { (void)exclusive; }

    /// Once made: the intro, the menu and the toolbar, then the data as the start-up mode says.
    void startup() override;
    void getSettings() override {}
    void setSettings() override {}
    /// Its toolbars and menus go, and with this window the application's event loop ends.
    void dataClose() override;

private:
    QWidget* runLinked(const QString& module, bool showThis);

    const ModuleTable& modules_;
    QPointer<QWidget> aboutForm_;
    QPointer<QWidget> optionDialog_;
    QPointer<QWidget> introForm_;
    OpenToolbars toolbars_;
    std::vector<QList<QAction*>> savedMenus_;
};

} // namespace tarvo::legacy
