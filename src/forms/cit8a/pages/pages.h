// The page of the CIT-8A return: its ten tabs, from the office and purpose to the statement of the person responsible.
#pragma once

#include "declaration/page.h"

namespace tarvo::forms::cit8a {

/// `pagForm`, tabs "A" to "K, L".
declaration::Page returnPage();

/// Tabs "A", "B", "C, D", "E.1,2", "E.3-5" and "E.6-9".
std::vector<declaration::Tab> tabsAToE();
/// Tabs "F", "G", "H, I, J" and "K, L".
std::vector<declaration::Tab> tabsFToL();

/// A box of the return's amounts, its help titled as given.
declaration::Box amount(int number, const QString& caption, const QString& title, const QString& help = {});
/// Box first + n - 1 holds the advance of the n-th month or quarter, "Miesiąc 1 (52):" on, and box first + count the
/// total.
std::vector<declaration::Item> advances(int first, int count, const QString& stem, const QString& help = {});
/// The boxes of a seat from its country on, each titled by its caption and whose seat it is.
std::vector<declaration::Item> seatOf(const QString& prefix, int first, const QString& whose);

} // namespace tarvo::forms::cit8a
