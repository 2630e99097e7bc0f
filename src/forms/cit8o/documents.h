// What both versions of the CIT-8/O information share of their documents: the own document `FORM`, the company fill
// and the long title.
#pragma once

#include "declaration/ownxml.h"

namespace tarvo::forms::cit8o {

/// "Informacja o odliczeniach od dochodu i od podatku oraz o dochodach wolnych i zwolnionych od podatku".
QString description();

/// `FORM` without `WARIANT`: the period, the taxpayer (REGON only where the version has it), every box and no
/// attachments. A copy of the identification alone takes the taxpayer.
declaration::OwnXml ownXml(const declaration::Numbers& boxes, bool withRegon);

/// NIP, name and, where the version has it, REGON from `FIRMA/DANE`.
declaration::XmlMapping companyFill(bool withRegon);

} // namespace tarvo::forms::cit8o
