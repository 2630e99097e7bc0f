// The modules that the older main windows run by name: windows, menu programs, toolbars and panels, each made by a
// factory that the window's creator hands in. Names are compared without regard to case, as module names are.
#pragma once

#include "core/error.h"

#include <QMenuBar>
#include <QPointer>
#include <QToolBar>
#include <QWidget>

#include <functional>
#include <map>

namespace tarvo::legacy {

class QsMainPanel;

class ModuleTable {
public:
    /// Makes a window for the window that runs it, with a start-up mode of the caller's choosing (0 for none).
    using Form = std::function<QWidget*(QWidget& caller, int startupMode)>;
    /// Fills the window's menu bar; the menu's name is the one the program gives it.
    using Menu = std::function<void(QMenuBar& bar, QWidget& window, const QString& menuName)>;
    /// Makes a toolbar of the window.
    using Toolbar = std::function<QToolBar*(QWidget& window)>;
    /// Makes a panel inside the window.
    using Panel = std::function<QsMainPanel*(QWidget& window)>;

    void addForm(const QString& name, Form form) { forms_[name.toUpper()] = std::move(form); }
    void addMenu(const QString& name, Menu menu) { menus_[name.toUpper()] = std::move(menu); }
    void addToolbar(const QString& name, Toolbar toolbar) { toolbars_[name.toUpper()] = std::move(toolbar); }
    void addPanel(const QString& name, Panel panel) { panels_[name.toUpper()] = std::move(panel); }

    // Each raises "Moduł nie istnieje: " and the name when the table has no module of that name.
    const Form& form(const QString& name) const { return find(forms_, name); }
    const Menu& menu(const QString& name) const { return find(menus_, name); }
    const Toolbar& toolbar(const QString& name) const { return find(toolbars_, name); }
    const Panel& panel(const QString& name) const { return find(panels_, name); }

private:
    template <typename Module>
    static const Module& find(const std::map<QString, Module>& modules, const QString& name)
    {
        const auto found = modules.find(name.toUpper());
        if (found == modules.end() || !found->second)
            throw Error(QStringLiteral("Moduł nie istnieje: ") + name);
        return found->second;
    }

    std::map<QString, Form> forms_;
    std::map<QString, Menu> menus_;
    std::map<QString, Toolbar> toolbars_;
    std::map<QString, Panel> panels_;
};

/// The toolbars that a window has open by module, each with the count of its uses.
class OpenToolbars {
public:
    struct Entry {
        QString module;
        QPointer<QToolBar> toolbar;
        /// `icount`: how many times it was asked for.
        int count = 1;
    };

    /// An open toolbar of the module is used once more; otherwise the window is shown and the toolbar made in it.
    /// False without a module name.
    bool show(QWidget& window, const ModuleTable& modules, const QString& module);
    /// Releases the first toolbar of the module; false when none is open.
    bool hide(const QString& module);
    void hideAll();
    /// The buttons of every toolbar look again at whether they are enabled.
    void refresh();

    int size() const { return int(entries_.size()); }
    /// The first open toolbar of the module; none when there is none.
    const Entry* find(const QString& module) const;

private:
    QList<Entry> entries_;
};

} // namespace tarvo::legacy
