// The information IFT-2 on income paid to a corporate taxpayer without seat or management in Poland, and its annual
// twin IFT-2R.
#pragma once

#include "declaration/form.h"

namespace tarvo::forms::ift2 {

/// Version 4, for the periods 2007 to 2009.
declaration::Form version4();
declaration::Form annualVersion4();

/// Version 5, for the periods 2010 to 2014, with the months of the payer's tax year in the twin.
declaration::Form version5();
declaration::Form annualVersion5();

} // namespace tarvo::forms::ift2
