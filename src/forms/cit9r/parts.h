// The pieces of the CIT-9R definition that stand in files of their own.
#pragma once

#include "declaration/form.h"
#include "forms/blocks/monthtable.h"

namespace tarvo::forms::cit9r {

/// `pagForm` of version 1, tabs "A", "B", "C, D" and "E, F".
declaration::Page declarationPage1();
/// The one generation of version 1, without namespace.
declaration::ministry::MinistryXml ministryXml1();

/// `pagForm` of version 2, tabs "A", "B", "C.1", "C.2 (1-12)", "C.2 (13-23)" and "D, E, F".
declaration::Page declarationPage2();
/// The one generation of version 2, without namespace.
declaration::ministry::MinistryXml ministryXml2();

/// Version 2's months: the revenue, the advance and the flat-rate tax typed, the tax to pay and the overpayment
/// computed.
enum MonthColumn { Revenue, Advance, FlatTax, ToPay, Overpaid };
inline const MonthTable months2{25, 5};

} // namespace tarvo::forms::cit9r
