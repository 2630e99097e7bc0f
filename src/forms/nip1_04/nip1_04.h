// The registration application NIP-1, version 4, of a natural person who runs a business alone, with any number of
// annex sheets NIP-B (bank accounts) and NIP-C (further places of business): filled in, kept and printed only. Its
// pieces make version 5 too.
#pragma once

#include "declaration/form.h"

namespace tarvo::forms::nip1_04 {

declaration::Form version4();

/// Version 5 of the application is version 4 with three differences, which the pieces below take: the kind of
/// identity document is chosen from a list and kept as a code beside its name, Polish citizenship is asked apart from
/// up to three others, and the help of a box is titled by its name alone, without the box's number.
enum class Edition { Version4, Version5 };

/// The pieces of the definition, each in a file of its own.
declaration::Layout mainRecord(Edition edition);
declaration::OwnXml ownXml(Edition edition);
declaration::XmlMapping companyFill();
/// The annex kinds NIP-B and NIP-C as the application carries them, with their header copies and counts.
void attachAnnexes(declaration::Form& form);
/// The names that follow their codes, in the record and in the current sheet of each annex.
std::vector<declaration::Rule> names(Edition edition);
declaration::Page page(Edition edition);
/// The pages of a NIP-B sheet and of a NIP-C sheet.
declaration::Page accountsPage();
declaration::Page placesPage();

/// The bank accounts of a NIP-B sheet and the places of business of a NIP-C sheet.
inline constexpr int annexAccounts = 10;
inline constexpr int annexPlaces = 8;

/// The kinds of identity document of version 5, by their codes.
std::vector<declaration::Choice> identityDocuments();
/// The name of the kind of identity document with this code; empty for a blank code or one of no kind.
declaration::Expr identityDocumentName(const declaration::Expr& code);
/// The other citizenships of version 5.
inline constexpr int otherCitizenships = 3;

} // namespace tarvo::forms::nip1_04
