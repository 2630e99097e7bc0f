// The page of the CIT-8B return: its eleven tabs, from the office and purpose to the statement of the person
// responsible.
#pragma once

#include "declaration/page.h"

namespace tarvo::forms::cit8b {

/// `pagForm`, tabs "A" to "K, L".
declaration::Page returnPage();

/// Tabs "A", "B" and "C, D".
std::vector<declaration::Tab> tabsAToD();
/// Tabs "E.1,2", "E.3-5", "E.6-9" and "E.9,10".
std::vector<declaration::Tab> tabsOfE();
/// Tabs "F", "G", "H, I, J" and "K, L".
std::vector<declaration::Tab> tabsFToL();

} // namespace tarvo::forms::cit8b
