// The boxes of a Polish address as the pages show them, numbered from the country on.
#pragma once

#include "declaration/page.h"

namespace tarvo::forms {

enum class AddressEntry {
    /// Typed: the country picked from the dictionary by its code.
    Typed,
    /// A copy that the rules keep: every box read-only, the country shown by its name in a box of 36 characters.
    Copied,
};

/// Kraj, Województwo, Powiat, Gmina, Ulica, Nr domu / Nr lokalu (two boxes, one label), Miejscowość, Kod pocztowy and
/// Poczta: the boxes first to first + 9 of the fields named prefix + the address block's names.
std::vector<declaration::Item> addressBoxes(
    const declaration::Cursor& cursor, const QString& prefix, int first, AddressEntry entry);

} // namespace tarvo::forms
