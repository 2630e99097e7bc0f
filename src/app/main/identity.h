// Who the application is: the names and version it shows, sends to the maker's services and stores its options under.
#pragma once

#include "core/run_mode.h"

#include <QString>

namespace tarvo::app {

/// The short name, sent to the update and message services and passed to the update tool.
inline constexpr const char* appName = "tarvo";
inline constexpr const char* appVersion = TARVO_VERSION;
/// "R" release, "D" debug.
inline constexpr const char* appMode = debugMode ? "D" : "R";
/// The main window's caption, with " (DEBUG)" in debug mode.
inline QString appFullName()
{
    return debugMode ? QStringLiteral("Tarvo (DEBUG)") : QStringLiteral("Tarvo");
}

} // namespace tarvo::app
