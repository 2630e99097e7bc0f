// The CIT-7 information of a payer on the tax it collected on dividends and other shares in its profits: version 9
// for 2010 to 2014 and version 8 for 2007 to 2009, kept and printed only.
#pragma once

#include "declaration/form.h"

namespace tarvo::forms::cit7 {

declaration::Form version9();
declaration::Form version8();

} // namespace tarvo::forms::cit7
