// The monthly corporate income tax declaration CIT-2 of 2006, version 17: filled in, kept and printed only.
#pragma once

#include "declaration/form.h"

namespace tarvo::forms::cit2_17 {

declaration::Form version17();

/// The pieces of the definition, each in a file of its own.
declaration::FormInfo info();
declaration::Layout mainRecord();
declaration::OwnXml ownXml();
std::vector<declaration::Rule> rules();
declaration::Page page();

} // namespace tarvo::forms::cit2_17
