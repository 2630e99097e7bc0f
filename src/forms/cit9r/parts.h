// The pieces of the CIT-9R definition that stand in files of their own.
#pragma once

#include "declaration/form.h"

namespace tarvo::forms::cit9r {

/// `pagForm` of version 1, tabs "A", "B", "C, D" and "E, F".
declaration::Page declarationPage1();
/// The one generation of version 1, without namespace.
declaration::ministry::MinistryXml ministryXml1();

} // namespace tarvo::forms::cit9r
