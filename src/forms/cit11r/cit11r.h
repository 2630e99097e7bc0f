// The CIT-11R declaration of the tax on income from shares in profits spent on purposes other than those stated in
// CIT-5 or CIT-6AR, version 1, for the periods 2007 to 2014.
#pragma once

#include "declaration/form.h"

namespace tarvo::forms::cit11r {

declaration::Form version1();

} // namespace tarvo::forms::cit11r
