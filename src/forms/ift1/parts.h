// The pieces of the IFT-1 information and its annual twin IFT-1R, each in a file of its own that reads beside the
// paper form; the twin is IFT-1 without box 74 and under its own name.
#pragma once

#include "declaration/form.h"

namespace tarvo::forms::ift1 {

/// What tells the two forms apart.
struct Edition {
    /// "IFT-1" or "IFT-1R": the type, the window's name and the Ministry's system code.
    QString type;
    /// The report template of the main document.
    QString report;
    /// Box 74, the date of the taxpayer's request, which only IFT-1 has.
    bool requestDate;
};
Edition plain();
Edition annual();

/// The registry row.
declaration::FormInfo info(const Edition& edition);
/// `c_form`: the header, the payer, the recipient and the boxes 34 to 75.
declaration::Layout mainRecord(const Edition& edition);
/// ORD-ZU with the payer and the recipient copied into its subjects.
declaration::Attachment ordZu();
/// The names of the codes chosen and the purpose that follows ORD-ZU.
std::vector<declaration::Rule> rules();

/// The codes of the recipient's identification number and what each stands for.
std::vector<declaration::Choice> identificationKinds();
/// The text of the kind, empty for a code outside the list.
declaration::Expr identificationKindText(const declaration::Expr& code);

/// `FORM`: INFO, the payer DANE, the recipient ODB and the boxes POLA; the older variant without attachments.
declaration::OwnXml ownXml(const Edition& edition);

/// `Deklaracja` without namespace, the one generation written and read.
declaration::ministry::MinistryXml ministryXml(const Edition& edition);

/// `pagForm`, tabs "A" to "E, F".
declaration::Page page(const Edition& edition);
/// Tab "C": the recipient abroad.
declaration::Tab recipientTab();
/// Tabs "D" and "E, F".
std::vector<declaration::Tab> tabsDToF(const Edition& edition);

/// The ten kinds of income of section D: the code, the row's caption, the full name; the boxes of row r are 30 + 4r to
/// 33 + 4r.
struct IncomeKind {
    int code;
    QString caption;
    QString name;
};
const std::vector<IncomeKind>& incomeKinds();
/// The first box of the row, from 1.
inline int firstBoxOfRow(int row)
{
    return 30 + 4 * row;
}

} // namespace tarvo::forms::ift1
