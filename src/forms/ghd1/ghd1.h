// The information GHD-1 of version 1 on surcharges in number games, cash lotteries and telebingo: kept and printed,
// never filed electronically.
#pragma once

#include "declaration/form.h"

namespace tarvo::forms::ghd1 {

declaration::Form version1();

} // namespace tarvo::forms::ghd1
