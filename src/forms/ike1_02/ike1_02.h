// The information IKE-1, version 2, on the payout of the savings on an individual retirement account, with any
// number of annex sheets IKE-1/A (payments by year), IKE-1/B (transfers accepted) and IKE-1/C (partial refunds):
// filled in, kept and printed only.
#pragma once

#include "declaration/form.h"

namespace tarvo::forms::ike1_02 {

declaration::Form version2();

/// The pieces of the definition, each in a file of its own.
declaration::Layout mainRecord();
declaration::OwnXml ownXml();
/// The three annex kinds as the information carries them, with their header copies, numbers and counts.
void attachAnnexes(declaration::Form& form);
declaration::Page page();
declaration::Page annexPage(const QString& kind);

/// The rows of a sheet of each kind.
inline constexpr int paymentRows = 45;
inline constexpr int transferRows = 11;
inline constexpr int refundRows = 15;

} // namespace tarvo::forms::ike1_02
