// The pieces of IFT-2 and IFT-2R of version 5, each in a file of its own that reads beside the paper form. Both
// forms hold every box; the twin enters the months of section E and their number, IFT-2 the date of the request.
#pragma once

#include "declaration/form.h"
#include "forms/blocks/monthtable.h"

namespace tarvo::forms::ift2::v5 {

/// What tells the two forms apart.
struct Edition {
    /// "IFT-2" or "IFT-2R": the type, the window's name and the Ministry's system code.
    QString type;
    /// The report template of the main document for a period begun before 2012, or not given.
    QString report;
    /// The report template of the main document for a period begun in 2012 or later.
    QString laterReport;
    /// The path of the form's template in the state register of templates, as "2011/12/22/738/".
    QString templatePath;
    /// The months of section E and box 113 are entered, and box 114 is not.
    bool annual;
};
Edition plain();
Edition annual();

/// The first day of a period that is filed in the form's template and printed over the later paper form; an earlier
/// period, or none, goes without namespace and over the first.
inline const QDate newerFrom{2012, 1, 1};

/// Section E: the taxable income and the tax withheld of each month, from box 65.
inline const MonthTable months{65, 2};

/// The registry row.
declaration::FormInfo info(const Edition& edition);
/// `c_form`: the header, the payer, the recipient and the boxes 33 to 115, the same in both forms.
declaration::Layout mainRecord();
/// ORD-ZU with the payer and the recipient's names copied into its subjects; IFT-2's keeps the subjects' kinds too.
declaration::Attachment ordZu(const Edition& edition);
/// The names of the codes chosen, the tax of each row of income, the totals of the months and the purpose that
/// follows ORD-ZU.
std::vector<declaration::Rule> rules();

/// `FORM`: INFO, the payer DANE, the recipient POD and every box in POLA, whatever the variant.
declaration::OwnXml ownXml();
/// `Deklaracja` without namespace for a period begun before 2012, in the form's template from 2012 on.
declaration::ministry::MinistryXml ministryXml(const Edition& edition);

/// `pagForm`, tabs "A" to "F, G, H".
declaration::Page page(const Edition& edition);

/// The first box of the row of income, from 1.
inline int firstBoxOfRow(int row)
{
    return 29 + 4 * row;
}

} // namespace tarvo::forms::ift2::v5
