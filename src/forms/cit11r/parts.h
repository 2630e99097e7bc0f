// The pieces of the CIT-11R definition that stand in files of their own.
#pragma once

#include "declaration/form.h"

namespace tarvo::forms::cit11r {

/// `pagForm`, tabs "A", "B" and "C, D, E".
declaration::Page declarationPage();
/// Without namespace for a period begun before 2010, in the namespace of template 750 from then on.
declaration::ministry::MinistryXml ministryXml();

} // namespace tarvo::forms::cit11r
