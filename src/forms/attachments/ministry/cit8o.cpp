// "Zalacznik_CIT-8_O": the period and the positions of the first CIT-8/O sheet; its identification stays in the sheet.
#include "forms/attachments/ministry/attachments.h"

#include <algorithm>

namespace tarvo::forms::ministry {

using namespace declaration;
using declaration::ministry::element;
using declaration::ministry::Sheets;

namespace {

const Cursor sheet("c_cit8o");

QString nameSpace()
{
    return templates("xml/schematy/dziedzinowe/mf/2012/01/19/eD/CIT8O/");
}

/// Each position of a group once any of them is set; a date of the group only when set, as an empty one is no date.
Node groupOf(const Boxes& boxes, std::initializer_list<int> numbers)
{
    static constexpr int dates[] = {58, 59};
    std::vector<Node> members;
    QStringList fields;
    for (const int number : numbers) {
        members.push_back(std::ranges::count(dates, number) ? boxes.ifSet(number, number) : boxes.always(number));
        fields << QStringLiteral("p%1").arg(number);
    }
    return groupWhen(anySet(sheet, fields), std::move(members));
}

/// Row n of the losses of past years: year, loss, deducted before (only when set), deducted now.
Node lossRow(const Boxes& boxes, int n)
{
    const int k = 17 + 4 * n;
    return boxes.groupIfAny(
        k, k + 3, {boxes.always(k), boxes.always(k + 1), boxes.ifSet(k + 2, k + 2), boxes.always(k + 3)});
}

} // namespace

Node cit8o(Schema schema)
{
    const Boxes b(sheet);
    // Tax collected by payers and amounts paid abroad: plain numbers in the templates.
    const Format number = schema == Schema::Template ? Format::Number : Format::Amount;
    Node root = element("Zalacznik_CIT-8_O",
        {header(schema, {"CIT-8/O", "CIT8/O (8)", "8", "3-0E"}, {period(sheet)}),
            element("PozycjeSzczegolowe",
                {b.ifSet(8, 17), groupOf(b, {18, 19}), b.ifSet(20, 20), lossRow(b, 1), lossRow(b, 2), lossRow(b, 3),
                    lossRow(b, 4), lossRow(b, 5), b.ifSet(41, 46), groupOf(b, {47, 48}), b.always(49), b.ifSet(50, 51),
                    b.always(52), b.ifSet(53, 55), groupOf(b, {56, 57, 58}), groupOf(b, {59, 60, 61}),
                    groupOf(b, {62, 63}), b.always(64), b.ifSet(65, 67), b.ifSet(68, 69).as(number), b.ifSet(70, 70),
                    b.ifSet(71, 72).as(number)})});
    if (schema == Schema::Template)
        root = root.in(nameSpace());
    return Node::sheets("CIT-8/O", Sheets::First, {root});
}

Read readCit8o(Schema schema)
{
    std::vector<Read> steps{
        Read::field("Naglowek/OkresOd", "info_okresod"), Read::field("Naglowek/OkresDo", "info_okresdo")};
    append(steps, readBoxes(8, 72));
    const Read read = Read::sheets("CIT-8/O", "Zalacznik_CIT-8_O", Sheets::First, std::move(steps));
    return schema == Schema::Template ? read.in(nameSpace()) : read;
}

} // namespace tarvo::forms::ministry
