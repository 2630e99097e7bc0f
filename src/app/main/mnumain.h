// The main window's menu bar `mnumain`: the data store, the panels and their lists, the options and the help.
#pragma once

namespace tarvo::app {

/// Makes "mnumain" known to the windows' menu bars.
void registerMainMenu();

/// A panel whose list can be printed; the menu's print entry is enabled for it.
class PrintablePanel {
public:
    virtual ~PrintablePanel() = default;
    virtual void print() = 0;
};

} // namespace tarvo::app
