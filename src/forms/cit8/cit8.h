// The annual corporate income tax return CIT-8, version 21, for the tax years 2007 to 2014, with its ten attachments.
#pragma once

#include "declaration/form.h"

namespace tarvo::forms::cit8 {

declaration::Form version21();

} // namespace tarvo::forms::cit8
