// The certificate of residence for tax purposes CFR-1, version 3: issued by the tax authority, filled in, kept and
// printed only.
#pragma once

#include "declaration/form.h"

namespace tarvo::forms::cfr1_03 {

declaration::Form version3();

/// The pages, in a file of their own.
declaration::Page page();

} // namespace tarvo::forms::cfr1_03
