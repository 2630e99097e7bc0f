// The information CIT-2/O of 2006, version 4: the exempt income, the deductions and the reductions that a monthly
// CIT-2 carries, filled in, kept and printed only.
#pragma once

#include "declaration/form.h"

namespace tarvo::forms::cit2o_04 {

declaration::Form version4();

/// The pages, in a file of their own.
declaration::Page page();

} // namespace tarvo::forms::cit2o_04
