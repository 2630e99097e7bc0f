// The pieces of the CIT-D definition, each in a file of its own.
#pragma once

#include "declaration/form.h"

namespace tarvo::forms::citd {

/// `pagForm`, tabs "A" to "E".
declaration::Page informationPage();
/// Without namespace for the older periods, in the namespace of template 751 for the others.
declaration::ministry::MinistryXml ministryXml();

} // namespace tarvo::forms::citd
