// What the special-economic-zone sheets share: their submitter and the partnerships active in a zone.
#pragma once

#include "declaration/layout.h"

namespace tarvo::forms::attachments {

/// `info_okresod` and `info_okresdo` where the sheet has them, then the submitter `dane_*`, which the SSE-R sheets of
/// both versions and the SSE/A and SSE-R/A lists hold alike.
declaration::Layout& addSubmitter(declaration::Layout& layout);

/// A partnership: `nip` C(13), `udzial` N(6,2) its share in per cent, `nazwa` C(240), `strefa` its zone's code as the
/// version of the form types it, `adres` C(240) its seat in one line.
std::vector<declaration::Field> partnership(declaration::FieldType zone);

/// The settlements' first fields, the same in both versions but for the type of a partnership's zone: the tax year,
/// the numbers of SSE/A and SSE-R/A sheets, the submitter and two partnerships.
declaration::Layout settlementHeader(const QString& cursor, declaration::FieldType zone);

} // namespace tarvo::forms::attachments
