// The pieces of the GHD-1 definition, each in a file of its own that reads beside the paper form.
#pragma once

#include "declaration/form.h"

namespace tarvo::forms::ghd1 {

/// The registry row.
declaration::FormInfo info();
/// `c_form`: the period, the authority, the person of section E, the entity and the boxes 21 to 34.
declaration::Layout mainRecord();
/// ORD-ZU with the entity's NIP, name and REGON copied into it.
declaration::Attachment ordZu();
/// The surcharges, their total and the settlement, the country's name and the purpose that follows ORD-ZU.
std::vector<declaration::Rule> rules();
/// `FORM`: INFO, DANE and POLA.
declaration::OwnXml ownXml();
/// The entity's identification and seat from `FIRMA/DANE`.
declaration::XmlMapping companyFill();
/// `pagForm`, tabs "A", "B", "C, D" and "E".
declaration::Page page();

} // namespace tarvo::forms::ghd1
