// The CIT-8A return's own document `FORM`, and what a new return takes from the company register.
#pragma once

#include "declaration/ownxml.h"

namespace tarvo::forms::cit8a {

/// The header, the group, the representing company and the boxes 23 to 90, then the sheets of the five kinds.
declaration::OwnXml ownXml();

/// The group's identification, seat and tax office from `FIRMA/DANE`; the representing company, the person and the
/// telephone are not taken, nor a REGON, which the return does not hold.
declaration::XmlMapping companyFill();

} // namespace tarvo::forms::cit8a
