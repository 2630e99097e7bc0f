// The sending panel and the receipt wizard as the main window makes them, on its store, gate and signing certificate.
#pragma once

#include "app/main/shell.h"

#include <memory>

namespace tarvo::app {

std::unique_ptr<ui::Pan> makePanWysylka(Shell& shell);

/// Shows the receipt wizard modally over the main window, listing every declaration that waits for its receipt.
void fetchWaitingReceipts(Shell& shell);

} // namespace tarvo::app
