// The pieces of the CIT-9R definitions that stand in files of their own.
#pragma once

#include "declaration/form.h"

namespace tarvo::forms::cit9r {

/// `pagForm` of version 1, tabs "A", "B", "C, D" and "E, F".
declaration::Page declarationPage1();
/// Version 1's one generation, without namespace, whatever the period.
declaration::ministry::MinistryXml ministryXml1();

} // namespace tarvo::forms::cit9r
