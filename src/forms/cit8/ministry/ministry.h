// The CIT-8 return's Ministry document `Deklaracja` in every schema generation: written without namespace or in
// template 1446 as the period requires, read also in templates 764 and 1079.
#pragma once

#include "declaration/ministry.h"

namespace tarvo::forms::cit8 {

declaration::ministry::MinistryXml ministryXml();

} // namespace tarvo::forms::cit8
