// The registration application NIP-1, version 4, of a natural person who runs a business alone, with any number of
// annex sheets NIP-B (bank accounts) and NIP-C (further places of business): filled in, kept and printed only.
#pragma once

#include "declaration/form.h"

namespace tarvo::forms::nip1_04 {

declaration::Form version4();

/// The pieces of the definition, each in a file of its own.
declaration::Layout mainRecord();
declaration::OwnXml ownXml();
declaration::XmlMapping companyFill();
/// The annex kinds NIP-B and NIP-C as the application carries them, with their header copies and counts.
void attachAnnexes(declaration::Form& form);
/// The country names that follow their codes, in the record and in the current sheet of each annex.
std::vector<declaration::Rule> names();
declaration::Page page();
/// The pages of a NIP-B sheet and of a NIP-C sheet.
declaration::Page accountsPage();
declaration::Page placesPage();

/// The bank accounts of a NIP-B sheet and the places of business of a NIP-C sheet.
inline constexpr int annexAccounts = 10;
inline constexpr int annexPlaces = 8;

} // namespace tarvo::forms::nip1_04
