// The printer queue, which the printing toolkit does not show.
#pragma once

#include <QString>

namespace tarvo::printing {

/// The number of jobs waiting in the printer's queue, asked anew at each call.
int spoolerJobCount(const QString& printer);

} // namespace tarvo::printing
