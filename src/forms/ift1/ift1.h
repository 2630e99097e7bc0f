// The information IFT-1 of version 7 on income paid to a natural person resident abroad, and its annual twin IFT-1R.
#pragma once

#include "declaration/form.h"

namespace tarvo::forms::ift1 {

declaration::Form version7();
declaration::Form annualVersion7();

} // namespace tarvo::forms::ift1
