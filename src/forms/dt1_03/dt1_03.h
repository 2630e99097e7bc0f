// The declaration DT-1 on the local tax on means of transport, version 3, for the tax years 2008 to 2011, with any
// number of DT-1/A annexes of three vehicles each: filled in, kept and printed only.
#pragma once

#include "declaration/form.h"

namespace tarvo::forms::dt1_03 {

declaration::Form version3();

/// The pieces of the definition, each in a file of its own.
declaration::Layout mainRecord();
/// `c_dt1a`: the copied taxpayer, the annex number and three vehicle slots.
declaration::Layout annexRecord();
declaration::OwnXml ownXml();
std::vector<declaration::XmlEntry> annexXml();
declaration::XmlMapping companyFill();
declaration::Page page();
declaration::Page annexPage();

/// The eleven fields that identify the taxpayer, which every annex copies.
QStringList identification();

} // namespace tarvo::forms::dt1_03
