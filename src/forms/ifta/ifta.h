// The information IFT/A of version 2 on its own: the accounts of one recipient under the header of the IFT-3 they
// belong to, prepared, kept and printed, never filed.
#pragma once

#include "declaration/form.h"

namespace tarvo::forms::ifta {

declaration::Form version2();

} // namespace tarvo::forms::ifta
