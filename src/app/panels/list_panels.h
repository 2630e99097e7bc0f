// The register's panels as the main window makes them by name.
#pragma once

#include "app/main/shell.h"

#include <map>

namespace tarvo::app {

/// Adds the companies, declarations and form-types panels, which work on the shell's open store.
void addListPanels(std::map<QString, PanelFactory>& panels);

} // namespace tarvo::app
