// The CIT-10Z declaration of the flat-rate tax that a payer withheld during its whole tax year from taxpayers without
// seat or management in Poland, with the month tables of up to 23 months, version 1.
#pragma once

#include "declaration/form.h"

namespace tarvo::forms::cit10z {

declaration::Form version1();

} // namespace tarvo::forms::cit10z
