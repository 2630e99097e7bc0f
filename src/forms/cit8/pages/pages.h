// The page of the CIT-8 return: its nine tabs, from the office and purpose to the statement of the person responsible.
#pragma once

#include "declaration/page.h"

namespace tarvo::forms::cit8 {

/// `pagForm`, tabs "A, C" to "L".
declaration::Page returnPage();

/// Tabs "A, C", "B", "D", "E" and "F".
std::vector<declaration::Tab> tabsAToF();
/// Tabs "G", "H", "I, J, K" and "L".
std::vector<declaration::Tab> tabsGToL();

} // namespace tarvo::forms::cit8
