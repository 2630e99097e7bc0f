// Every form that the application knows, each checked whole when the registry is built.
#pragma once

#include "declaration/registry.h"

namespace tarvo::forms {

/// Built once; a definition that names an unknown field, cursor or kind fails here.
const declaration::Registry& registry();

} // namespace tarvo::forms
