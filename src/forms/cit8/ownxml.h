// The CIT-8 return's own document `FORM`, and what a new return takes from the company register.
#pragma once

#include "declaration/ownxml.h"

namespace tarvo::forms::cit8 {

/// The header, the taxpayer and the boxes 27 to 100, then the sheets of the ten kinds in the order they are written.
/// A document without `WARIANT`, as the return of version 20 stored it, gives the main record and no sheets.
declaration::OwnXml ownXml();

/// The taxpayer's identification, seat and tax office from `FIRMA/DANE`; the preparer and the owner are not taken.
declaration::XmlMapping companyFill();

} // namespace tarvo::forms::cit8
