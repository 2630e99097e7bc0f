// The CIT-9R declaration of a foreign sea-shipping enterprise's revenue from cargo and passengers taken on in a
// Polish port: version 1 for the periods 2007 to 2009, version 2 for 2010 and 2011.
#pragma once

#include "declaration/form.h"

namespace tarvo::forms::cit9r {

declaration::Form version1();
/// For the periods 2010 and 2011: the tax year's revenue and a table of its months, up to 23.
declaration::Form version2();

} // namespace tarvo::forms::cit9r
