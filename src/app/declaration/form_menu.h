// The menu bars "mnuForm" and "mnuForm_old" and the toolbars "tbrForm" and "tbrForm_old" of the declaration windows.
#pragma once

#include <QToolBar>

#include <functional>

namespace tarvo::ui {
class QsForm;
}

namespace tarvo::app {

class FrmForm;

/// Registers the menu definitions "mnuForm" and "mnuForm_old" once; each window then fills its own bar from one.
void registerDeclarationMenu();
/// The toolbar that the window's form calls for: the older windows have their own.
QToolBar* makeDeclarationToolbar(FrmForm& window);
/// What the older windows' toolbar "tbrForm_old" does: save (enabled by the window's `cansave`), preview and print;
/// its last button enters field help.
struct OlderToolbarCommands {
    std::function<void()> save;
    std::function<void()> preview;
    std::function<void()> print;
};
QToolBar* makeOlderToolbar(ui::QsForm& window, const OlderToolbarCommands& commands);
/// Each menu item and toolbar button that follows a logical property of the window looks at it again.
void refreshDeclarationCommands(FrmForm& window);

} // namespace tarvo::app
