// The CIT-9R declaration of a foreign sea-shipping enterprise's revenue from cargo and passengers taken on in a
// Polish port: version 1 for the periods 2007 to 2009.
#pragma once

#include "declaration/form.h"

namespace tarvo::forms::cit9r {

declaration::Form version1();

} // namespace tarvo::forms::cit9r
