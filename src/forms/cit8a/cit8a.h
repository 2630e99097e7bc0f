// The annual return of a tax capital group CIT-8A, version 8, valid from the tax year 2007, with its five attachments.
#pragma once

#include "declaration/form.h"

namespace tarvo::forms::cit8a {

declaration::Form version8();

} // namespace tarvo::forms::cit8a
