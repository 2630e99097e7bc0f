// The CIT-9R declaration of the revenue that a foreign sea-shipping enterprise earned carrying cargo and passengers
// taken on in a Polish port.
#pragma once

#include "declaration/form.h"

namespace tarvo::forms::cit9r {

/// For the periods 2007 to 2009: one revenue in its currency at one rate.
declaration::Form version1();
/// For the periods 2010 and 2011: the tax year's revenue and a table of its months, up to 23.
declaration::Form version2();

} // namespace tarvo::forms::cit9r
