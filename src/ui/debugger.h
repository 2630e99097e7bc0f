// Stopping the program in a debugger at the point that asks for it.
#pragma once

namespace tarvo::ui {

bool debuggerAttached();

/// Stops in the debugger; without one attached the signal would end the program, so nothing happens.
void breakIntoDebugger();

} // namespace tarvo::ui
