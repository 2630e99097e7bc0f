// The certificates that sign declarations, as the options dialog describes and chooses them through the
// certificate wrapper.
#pragma once

#include "app/data/dlgconfig.h"

#include <memory>

namespace tarvo::app {

/// Over the certificate wrapper, whose dialogs choose and show a certificate: as the options dialog asks, the choice
/// and the display are shown over the window that asks for them.
std::unique_ptr<SigningCertificates> shownSigningCertificates();

} // namespace tarvo::app
