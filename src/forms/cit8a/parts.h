// The pieces of the CIT-8A definition, each in a file of its own that reads beside the paper form.
#pragma once

#include "declaration/form.h"

namespace tarvo::forms::cit8a {

/// The registry row of the group's return.
declaration::FormInfo info();
/// `c_form` as far as both group returns hold it alike: the header, the group and its seat, the representing company.
declaration::Layout groupRecord();
/// `c_form`: that, then the boxes 23 to 90.
declaration::Layout mainRecord();
/// The five attachment kinds as the group's return carries them, with their header copies, counts and numbers.
void attachKinds(declaration::Form& form);
/// Where a group's return puts the boxes of its sections E to I, by their numbers on CIT-8A. CIT-8B takes the
/// companies' incomes into box 24 and, after its losses of past years in boxes 28 to 38, numbers every box from the
/// donations on ten further.
struct Numbering {
    int incomes = 25;
    int shift = 0;
    bool pastLosses = false;

    int box(int onCit8a) const { return onCit8a >= 29 ? onCit8a + shift : onCit8a - 25 + incomes; }
};

/// Sections E to I, the purpose and the names of the codes chosen; the counts and copies follow from the attachments.
std::vector<declaration::Rule> returnRules(const Numbering& numbering = {});

} // namespace tarvo::forms::cit8a
