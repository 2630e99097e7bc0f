/*
 * Runs one hidden print and keeps its result in a local, because the window is released before
 * returning.
 */
#include "app/panels/workspace.h"

namespace tarvo::app {

bool printAndRelease(DeclarationWindow& window, int frmid, const QString& settings)
{
    bool printed = false;
    try {
        printed = window.printForm(frmid, settings);
    } catch (...) {
        window.release();
        throw;
    }
    window.release();
    return printed;
}

} // namespace tarvo::app
