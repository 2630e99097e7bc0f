// The pieces of IFT-2 and IFT-2R of version 4, each in a file of its own that reads beside the paper form; the twin
// is IFT-2 without box 62 and under its own name.
#pragma once

#include "declaration/form.h"

namespace tarvo::forms::ift2::v4 {

/// What tells the two forms apart.
struct Edition {
    /// "IFT-2" or "IFT-2R": the type, the window's name and the Ministry's system code.
    QString type;
    /// The report template of the main document.
    QString report;
    /// Box 62, the date of the taxpayer's request, which only IFT-2 has.
    bool requestDate;
};
Edition plain();
Edition annual();

/// The registry row.
declaration::FormInfo info(const Edition& edition);
/// `c_form`: the header, the payer, the recipient and the boxes 30 to 63.
declaration::Layout mainRecord(const Edition& edition);
/// ORD-ZU with the payer and the recipient's names copied into its subjects.
declaration::Attachment ordZu();
/// The names of the codes chosen, the tax of each row of income and the purpose that follows ORD-ZU.
std::vector<declaration::Rule> rules();

/// `FORM`: INFO, the payer DANE, the recipient POD and the boxes POLA; the older variant without attachments.
declaration::OwnXml ownXml(const Edition& edition);
/// `Deklaracja` without namespace, the one generation written and read.
declaration::ministry::MinistryXml ministryXml(const Edition& edition);

/// `pagForm`, tabs "A" to "E, F".
declaration::Page page(const Edition& edition);

/// The first box of the row of income, from 1.
inline int firstBoxOfRow(int row)
{
    return 26 + 4 * row;
}

} // namespace tarvo::forms::ift2::v4
