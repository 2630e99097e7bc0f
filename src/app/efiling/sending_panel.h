// The sending panel as the main window makes it, on the main window's store, gate and signing certificate.
#pragma once

#include "app/main/shell.h"

#include <memory>

namespace tarvo::app {

std::unique_ptr<ui::Pan> makePanWysylka(Shell& shell);

} // namespace tarvo::app
