// "Zalacznik_SSE-R_A": one sheet of public aid (six family) and qualifying costs (twenty-six), nested in the SSE-R
// element.
#include "forms/attachments/ministry/attachments.h"

namespace tarvo::forms::ministry {

using namespace declaration;
using declaration::ministry::element;
using declaration::ministry::Sheets;

namespace {

const Cursor sheet("c_ssera");

QString nameSpace()
{
    return templates("xml/schematy/dziedzinowe/mf/2012/01/12/eD/SSERA/");
}

/// A slot family: its fields in the order of their boxes, and the first box of slot n.
struct Slots {
    // Field names take the form prefix, slot number, underscore and field, so pop and 1 give
    // `pop1_podstawa`.
    const char* prefix;
    int count;
    std::vector<const char*> fields;
    int (*first)(int n);
};

// The two families share one run of boxes without a gap: pop slots fill 4 to 33 and kos slots 34
// to 163. A field's index is its offset from the slot's first box, so reordering the names would
// move values to other boxes.
const std::vector<Slots> families{
    {"pop", 6, {"podstawa", "data", "wartosc", "dyskont", "rodzaj"}, [](int n) { return 5 * n - 1; }},
    {"kos", 26, {"miesiac", "rok", "wartosc", "dyskont", "rodzaj"}, [](int m) { return 5 * m + 29; }}};

QString fieldOf(const Slots& family, int n, size_t k)
{
    return QStringLiteral("%1%2_").arg(QLatin1String(family.prefix)).arg(n) + QLatin1String(family.fields[k]);
}

// For pop, slot 2 and k = 1, the first box is 5 * 2 - 1 = 9, which makes the `data` field P_10.
QString boxOf(const Slots& family, int n, size_t k)
{
    return QStringLiteral("P_%1").arg(family.first(n) + int(k));
}

} // namespace

Node ssera(Schema schema)
{
    std::vector<Node> positions{element("P_2", sheet["info_zalno"])};
    for (const Slots& family : families)
        for (int n = 1; n <= family.count; ++n) {
            std::vector<Node> boxes;
            QStringList fields;
            for (size_t k = 0; k < family.fields.size(); ++k) {
                boxes.push_back(element(boxOf(family, n, k), sheet[fieldOf(family, n, k)]));
                fields << fieldOf(family, n, k);
            }
            // The slot's group depends on at least one of its fields being set, so the condition
            // needs the same field names as the boxes.
            positions.push_back(groupWhen(anySet(sheet, fields), std::move(boxes)));
        }
    Node root = element("Zalacznik_SSE-R_A",
        {header(schema, {"SSE-R/A", "SSER/A (2)", "2", "2-0E"}), element("PozycjeSzczegolowe", std::move(positions))});
    if (schema == Schema::Template)
        root = root.in(nameSpace());
    return Node::sheets("SSE-R/A", Sheets::Each, {root});
}

// Mirrors `ssera` through the same table and helpers, so a changed slot or box number applies to
// writing and reading alike.
Read readSsera(Schema schema)
{
    std::vector<Read> steps{Read::field("PozycjeSzczegolowe/P_2", "info_zalno")};
    for (const Slots& family : families)
        for (int n = 1; n <= family.count; ++n)
            for (size_t k = 0; k < family.fields.size(); ++k)
                steps.push_back(Read::field("PozycjeSzczegolowe/" + boxOf(family, n, k), fieldOf(family, n, k)));
    const Read read = Read::sheets("SSE-R/A", "Zalacznik_SSE-R_A", Sheets::Each, std::move(steps));
    // The namespace must follow the same schema condition as in `ssera`, or the paths would not
    // match the elements written.
    return schema == Schema::Template ? read.in(nameSpace()) : read;
}

} // namespace tarvo::forms::ministry
