// The menu bar "mnuForm" and the toolbar "tbrForm" of the declaration windows.
#pragma once

#include <QToolBar>

namespace tarvo::app {

class FrmForm;

/// Registers the menu definition "mnuForm" once; each window then fills its own bar from it.
void registerDeclarationMenu();
QToolBar* makeDeclarationToolbar(FrmForm& window);
/// Each menu item and toolbar button that follows a logical property of the window looks at it again.
void refreshDeclarationCommands(FrmForm& window);

} // namespace tarvo::app
