// The panels that the application's main window shows.
#pragma once

#include "app/main/shell.h"

#include <map>

namespace tarvo::app {

/// Every panel of the application, by its name.
std::map<QString, PanelFactory> standardPanels();

} // namespace tarvo::app
