// The certificate of residence in Poland CFR-2, version 2, of a natural person who receives savings income as its
// beneficial owner: issued by the tax authority, filled in, kept and printed only.
#pragma once

#include "declaration/form.h"

namespace tarvo::forms::cfr2_02 {

declaration::Form version2();

/// The pages, in a file of their own.
declaration::Page page();

} // namespace tarvo::forms::cfr2_02
