// The CIT-8B return's Ministry document `Deklaracja` in every schema generation: written without namespace or in
// template 1448 as the period requires, read also in templates 766 and 1081.
#pragma once

#include "declaration/ministry.h"

namespace tarvo::forms::cit8b {

declaration::ministry::MinistryXml ministryXml();

} // namespace tarvo::forms::cit8b
