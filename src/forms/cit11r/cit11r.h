// The CIT-11R declaration of the tax on dividends and other shares in profits spent on other purposes than those
// stated, version 1, for the periods 2007 to 2014.
#pragma once

#include "declaration/form.h"

namespace tarvo::forms::cit11r {

declaration::Form version1();

} // namespace tarvo::forms::cit11r
