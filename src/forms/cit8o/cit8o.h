// The CIT-8/O information filed on its own, without the return: version 7 for the tax year 2006 and version 8 from
// 2007 on, kept and printed only.
#pragma once

#include "declaration/form.h"

namespace tarvo::forms::cit8o {

declaration::Form version8();
declaration::Form version7();

} // namespace tarvo::forms::cit8o
