// The pieces of the CIT-6AR definition that stand in files of their own.
#pragma once

#include "declaration/form.h"

namespace tarvo::forms::cit6ar {

/// `pagForm`, tabs "A", "B" and "C, D, E".
declaration::Page declarationPage();
/// Without namespace for a period begun before 2010, in the namespace of template 747 from then on.
declaration::ministry::MinistryXml ministryXml();

} // namespace tarvo::forms::cit6ar
