// The pieces of the CIT-10R definition that stand in files of their own.
#pragma once

#include "declaration/form.h"

namespace tarvo::forms::cit10r {

/// The first box of each of the six rows of income paid, rate and tax.
inline constexpr int incomeRows[] = {34, 37, 40, 43, 46, 49};

/// `pagForm`, tabs "A", "B", "C" and "D, E".
declaration::Page declarationPage();
/// The one generation, without namespace.
declaration::ministry::MinistryXml ministryXml();

} // namespace tarvo::forms::cit10r
