// "Zalacznik_CIT-D": one sheet of donations, three donors and three donees, without the taxpayer's identification.
#include "forms/attachments/ministry/attachments.h"

namespace tarvo::forms::ministry {

using namespace declaration;
using declaration::ministry::element;
using declaration::ministry::Sheets;

namespace {

// Turns each sheet of donations into one element and reads such elements back into sheets. Two
// tables of positions drive both directions: a donor's or donee's boxes are written and read from
// the same table, so a suffix or an offset is changed in one place. The writer joins the single
// boxes, donors, purposes and donees in rising order of their box numbers. The functions for
// donors and purposes take the cursor as a parameter, so another form with the same field names
// can use them.
const Cursor sheet("c_citd");

QString nameSpace()
{
    return templates("xml/schematy/dziedzinowe/mf/2012/01/19/eD/CITD/");
}

/// A slot's position in the order of the form: the box, its field's suffix and whether it is written also when
/// empty; the country's box carries the suffix "A".
struct Position {
    // Counted from the slot's first box: donee 2 starts at 75 + 15 = 90, so its "miejscowosc" at
    // offset 12 is P_102.
    int offset;
    const char* field;
    // Holds only within a slot that is written at all; an empty slot gives none of its boxes, not
    // even these.
    bool always;
    bool country = false;
};

// Donor n takes boxes 27 + 11(n - 1) onwards.
const std::vector<Position> donor{{0, "nazwa", true}, {1, "krajid", true, true}, {2, "wojewodztwo", false},
    {3, "powiat", false}, {4, "gmina", false}, {5, "ulica", false}, {6, "nrdomu", false}, {7, "nrlokalu", false},
    {8, "miejscowosc", true}, {9, "kod", false}, {10, "poczta", false}};

// Donee n takes boxes 75 + 15(n - 1) onwards.
const std::vector<Position> donee{{0, "kwotap", true}, {1, "kwotao", true}, {2, "numer", true}, {3, "kodkraju", true},
    {4, "nazwa", true}, {5, "krajid", true, true}, {6, "wojewodztwo", false}, {7, "powiat", false}, {8, "gmina", false},
    {9, "ulica", false}, {10, "nrdomu", false}, {11, "nrlokalu", false}, {12, "miejscowosc", true}, {13, "kod", false},
    {14, "poczta", false}};

// Only the reading steps need this path, as they start from the sheet's element; the writer nests
// its boxes in "PozycjeSzczegolowe" itself.
QString positionsOf(const QString& box)
{
    return QStringLiteral("PozycjeSzczegolowe/") + box;
}

QString boxOf(int first, const Position& position)
{
    // Donor 2 starts at box 38, so its country at offset 1 becomes P_39A, while its name at offset
    // 0 is plain P_38.
    return QStringLiteral("P_%1%2").arg(first + position.offset).arg(position.country ? "A" : "");
}

QString fieldOf(const QString& slot, const Position& position)
{
    return slot + QLatin1String(position.field);
}

/// A slot is written when any of its fields but the country's code is set.
Node slot(const Cursor& cursor, const QString& prefix, int first, const std::vector<Position>& positions)
{
    std::vector<Node> elements;
    QStringList decisive;
    for (const Position& position : positions) {
        const FieldExpr field = cursor[fieldOf(prefix, position)];
        const Node node = element(boxOf(first, position), field);
        elements.push_back(position.always ? node : node.when(isSet(field)));
        if (!position.country)
            decisive << fieldOf(prefix, position);
    }
    return groupWhen(anySet(cursor, decisive), std::move(elements));
}

std::vector<Read> readSlot(
    const Cursor& cursor, const QString& prefix, int first, const std::vector<Position>& positions)
{
    std::vector<Read> steps;
    for (const Position& position : positions) {
        steps.push_back(Read::field(positionsOf(boxOf(first, position)), fieldOf(prefix, position)));
        // The element holds the country's code but not its name, so the name is derived from the
        // code. This step must follow the one that reads the code.
        if (position.country)
            steps.push_back(Read::set(prefix + "kraj", countryName(cursor[fieldOf(prefix, position)])));
    }
    return steps;
}

QString donorSlot(int n)
{
    return QStringLiteral("dar%1_").arg(n);
}

QString doneeSlot(int n)
{
    return QStringLiteral("obd%1_").arg(n);
}

} // namespace

std::vector<Node> citdDonors(const Cursor& cursor)
{
    std::vector<Node> positions;
    // The amounts stand apart from the donors' other boxes, in P_24 to P_26 ahead of the slots at
    // 27, 38 and 49. The donor table has no "kwota", so a donor with nothing but an amount gets
    // its amount box and no slot.
    for (int n = 1; n <= 3; ++n)
        positions.push_back(element(QStringLiteral("P_%1").arg(23 + n), cursor[donorSlot(n) + "kwota"])
                                .when(isSet(cursor[donorSlot(n) + "kwota"])));
    for (int n = 1; n <= 3; ++n)
        positions.push_back(slot(cursor, donorSlot(n), 27 + 11 * (n - 1), donor));
    return positions;
}

std::vector<Node> citdPurposes(const Cursor& cursor)
{
    std::vector<Node> positions;
    // The purposes fill the whole gap between the last donor's P_59 and the first donee's P_75, so
    // another donor slot would run into them.
    for (int box = 60; box <= 74; ++box)
        positions.push_back(element(QStringLiteral("P_%1").arg(box), Expr(1)).when(cursor.p(box) == 1));
    return positions;
}

std::vector<Read> readCitdDonors(const Cursor& cursor)
{
    std::vector<Read> steps;
    // The same split as in writing: the three amounts come from their own boxes, then each donor's
    // remaining fields from its slot.
    for (int n = 1; n <= 3; ++n)
        steps.push_back(Read::field(positionsOf(QStringLiteral("P_%1").arg(23 + n)), donorSlot(n) + "kwota"));
    for (int n = 1; n <= 3; ++n)
        append(steps, readSlot(cursor, donorSlot(n), 27 + 11 * (n - 1), donor));
    return steps;
}

Node citd(Schema schema)
{
    // Box 8 is the constant 2, not a field of the sheet; it is the value that readCitd stores in
    // "info_zezn".
    std::vector<Node> positions{element("P_6", sheet["info_zalno"]), element("P_8", Expr(2)),
        element("P_10", sheet["info_rodzaj"]), Boxes(sheet).ifSet(23, 23)};
    append(positions, citdDonors(sheet));
    append(positions, citdPurposes(sheet));
    for (int n = 1; n <= 3; ++n)
        positions.push_back(slot(sheet, doneeSlot(n), 75 + 15 * (n - 1), donee));

    Node root = element("Zalacznik_CIT-D",
        {header(schema, {"CIT-D", "CIT-D (3)", "3", "3-0E"}, {period(sheet)}),
            element("PozycjeSzczegolowe", std::move(positions))});
    if (schema == Schema::Template)
        root = root.in(nameSpace());
    return Node::sheets("CIT-D", Sheets::Each, {root});
}

Read readCitd(Schema schema)
{
    // The sheet is always an attachment to the return, whatever box 8 says.
    std::vector<Read> steps{Read::field("Naglowek/OkresOd", "info_okresod"),
        Read::field("Naglowek/OkresDo", "info_okresdo"), Read::field(positionsOf("P_6"), "info_zalno"),
        Read::set("info_zezn", 2), Read::field(positionsOf("P_10"), "info_rodzaj"),
        Read::field(positionsOf("P_23"), "p23")};
    append(steps, readCitdDonors(sheet));
    append(steps, readBoxes(60, 74));
    // The donees start at boxes 75, 90 and 105, the same formula as in the writer, so the last one
    // ends at P_119.
    for (int n = 1; n <= 3; ++n)
        append(steps, readSlot(sheet, doneeSlot(n), 75 + 15 * (n - 1), donee));
    const Read read = Read::sheets("CIT-D", "Zalacznik_CIT-D", Sheets::Each, std::move(steps));
    return schema == Schema::Template ? read.in(nameSpace()) : read;
}

} // namespace tarvo::forms::ministry
