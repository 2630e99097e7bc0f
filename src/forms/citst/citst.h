// The CIT-ST information of version 7 filed on its own: the employees of the taxpayer's establishments by
// municipality, eighteen a copy, with the establishments' identification on CIT-ST/A and the justification ORD-ZU.
#pragma once

#include "declaration/form.h"

namespace tarvo::forms::citst {

declaration::Form version7();

} // namespace tarvo::forms::citst
