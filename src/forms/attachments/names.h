// The names that the sheets of the CIT attachments derive from the codes chosen on them.
#pragma once

#include "declaration/rule.h"

namespace tarvo::forms::attachments {

/// The countries of the CIT-D donors and donees, of the CIT-ST/A establishments and of the SPR/MT entity and its
/// address, and the municipalities of the CIT-ST establishments: a rule a slot, computing the sheet that changed.
std::vector<declaration::Rule> sheetNames();

} // namespace tarvo::forms::attachments
