// An address as the forms hold it: the country, then the lines of a Polish address.
#pragma once

#include "declaration/field.h"

namespace tarvo::forms {

/// `kraj` C(50), `wojewodztwo`, `powiat`, `gmina` C(36), `ulica` C(65), `nrdomu` C(9), `nrlokalu` C(10),
/// `miejscowosc` C(56), `kod` C(8), `poczta` C(56): an address whose country is only named.
std::vector<declaration::Field> address();

/// The same after the country's code `krajid` C(2), the code and the name proposed as given.
std::vector<declaration::Field> addressWithCode(
    const declaration::Default& code = {}, const declaration::Default& country = {});

/// The code "PL" and the name "Polska" proposed.
std::vector<declaration::Field> addressInPoland();

} // namespace tarvo::forms
