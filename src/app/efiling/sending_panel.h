// The sending panel and the receipt wizard as the main window makes them, on its store, gate and signing certificate.
#pragma once

#include "app/efiling/certificate_dialogs.h"
#include "app/efiling/context.h"
#include "app/main/shell.h"

#include <memory>

namespace tarvo::app {

/// What the sending windows share over the main window: the context and the dialogs that choose certificates and
/// ask for PINs. Made before the windows that refer to it and let go after them.
struct SendingServices {
    explicit SendingServices(Shell& shell);

    CertificateDialogs dialogs;
    EfilingContext context;
};

std::unique_ptr<ui::Pan> makePanWysylka(Shell& shell);

/// Shows the receipt wizard modally over the main window, listing every declaration that waits for its receipt.
void fetchWaitingReceipts(Shell& shell);

} // namespace tarvo::app
