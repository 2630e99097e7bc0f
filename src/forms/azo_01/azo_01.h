// The statement AZ-O, version 1, confirming income from work and tax paid abroad for a tax year, made by the taxpayer
// and the spouse with whom the tax was settled: an older window, filled in, kept and printed only.
#pragma once

#include "declaration/form.h"

namespace tarvo::forms::azo_01 {

declaration::Form version1();

} // namespace tarvo::forms::azo_01
