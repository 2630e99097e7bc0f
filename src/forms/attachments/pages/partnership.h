// The boxes of a partnership active in a special economic zone, as the zone sheets list it.
#pragma once

#include "declaration/page.h"

namespace tarvo::forms::attachments {

/// Partnership `slot` of the fields sp{slot}_*, boxes first to first + 4: NIP, share in per cent (with its "%"), full
/// name, zone code and seat. Nothing follows from them. Every help title begins "Spółka {slot} - "; the instruction
/// is the help text of all boxes but the share; the forms title the NIP in their own words.
std::vector<declaration::Item> partnershipBoxes(const declaration::Cursor& cursor, int slot, int first,
    const QString& instruction = {}, const QString& nipTitle = QStringLiteral("Numer Identyfikacji Podatkowej spółki"));

} // namespace tarvo::forms::attachments
