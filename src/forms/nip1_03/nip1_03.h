// The registration application NIP-1, version 3, of a natural person who runs a business alone, valid from
// 2003-11-28 to 2006-05-15: an older window, filled in, kept and printed only.
#pragma once

#include "declaration/form.h"

namespace tarvo::forms::nip1_03 {

declaration::Form version3();

/// The pieces of the definition, each in a file of its own.
declaration::Layout mainRecord();
declaration::OwnXml ownXml();
declaration::XmlMapping companyFill();
declaration::Page page();

/// The endings of an address's thirteen fields, and its twelve elements, as every address of the form has them.
std::vector<declaration::Field> address();
std::vector<declaration::XmlEntry> addressXml(const QString& prefix);

} // namespace tarvo::forms::nip1_03
