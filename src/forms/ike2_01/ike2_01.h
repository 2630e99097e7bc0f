// The information IKE-2, version 1, on the funds that a saver has gathered on an individual retirement account:
// issued by a financial institution, filled in, kept and printed only.
#pragma once

#include "declaration/form.h"

namespace tarvo::forms::ike2_01 {

declaration::Form version1();

/// The pages, in a file of their own.
declaration::Page page();

} // namespace tarvo::forms::ike2_01
