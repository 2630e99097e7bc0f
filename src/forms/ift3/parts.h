// The pieces of IFT-3 and IFT-3R, each in a file of its own that reads beside the paper form; the twin is IFT-3
// without box 54 and under its own name.
#pragma once

#include "declaration/form.h"
#include "forms/attachments/ifta.h"

namespace tarvo::forms::ift3 {

/// What tells the two forms apart.
struct Edition {
    /// "IFT-3" or "IFT-3R": the type, the window's name and the Ministry's system code.
    QString type;
    /// The report template of the main document.
    QString report;
    /// Box 54, the date of the recipient's request, which only IFT-3 has.
    bool requestDate;
};
Edition plain();
Edition annual();

/// The main document's account: boxes 40 to 53.
attachments::Account account();

/// The registry row.
declaration::FormInfo info(const Edition& edition);
/// `c_form`: the header, the paying agent, the recipient, the account and the dates.
declaration::Layout mainRecord(const Edition& edition);
/// IFT/A, any number of sheets with the header copied into each and counted in box 6, and ORD-ZU.
void attachKinds(declaration::Form& form);
/// The names of the codes, the SWIFT rules of every account and the purpose that follows ORD-ZU.
std::vector<declaration::Rule> rules();

/// `FORM`: INFO, DANE, ODB and POLA, with the IFT/A sheets and ORD-ZU; the older variant without them.
declaration::OwnXml ownXml(const Edition& edition);
/// `Deklaracja` without namespace with ORD-ZU and an IFT/A element a sheet.
declaration::ministry::MinistryXml ministryXml(const Edition& edition);

/// `pagForm`, tabs "A" to "F, G".
declaration::Page page(const Edition& edition);

} // namespace tarvo::forms::ift3
