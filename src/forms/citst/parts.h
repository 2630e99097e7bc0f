// The pieces of the CIT-ST definition, each in a file of its own.
#pragma once

#include "declaration/form.h"

namespace tarvo::forms::citst {

/// The first copy and every further one hold the same fields; only the first proposes values of its own.
enum class Copy { First, Further };
/// The header, the taxpayer, the total of employees and eighteen establishments, as `c_form` or `c_citst` holds them.
declaration::Layout copyLayout(const QString& cursor, Copy copy);

/// `pagForm`: "A, B", "C, D", the six tabs of establishments and "F".
declaration::Page firstCopyPage();
/// `pagCitST`: the header copied from the first copy, which takes no input, and the copy's own establishments.
declaration::Page furtherCopyPage();
/// `pagCitSTA`: the taxpayer and five establishments with their identification and address.
declaration::Page citstaPage();
/// `pagOrdzu`: the text of the justification.
declaration::Page ordzuPage();

/// Without namespace for a period begun before 2012, in the namespace of template 2041 from then on; read in these
/// two and in the templates 783, 1082 and 1449 before them.
declaration::ministry::MinistryXml ministryXml();

} // namespace tarvo::forms::citst
