// The CIT-6R return of the flat-rate tax that a payer withheld from a Polish taxpayer's shares in its profits:
// version 1 for the periods 2007 to 2009, version 2 for 2010 to 2014.
#pragma once

#include "declaration/form.h"

namespace tarvo::forms::cit6r {

declaration::Form version1();
declaration::Form version2();

} // namespace tarvo::forms::cit6r
