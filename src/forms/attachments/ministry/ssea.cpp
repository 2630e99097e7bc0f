// "Zalacznik_SSE_A": one sheet of the partnerships active in a zone, seven a sheet, nested in the SSE-R element.
#include "forms/attachments/ministry/attachments.h"

namespace tarvo::forms::ministry {

using namespace declaration;
using declaration::ministry::element;
using declaration::ministry::Sheets;

namespace {

const Cursor sheet("c_ssea");
// The order is the layout: the index of a name is the offset of its box within the slot. The
// writer also relies on "nip" standing first, as it strips the hyphens at index 0.
const std::vector<const char*> partnership{"nip", "udzial", "nazwa", "strefa", "adres"};

QString nameSpace()
{
    return templates("xml/schematy/dziedzinowe/mf/2012/01/12/eD/SSEA/");
}

/// Slot n takes the boxes 5n + 1 to 5n + 5.
QString boxOf(int slot, size_t k)
{
    // Slot 1 takes P_6 to P_10 and slot 7 takes P_36 to P_40, since 5 * 7 + 1 + 4 = 40. Slots
    // count from 1 and k from 0.
    return QStringLiteral("P_%1").arg(5 * slot + 1 + int(k));
}

QString fieldOf(int slot, size_t k)
{
    return QStringLiteral("sp%1_").arg(slot) + QLatin1String(partnership[k]);
}

} // namespace

Node ssea(Schema schema)
{
    std::vector<Node> positions{element("P_4", sheet["info_zalno"])};
    // Box numbers come from the slot and not from how many slots were written, so a gap moves
    // nothing: with slots 1 and 3 filled, P_6 to P_10 and P_16 to P_20 are written. One set field
    // brings out all five boxes of its slot.
    for (int slot = 1; slot <= 7; ++slot) {
        std::vector<Node> boxes;
        QStringList fields;
        for (size_t k = 0; k < partnership.size(); ++k) {
            const FieldExpr field = sheet[fieldOf(slot, k)];
            boxes.push_back(k == 0 ? element(boxOf(slot, k), nipDigits(field)) : element(boxOf(slot, k), field));
            fields << fieldOf(slot, k);
        }
        // The first slot is written also when empty.
        positions.push_back(slot == 1 ? Node::group(std::move(boxes)) : groupWhen(anySet(sheet, fields), boxes));
    }
    Node root = element("Zalacznik_SSE_A",
        {header(schema, {"SSE/A", "SSE/A (1)", "1", "2-0E"}), element("PozycjeSzczegolowe", std::move(positions))});
    // In a template the sheet has a namespace of its own, which differs from that of the SSE-R
    // element it is nested in.
    if (schema == Schema::Template)
        root = root.in(nameSpace());
    return Node::sheets("SSE/A", Sheets::Each, {root});
}

Read readSsea(Schema schema)
{
    std::vector<Read> steps{Read::field("PozycjeSzczegolowe/P_4", "info_zalno")};
    // All seven slots are read through the same boxOf and fieldOf as in the writer, so the two
    // cannot drift apart in numbering.
    for (int slot = 1; slot <= 7; ++slot)
        for (size_t k = 0; k < partnership.size(); ++k)
            steps.push_back(Read::field("PozycjeSzczegolowe/" + boxOf(slot, k), fieldOf(slot, k)));
    const Read read = Read::sheets("SSE/A", "Zalacznik_SSE_A", Sheets::Each, std::move(steps));
    return schema == Schema::Template ? read.in(nameSpace()) : read;
}

} // namespace tarvo::forms::ministry
