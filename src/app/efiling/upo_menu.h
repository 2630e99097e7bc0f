// The menu bar "mnuForm_upo" of the receipt viewer.
#pragma once

namespace tarvo::app {

/// Registers the menu definition once; each receipt viewer then fills its own bar from it.
void registerReceiptMenu();

} // namespace tarvo::app
