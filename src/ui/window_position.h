// A window's place, size and state between runs, kept in its option "Position".
#pragma once

#include "core/options.h"

#include <QWidget>

namespace tarvo::ui {

/// A window is sizable unless its size is fixed.
bool isSizable(const QWidget& window);

/// Puts the window where "Position" says: "top,left" for a window of fixed size, else
/// "top,left,height,width,state" (state 0 normal, 1 minimised, 2 maximised), a height or width of 0 keeping the
/// window's own. Without a stored value the window stays at its designed place.
void restoreWindowPosition(QWidget& window, const Options& options);

/// Stores the window's "Position". A maximised window keeps the place and size stored from its last normal state,
/// so that restoring it after the next start gives them back.
void storeWindowPosition(const QWidget& window, const Options& options);

} // namespace tarvo::ui
