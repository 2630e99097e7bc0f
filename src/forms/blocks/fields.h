// The names of a group of fields that several layouts share, each under a prefix of its own.
#pragma once

#include "declaration/layout.h"

namespace tarvo::forms {

/// The names of the fields as Layout::fields names them under the prefix, for the header copies of a host.
QStringList prefixed(const QString& prefix, const std::vector<declaration::Field>& fields);

} // namespace tarvo::forms
