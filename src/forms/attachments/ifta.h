// The IFT/A information: two further accounts of a recipient under the header of its IFT-3, the same whether a
// return carries it as a sheet or it is filed on its own.
#pragma once

#include "declaration/layout.h"
#include "forms/attachments/ministry/elements.h"

namespace tarvo::forms::attachments {

/// The period, the paying agent and the recipient, then the accounts `r1_*` and `r2_*`, in the cursor given.
declaration::Layout iftaLayout(const QString& cursor);

/// The fields of one account, under a prefix: its type, the kind of its number, the SWIFT flag, the number, the
/// SWIFT code, the payment type and the exempt income, taxable income, rate and tax.
struct Account {
    QString type, kind, swift, number, swiftCode, payment, exempt, taxable, rate, tax;
    /// The fields named under the prefix, as "r1_typrach".
    static Account prefixed(const QString& prefix);
};

/// The Ministry's boxes of an account from its first box on (15 of the first IFT/A account, 40 of IFT-3): the type,
/// the one box of the number's kind set to 1, the number, the SWIFT box set to 1 with the code when flagged, the
/// payment type and the amounts.
std::vector<declaration::ministry::Node> accountBoxes(
    const declaration::Cursor& cursor, const Account& account, int firstBox);
/// Reads them back: the number's kind from the first of its boxes that holds 1, unchanged when none does.
std::vector<declaration::ministry::Read> readAccountBoxes(const Account& account, int firstBox);

/// The SWIFT flag holds only for an IBAN or OBAN number and the code only with the flag: each is cleared, never set.
std::vector<declaration::Rule> swiftRules(const declaration::Cursor& cursor, const Account& account);

/// The code lists of the account boxes.
std::vector<declaration::Choice> accountTypes();
std::vector<declaration::Choice> numberKinds();
std::vector<declaration::Choice> paymentTypes();

} // namespace tarvo::forms::attachments
