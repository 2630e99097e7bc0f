// The CIT-10R declaration of the flat-rate tax that a payer withheld from taxpayers without seat or management in
// Poland, version 1.
#pragma once

#include "declaration/form.h"

namespace tarvo::forms::cit10r {

declaration::Form version1();

} // namespace tarvo::forms::cit10r
