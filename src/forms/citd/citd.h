// The CIT-D information on donations received and passed on, version 3, filed on its own for the tax years 2007 to
// 2014 with the justification ORD-ZU of a correction.
#pragma once

#include "declaration/form.h"

namespace tarvo::forms::citd {

declaration::Form version3();

} // namespace tarvo::forms::citd
