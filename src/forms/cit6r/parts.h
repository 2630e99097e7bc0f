// The pieces of the CIT-6R definitions that stand in files of their own.
#pragma once

#include "declaration/form.h"
#include "forms/blocks/monthtable.h"

namespace tarvo::forms::cit6r {

/// Months 1 to 23 of the payer's tax year from box 41, the totals in boxes 118, 124, 130 and 136.
inline const MonthTable months2{41, 4};
/// The columns of the months: the tax base, the tax withheld, the payer's remuneration and the amount due.
enum MonthColumn { Base = 0, Tax = 1, Remuneration = 2, Due = 3 };

/// `pagForm` of version 1, tabs "A, F" to "D, E".
declaration::Page returnPage1();
/// `pagForm` of version 2, tabs "A" to "E, F".
declaration::Page returnPage2();
/// Written in the namespace of template 757 only; the older documents without namespace are read as well.
declaration::ministry::MinistryXml ministryXml2();

} // namespace tarvo::forms::cit6r
