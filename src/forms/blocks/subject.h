// The subject of a declaration as its sheets hold it: a taxpayer's identification, or a submitter who may be a person.
#pragma once

#include "declaration/field.h"

namespace tarvo::forms {

/// `nip` C(13), `nazwa` C(240), `regon` C(14).
std::vector<declaration::Field> taxpayer();

/// What a submitter's sheet holds: `nip`, `rodzaj` (1 a legal person, 2 a natural person; 1 proposed), `nazwa`,
/// `regon` where the sheet has one, and a natural person's `nazwisko` C(81), `imie` C(30) and `dataur`.
enum class Regon { Without, With };
std::vector<declaration::Field> submitter(Regon regon);

} // namespace tarvo::forms
