// The information IFT-3 of version 4 on income paid to an actual or intermediate recipient, with its IFT/A sheets,
// and its annual twin IFT-3R.
#pragma once

#include "declaration/form.h"

namespace tarvo::forms::ift3 {

declaration::Form version4();
declaration::Form annualVersion4();

} // namespace tarvo::forms::ift3
