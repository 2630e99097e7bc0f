// The ODBC drivers installed on this machine, from which the data-location wizard takes the newest SQL Server one.
#pragma once

#include <QStringList>

namespace tarvo::app {

/// The drivers' names; empty when the driver manager cannot be asked.
QStringList installedOdbcDrivers();

} // namespace tarvo::app
