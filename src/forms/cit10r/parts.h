// The pieces of the CIT-10R definition that stand in files of their own.
#pragma once

#include "declaration/form.h"

namespace tarvo::forms::cit10r {

/// `pagForm`, tabs "A", "B", "C" and "D, E".
declaration::Page declarationPage();
/// One generation, without namespace, whatever the period.
declaration::ministry::MinistryXml ministryXml();

/// The first box of each of the six rows of section D: amount paid, rate in per cent, tax.
inline constexpr int rowBoxes[] = {34, 37, 40, 43, 46, 49};

} // namespace tarvo::forms::cit10r
