// The CIT-6AR declaration of the tax on income from shares in the profits of legal persons, version 1, for the
// periods 2007 to 2014.
#pragma once

#include "declaration/form.h"

namespace tarvo::forms::cit6ar {

declaration::Form version1();

} // namespace tarvo::forms::cit6ar
