// The pieces of the CIT-8A definition, each in a file of its own that reads beside the paper form.
#pragma once

#include "declaration/form.h"

namespace tarvo::forms::cit8a {

/// The registry row of the group's return.
declaration::FormInfo info();
/// `c_form`: the header, the group and its seat, the representing company and the boxes 23 to 90.
declaration::Layout mainRecord();
/// The five attachment kinds as the group's return carries them, with their header copies, counts and numbers.
void attachKinds(declaration::Form& form);
/// Sections E to I, the counts of the sheets, the purpose and the names of the codes chosen.
std::vector<declaration::Rule> returnRules();

} // namespace tarvo::forms::cit8a
