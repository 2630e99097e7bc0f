// The pieces of the CIT-9R definitions that stand in files of their own.
#pragma once

#include "declaration/form.h"
#include "forms/blocks/monthtable.h"

namespace tarvo::forms::cit9r {

/// `pagForm` of version 1, tabs "A", "B", "C, D" and "E, F".
declaration::Page declarationPage1();
/// Version 1's one generation, without namespace, whatever the period.
declaration::ministry::MinistryXml ministryXml1();

/// Tab "A" of both versions, with the office's help as the version gives it.
declaration::Tab placeAndPurpose(const QString& officeHelp);
/// The maritime agency's full name, then its address from the next box on.
std::vector<declaration::Item> agencyBoxes(int nameBox);

/// `pagForm` of version 2, tabs "A", "B", "C.1", "C.2 (1-12)", "C.2 (13-23)" and "D, E, F".
declaration::Page declarationPage2();
/// Version 2's one generation, without namespace, whatever the period.
declaration::ministry::MinistryXml ministryXml2();

/// Version 2's months: the revenue, the advance and the flat-rate tax typed, the tax to pay and the overpayment
/// computed.
enum MonthColumn { Revenue, Advance, FlatTax, ToPay, Overpaid };
inline const MonthTable months2{25, 5};

} // namespace tarvo::forms::cit9r
