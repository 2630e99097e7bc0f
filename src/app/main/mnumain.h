// The main window's menu bar `mnumain`: the data store, the panels and their lists, the options and the help.
#pragma once

namespace tarvo::app {

/// Makes "mnumain" known to the windows' menu bars.
void registerMainMenu();

} // namespace tarvo::app
