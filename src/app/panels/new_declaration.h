// A new declaration made from a list: the form and company chosen in the new-declaration dialog, the declaration
// window opened and filled from the company's data.
#pragma once

#include "app/panels/dlgformnew.h"
#include "app/panels/workspace.h"
#include "ui/app_windows.h"

namespace tarvo::app {

/// Offers the group's forms and the companies, with the company preset; opens the chosen form's window, with the
/// chosen company's data, and lets the panel hear of its saves when asked. False when cancelled or failed.
bool newDeclaration(ui::Pan& panel, Workspace& workspace, const QString& grupa, int firid,
    const std::vector<CompanyChoice>& companies, bool bindChanges);

/// Opens the form's window on a new declaration for the company (0 for none); the window is released when it fails.
/// Raises for the caller to report.
DeclarationWindow* openNewDeclaration(
    ui::Pan& panel, Workspace& workspace, const QString& typ, const QString& wer, int firid, bool bindChanges);

} // namespace tarvo::app
