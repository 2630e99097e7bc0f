// Groups of fields that several layouts share, added under a prefix of each layout's own.
#pragma once

#include "declaration/layout.h"

namespace tarvo::forms {

/// Adds each field as prefix + its name: under "dane_", `kraj` becomes `dane_kraj`.
declaration::Layout& addFields(
    declaration::Layout& layout, const QString& prefix, const std::vector<declaration::Field>& fields);

/// The names of the fields as addFields names them, for the header copies of a host.
QStringList prefixed(const QString& prefix, const std::vector<declaration::Field>& fields);

} // namespace tarvo::forms
