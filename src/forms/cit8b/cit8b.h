// The annual return of a tax capital group CIT-8B, version 7, valid from the tax year 2007, with its five attachments.
#pragma once

#include "declaration/form.h"

namespace tarvo::forms::cit8b {

declaration::Form version7();

} // namespace tarvo::forms::cit8b
