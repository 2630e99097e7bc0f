/*
 * Makes the page boxes of an address, numbered in sequence from the caller's first box, over
 * fields looked up by prefix and name; the entry mode decides whether they are typed into or only
 * shown.
 */
#include "forms/blocks/addressboxes.h"

#include "forms/blocks/boxes.h"

namespace tarvo::forms {

using namespace declaration;

std::vector<Item> addressBoxes(const Cursor& cursor, const QString& prefix, int first, AddressEntry entry)
{
    const bool copied = entry == AddressEntry::Copied;
    const auto text = [&](const QString& name, int number, const QString& caption, int width,
                          const QString& help = {}) {
        Box box = numbered(cursor[prefix + name], number, caption, help).maxLength(width);
        return copied ? box.readOnly() : box;
    };
    // Typing binds the code field krajid, so it needs a block that has one, which address() does
    // not; a copy binds the name field kraj instead. The number is the same either way.
    Box country =
        copied ? text("kraj", first, "Kraj", 36) : dictionaryBox(cursor[prefix + "krajid"], first, "Kraj", "kra");
    // The label of the house number names both boxes; the flat's own caption is only its accessible name.
    Pair numbers{QStringLiteral("Nr domu / Nr lokalu (%1):").arg(first + 5),
        text("nrdomu", first + 5, "Nr domu", 9, "Numer domu."), "/",
        text("nrlokalu", first + 6, "Nr lokalu", 10, "Numer lokalu.")};
    // The pair uses up two numbers: from 10 on, the house is 15, the flat 16 and the town 17.
    return {country, text("wojewodztwo", first + 1, "Województwo", 36), text("powiat", first + 2, "Powiat", 36),
        text("gmina", first + 3, "Gmina", 36), text("ulica", first + 4, "Ulica", 65), numbers,
        text("miejscowosc", first + 7, "Miejscowość", 56), text("kod", first + 8, "Kod pocztowy", 8),
        text("poczta", first + 9, "Poczta", 56)};
}

} // namespace tarvo::forms
