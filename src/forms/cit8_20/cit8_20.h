// The annual corporate income tax return CIT-8 of the tax year 2006, version 20: filled in, kept and printed only.
#pragma once

#include "declaration/form.h"

namespace tarvo::forms::cit8_20 {

declaration::Form version20();

/// The pieces of the definition, each in a file of its own.
declaration::FormInfo info();
declaration::Layout mainRecord();
declaration::OwnXml ownXml();
std::vector<declaration::Rule> rules();
declaration::Page page();

} // namespace tarvo::forms::cit8_20
