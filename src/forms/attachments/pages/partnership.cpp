/*
 * Builds the boxes of one partnership from a slot number and a first box number, so that a sheet
 * can repeat the block by shifting both.
 */
#include "forms/attachments/pages/partnership.h"

#include "forms/blocks/boxes.h"

namespace tarvo::forms::attachments {

using namespace declaration;

std::vector<Item> partnershipBoxes(
    const Cursor& cursor, int slot, int first, const QString& instruction, const QString& nipTitle)
{
    // Slot 2 gives sp2_nip, sp2_udzial and so on: the field names depend on the slot, the box
    // numbers on first alone.
    const QString prefix = QStringLiteral("sp%1_").arg(slot);
    const auto box = [&](const QString& field, int number, const QString& caption, const QString& title,
                         const QString& help) {
        return numbered(cursor[prefix + field], number, caption)
            .help(QStringLiteral("Spółka %1 - %2").arg(slot).arg(title), help)
            .silent();
    };
    // The "%" label must stay right after the share it belongs to; it takes no number, so a block
    // starting at 83 ends at 87.
    return {box("nip", first, "NIP spółki", nipTitle, instruction).maxLength(13),
        box("udzial", first + 1, "Udział", "Udział w %", "(należy podać z dwoma miejscami po przecinku)")
            .mask(masks::rate),
        Label{"%", {}, {}}, box("nazwa", first + 2, "Nazwa pełna", "Nazwa pełna", instruction).maxLength(240),
        box("strefa", first + 3, "Kod strefy",
            "Kod strefy, na terenie której spółka prowadzi działalność gospodarczą na podstawie zezwolenia wydanego "
            "przed dniem 01.01.2001 r.",
            instruction)
            .maxLength(2),
        box("adres", first + 4, "Adres siedziby", "Adres siedziby spółki", instruction).maxLength(240)};
}

} // namespace tarvo::forms::attachments
