// The shortcut menus of the declarations and companies lists.
#pragma once

namespace tarvo::app {

/// Makes "scmDeklaracje" and "scmFirmy" known; every item calls an operation of the panel that holds the list.
void registerPanelMenus();

} // namespace tarvo::app
