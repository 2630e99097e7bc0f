// The context that the batch wizards of the declarations list and of the archive own: the data store, the supplied
// tables and the way to print a declaration through the window of its form.
#pragma once

#include "app/efiling/context.h"
#include "app/efiling/run_list.h"
#include "app/panels/workspace.h"

namespace tarvo::app {

/// Made before the wizard that keeps it, so that the wizard's reference is good for the wizard's whole life.
struct OwnedContext {
    explicit OwnedContext(const Workspace& workspace);

    EfilingContext context;
};

/// A row of a run's report: the form, the company and the description of the declaration, then what became of it.
QString reportLine(const RunListRow& row);

} // namespace tarvo::app
