// The CIT-8A return's Ministry document `Deklaracja` in every schema generation: written without namespace or in
// template 1447 as the period requires, read also in templates 765 and 1080.
#pragma once

#include "declaration/ministry.h"

namespace tarvo::forms::cit8a {

declaration::ministry::MinistryXml ministryXml();

} // namespace tarvo::forms::cit8a
