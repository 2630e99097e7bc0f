// "Zalacznik_SSE-R": the settlement of aid in a special economic zone, version 4 of its form in the templates and
// version 2 without namespace, holding every SSE/A and SSE-R/A sheet in its own `Zalaczniki`.
#include "forms/attachments/ministry/attachments.h"

namespace tarvo::forms::ministry {

using namespace declaration;
using declaration::ministry::element;
using declaration::ministry::Sheets;

namespace {

// Each generation has its own table with its own box numbers: version4 goes with Schema::Template
// and version2 with Schema::Plain. The same number, such as p20, need not mean the same in both.
const Cursor version4("c_sser");
const Cursor version2("c_sser2");

QString nameSpace()
{
    return templates("xml/schematy/dziedzinowe/mf/2012/01/12/eD/SSER/");
}

/// The taxpayer, a legal person (`dane_rodzaj` 1) or a natural one (2); any other kind leaves `Podmiot1` empty.
Node subject(Schema schema, const Cursor& sheet)
{
    // One NIP node is built for both kinds of person. It is written at most once, because
    // dane_rodzaj cannot be 1 and 2 at the same time.
    const Node nip = typedElement(schema, "NIP", nipDigits(sheet["dane_nip"]));
    return element("Podmiot1",
        {typedElement(schema, "OsobaNiefizyczna", {nip, typedElement(schema, "PelnaNazwa", sheet["dane_nazwa"])})
                .when(sheet["dane_rodzaj"] == 1),
            typedElement(schema, "OsobaFizyczna",
                {nip, typedElement(schema, "ImiePierwsze", sheet["dane_imie"]),
                    typedElement(schema, "Nazwisko", sheet["dane_nazwisko"]),
                    typedElement(schema, "DataUrodzenia", sheet["dane_dataur"])})
                .when(sheet["dane_rodzaj"] == 2)})
        .attribute("rola", "Podatnik");
}

std::vector<Read> readSubject(Schema schema)
{
    // Podmiot1 stays without a prefix and only the person gets one. The names inside each block
    // below are relative to that person, so they carry no path. The kind is not in the document as
    // a value: it is set to 2 or 1 by which element is present.
    const auto in = [&](const char* person) { return QStringLiteral("Podmiot1/") + typed(schema, person); };
    // A legal person is read last, so that it wins over a natural person given beside it.
    return {Read::present(in("OsobaFizyczna"),
                {Read::set("dane_rodzaj", 2), Read::field(typed(schema, "NIP"), "dane_nip"),
                    Read::field(typed(schema, "ImiePierwsze"), "dane_imie"),
                    Read::field(typed(schema, "Nazwisko"), "dane_nazwisko"),
                    Read::field(typed(schema, "DataUrodzenia"), "dane_dataur")}),
        Read::present(in("OsobaNiefizyczna"),
            {Read::set("dane_rodzaj", 1), Read::field(typed(schema, "NIP"), "dane_nip"),
                Read::field(typed(schema, "PelnaNazwa"), "dane_nazwa")})};
}

// The position of a name is the offset of its box from the first one. company() and readCompany()
// both depend on this order, and company() strips the hyphens at index 0, which must remain the
// NIP.
const std::vector<const char*> partnership{"nip", "udzial", "nazwa", "strefa", "adres"};

/// Partnership n in the boxes from the first on, all five once any of them is set.
Node company(const Cursor& sheet, int n, int first)
{
    // For n = 1 and first = 63 the boxes run from P_63, fed by sp1_nip, to P_67, fed by sp1_adres,
    // so the next partnership starts at 68.
    const QString slot = QStringLiteral("sp%1_").arg(n);
    std::vector<Node> boxes;
    QStringList fields;
    for (size_t k = 0; k < partnership.size(); ++k) {
        const QString field = slot + QLatin1String(partnership[k]);
        const QString box = QStringLiteral("P_%1").arg(first + int(k));
        boxes.push_back(k == 0 ? element(box, nipDigits(sheet[field])) : element(box, sheet[field]));
        fields << field;
    }
    // An empty partnership is left out, the first one too, unlike the first slot of an SSE/A
    // sheet.
    return groupWhen(anySet(sheet, fields), std::move(boxes));
}

// The first box must be the one the writer passes to company(): 63 and 68 in the template, 78 and
// 83 without namespace.
std::vector<Read> readCompany(int n, int first)
{
    std::vector<Read> steps;
    for (size_t k = 0; k < partnership.size(); ++k)
        steps.push_back(Read::field(QStringLiteral("PozycjeSzczegolowe/P_%1").arg(first + int(k)),
            QStringLiteral("sp%1_").arg(n) + QLatin1String(partnership[k])));
    return steps;
}

/// Box 20A or 18A, a description, and the amounts after it: the description once any of them is set.
Node otherAid(const Boxes& b, const QString& description, int first, int last)
{
    // The field's name is the box's name in lower case without the underscore: "20A" gives the
    // field "p20a" and the element "P_20A". The description is written, even if blank, as soon as
    // one of the amounts is set.
    const QString field = u'p' + description.toLower();
    return groupWhen(b.anySet(first, last) || isSet(b[field]),
        {element(QStringLiteral("P_") + description, b[field]), b.ifSet(first, last)});
}

/// The share in per cent when it is set, else the amount when that is set.
Node percentOrAmount(const Boxes& b, int percent, int amount)
{
    // The two boxes exclude each other and the share goes first: with p45 and p46 both set only
    // P_45 is written, with p46 alone only P_46, and with neither no box at all.
    return Node::group({b.always(percent).when(isSet(b.p(percent))),
        b.always(amount).when(!isSet(b.p(percent)) && isSet(b.p(amount)))});
}

Node nested(Schema schema)
{
    // The element would otherwise be written empty, so it appears only when there is at least one
    // sheet of either kind. Its sheets are written in the same generation as the form around them.
    return element("Zalaczniki", {ssea(schema), ssera(schema)}).when(count("SSE/A") + count("SSE-R/A") > 0);
}

Node fourth()
{
    const Schema schema = Schema::Template;
    const Boxes b(version4);
    // The ranges include both ends and together run without a gap from 7 to 62, with P_20A just
    // before P_20; the partnerships then take 63 to 72. Since the calls follow the order of the
    // document, splitting a range to change the rule for one box must keep its neighbours in
    // place.
    return element("Zalacznik_SSE-R",
        {header(schema, {"SSE-R", "SSE-R (4)", "4", "1-0E"}, {period(version4)}), subject(schema, version4),
            element("PozycjeSzczegolowe",
                {b.always(7, 12), b.ifSet(13, 13), b.always(14), b.ifSet(15, 19), otherAid(b, "20A", 20, 22),
                    b.always(23, 25), b.groupIfAny(26, 30, {b.ifSet(26, 29), b.always(30)}), b.always(31, 42),
                    b.ifSet(43, 44), percentOrAmount(b, 45, 46), b.ifSet(47, 51), b.always(52, 53), b.ifSet(54, 55),
                    b.always(56).as(Format::Number), b.ifSet(57, 57), b.always(58), b.ifSet(59, 59), b.always(60, 62),
                    company(version4, 1, 63), company(version4, 2, 68),
                    element("P_73", version4["info_ssea"]).when(isSet(version4["info_ssea"])),
                    element("P_74", version4["info_ssera"]).when(isSet(version4["info_ssera"]))}),
            nested(schema)})
        .in(nameSpace())
        .attribute("xmlns:etd", types());
}

Node second()
{
    const Schema schema = Schema::Plain;
    const Boxes b(version2);
    // The numbers here belong to this generation alone: P_6a opens the positions, P_18A stands
    // before P_18, the numbered boxes run from 7 to 77 and the partnerships take 78 to 87. A rule
    // changed in fourth() has to be found here under another number.
    return element("Zalacznik_SSE-R",
        {header(schema, {"SSE-R", "SSE-R (3)", "2", {}}, {period(version2)}), subject(schema, version2),
            element("PozycjeSzczegolowe",
                {element("P_6a", version2["p6a"]), b.always(7, 10), b.ifSet(11, 11), b.always(12), b.ifSet(13, 17),
                    otherAid(b, "18A", 18, 20), b.always(21, 23), b.ifSet(24, 35), b.always(36, 50), b.ifSet(51, 52),
                    percentOrAmount(b, 53, 54), b.ifSet(55, 59), b.always(60, 61), b.ifSet(62, 63), b.always(64),
                    b.ifSet(65, 65), b.always(66), b.ifSet(67, 67), b.always(68, 70), b.ifSet(71, 71), b.always(72, 77),
                    company(version2, 1, 78), company(version2, 2, 83),
                    element("P_88", version2["info_ssea"]).when(isSet(version2["info_ssea"])),
                    element("P_89", version2["info_ssera"]).when(isSet(version2["info_ssera"]))}),
            nested(schema)});
}

} // namespace

Node sser(Schema schema)
{
    // The generations differ in the kind of sheet as well as in the element's content: "SSE-R4"
    // goes with the template and "SSE-R" with the plain form. readSser() makes the same choice,
    // and the pairs must stay matched.
    return schema == Schema::Template ? Node::sheets("SSE-R4", Sheets::First, {fourth()})
                                      : Node::sheets("SSE-R", Sheets::First, {second()});
}

Read readSser(Schema schema)
{
    const bool template_ = schema == Schema::Template;
    std::vector<Read> steps = readSubject(schema);
    // Partnerships are read by their own function because their fields are named sp1_ and sp2_
    // with a suffix, not p and a number as readBoxes() makes them.
    append(steps, readCompany(1, template_ ? 63 : 78));
    append(steps, readCompany(2, template_ ? 68 : 83));
    append(steps, {Read::field("Naglowek/OkresOd", "info_okresod"), Read::field("Naglowek/OkresDo", "info_okresdo")});
    // The numbered boxes are read in two runs around the one with a letter, which readBoxes()
    // cannot name. The runs stop where the partnerships begin: at 62 before P_63 and at 77 before
    // P_78. Boxes such as P_45 and P_46, of which at most one is written, are both read.
    if (template_) {
        append(steps, readBoxes(7, 19));
        steps.push_back(Read::field("PozycjeSzczegolowe/P_20A", "p20a"));
        append(steps, readBoxes(20, 62));
    } else {
        steps.push_back(Read::field("PozycjeSzczegolowe/P_6a", "p6a"));
        append(steps, readBoxes(7, 17));
        steps.push_back(Read::field("PozycjeSzczegolowe/P_18A", "p18a"));
        append(steps, readBoxes(18, 77));
    }
    // The two counts of nested sheets follow the partnerships directly: P_73 and P_74 in the
    // template, P_88 and P_89 without namespace.
    const int counts = template_ ? 73 : 88;
    append(steps,
        {Read::field(QStringLiteral("PozycjeSzczegolowe/P_%1").arg(counts), "info_ssea"),
            Read::field(QStringLiteral("PozycjeSzczegolowe/P_%1").arg(counts + 1), "info_ssera"),
            Read::present("Zalaczniki", {readSsea(schema), readSsera(schema)})});
    // Only the outer element is put in the SSE-R namespace here; the typed names inside carry
    // their own prefix, and the nested SSE/A reader sets its own namespace.
    const Read read = Read::sheets(template_ ? "SSE-R4" : "SSE-R", "Zalacznik_SSE-R", Sheets::First, std::move(steps));
    return template_ ? read.in(nameSpace()) : read;
}

} // namespace tarvo::forms::ministry
