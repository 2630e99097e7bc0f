// The CIT-5 statement of a taxpayer on the income from shares in a payer's profits that it will spend on statutory
// purposes, version 9, kept and printed only.
#pragma once

#include "declaration/form.h"

namespace tarvo::forms::cit5 {

declaration::Form version9();

} // namespace tarvo::forms::cit5
