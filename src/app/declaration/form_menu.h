// The menu bars "mnuForm" and "mnuForm_old" and the toolbars "tbrForm" and "tbrForm_old" of the declaration windows.
#pragma once

#include <QToolBar>

namespace tarvo::app {

class FrmForm;

/// Registers the menu definitions "mnuForm" and "mnuForm_old" once; each window then fills its own bar from one.
void registerDeclarationMenu();
/// The toolbar that the window's form calls for: the older windows have their own.
QToolBar* makeDeclarationToolbar(FrmForm& window);
/// Each menu item and toolbar button that follows a logical property of the window looks at it again.
void refreshDeclarationCommands(FrmForm& window);

} // namespace tarvo::app
