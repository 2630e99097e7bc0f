// The pieces of the CIT-8 definition, each in a file of its own that reads beside the paper form.
#pragma once

#include "declaration/form.h"

namespace tarvo::forms::cit8 {

/// The registry row of the return.
declaration::FormInfo info();
/// `c_form`: the header, the taxpayer and the boxes 27 to 100.
declaration::Layout mainRecord();
/// The ten attachment kinds as the return carries them, with their header copies, counts and numbers.
void attachKinds(declaration::Form& form);
/// The boxes of sections D to K, the totals of CIT-8/O and the names of the codes chosen.
std::vector<declaration::Rule> returnRules();
/// The settlements of aid in a special economic zone, SSE-R in versions 2 and 4.
std::vector<declaration::Rule> zoneRules();

} // namespace tarvo::forms::cit8
