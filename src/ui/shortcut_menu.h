// Shortcut menus by name: a control names its menu, and the menu acts on the control and the window that holds it.
#pragma once

#include <QMenu>
#include <QString>
#include <QWidget>

#include <functional>

namespace tarvo::ui {

/// Fills the menu for the control in its window; the actions it adds do the work when chosen.
using ShortcutMenuBuilder = std::function<void(QMenu& menu, QWidget* control, QWidget* window)>;

/// Makes the menu known under its name ("scmFirmy"); a later registration of the name replaces it.
void registerShortcutMenu(const QString& name, ShortcutMenuBuilder builder);

/// Opens the named menu at the mouse pointer through the modal seam; the chosen action runs, and the menu is released.
/// Raises Error when no menu has that name.
void runShortcutMenu(const QString& name, QWidget* control, QWidget* window);

} // namespace tarvo::ui
