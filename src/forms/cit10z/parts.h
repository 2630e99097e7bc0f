// What the CIT-10Z definition keeps in files of its own: the boxes of its tables, its page and its Ministry document.
#pragma once

#include "declaration/form.h"
#include "forms/blocks/monthtable.h"

namespace tarvo::forms::cit10z {

/// The income box of each of the six titles of payment in section D.1; the tax withheld stands in the next box.
inline constexpr int titleRows[] = {23, 25, 27, 29, 31, 33};

/// Months 1 to 23 of the payments of art. 21 from box 37, the totals in boxes 114, 120, 126 and 132.
inline const MonthTable paymentMonths{37, 4};
/// The same months of the dividends of art. 22 from box 135, the totals in boxes 212, 218, 224 and 230.
inline const MonthTable dividendMonths{135, 4};
/// The columns of the months: the income, the tax withheld, the payer's remuneration and the amount due.
enum MonthColumn { Income = 0, Tax = 1, Remuneration = 2, Due = 3 };

/// `pagForm`, tabs "A, B" to "F, G".
declaration::Page declarationPage();
/// Written in the namespace of template 775 only; the documents of template 749 and those without namespace are
/// read as well.
declaration::ministry::MinistryXml ministryXml();

} // namespace tarvo::forms::cit10z
