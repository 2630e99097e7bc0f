// The own document `FORM` of a group's return, and what a new return takes from the company register, alike in
// CIT-8A and CIT-8B but for the boxes.
#pragma once

#include "declaration/ownxml.h"

namespace tarvo::forms::cit8a {

/// Whether a copy of a declaration that takes only its identification takes the answer on documentation too: CIT-8A's
/// does, CIT-8B's does not.
enum class Documentation { Identifies, DoesNotIdentify };

/// The header, the group, the representing company and the boxes, then the sheets of the five kinds.
declaration::OwnXml ownXml(
    const declaration::Numbers& boxes = {23, 90}, Documentation documentation = Documentation::Identifies);

/// The group's identification, seat and tax office from `FIRMA/DANE`; the representing company, the person and the
/// telephone are not taken, nor a REGON, which the return does not hold.
declaration::XmlMapping companyFill();

} // namespace tarvo::forms::cit8a
