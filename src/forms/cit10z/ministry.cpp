// The Ministry document of CIT-10Z: `Deklaracja` of template 775 with the payer of either kind at its home or seat,
// the titles, the year's income, and only the months that hold anything; the documents of template 749 and those
// without namespace are read by the same steps.
#include "forms/attachments/ministry/attachments.h"
#include "forms/blocks/payer.h"
#include "forms/cit10z/parts.h"

namespace tarvo::forms::cit10z {

using namespace declaration;
using namespace forms::ministry;
using declaration::ministry::element;
using declaration::ministry::MinistryXml;

namespace {

QString nameSpace()
{
    return templates("wzor/2012/03/01/775/");
}

QString olderNameSpace()
{
    return templates("wzor/2012/01/17/749/");
}

// The ranges name the months' amounts due and stop short of the totals, as the form prints them.
const QString instruction = QStringLiteral(
    "W przypadku niewpłacenia w obowiązującym terminie kwoty z poz.55-60, 79-84, 103-108, 127-131, 153-158, 177-182, "
    "201-206 i 225-229 lub wpłacenia ich w niepełnej wysokości niniejsza deklaracja stanowi podstawę do wystawienia "
    "tytułu wykonawczego zgodnie z przepisami ustawy z dnia 17 czerwca 1966 r. o postępowaniu egzekucyjnym w "
    "administracji (Dz.U. z 2005 r. Nr 229, poz.1954, z późn. zm.).");

Node payerElement()
{
    // The Ministry's types carry no PESEL for this payer; its other marks follow the address.
    const Node payer = payer::ministryElement("Płatnik", Schema::Template, payer::Pesel::Left);
    std::vector<Node> children = payer.children();
    children.push_back(
        element("InneNiezbedneOznaczenia", f("dane_inne")).attribute("poz", "P_22").when(isSet(f("dane_inne"))));
    return element("Podmiot1", std::move(children)).attribute("rola", "Płatnik");
}

/// The months that hold anything, as income, tax, the remuneration only when set, and the amount due; then the
/// totals whole when any of them is set.
std::vector<Node> monthElements(const MonthTable& table)
{
    const Boxes b(formCursor);
    const auto anyOf = [](const std::array<int, 4>& boxes) {
        return isSet(p(boxes[0])) || isSet(p(boxes[1])) || isSet(p(boxes[2])) || isSet(p(boxes[3]));
    };
    std::vector<Node> elements;
    for (int month = 1; month <= MonthTable::months; ++month) {
        const std::array<int, 4> boxes{
            table.box(month, Income), table.box(month, Tax), table.box(month, Remuneration), table.box(month, Due)};
        elements.push_back(
            Node::group({b.always(boxes[0]), b.always(boxes[1]), b.ifSet(boxes[2], boxes[2]), b.always(boxes[3])})
                .when(anyOf(boxes)));
    }
    const std::array<int, 4> totals{table.total(Income), table.total(Tax), table.total(Remuneration), table.total(Due)};
    elements.push_back(Node::group({b.always(totals[0]), b.always(totals[1]), b.always(totals[2]), b.always(totals[3])})
                           .when(anyOf(totals)));
    return elements;
}

Node deklaracja()
{
    const FormCode code{"CIT-10Z", "CIT10Z (1)", "1", "2-1E", {{"kodPodatku", "CIT"}, {"rodzajZobowiazania", "P"}}};
    const Boxes b(formCursor);
    std::vector<Node> positions{
        element("P_8", f("info_tytul1")).as(Format::Integer), element("P_9", f("info_tytul2")).as(Format::Integer)};
    for (const int row : titleRows)
        positions.push_back(b.groupIfAny(row, row + 1, {b.always(row, row + 1)}));
    positions.push_back(b.groupIfAny(35, 36, {b.always(35, 36)}));
    append(positions, monthElements(paymentMonths));
    positions.push_back(b.groupIfAny(133, 134, {b.always(133, 134)}));
    append(positions, monthElements(dividendMonths));
    append(positions, {b.always(231).as(Format::Integer), b.always(232).as(Format::Integer)});
    return element("Deklaracja",
        {payer::ministryHeader(Schema::Template, code), payerElement(),
            element("PozycjeSzczegolowe", std::move(positions)).as(Format::Number),
            element("Pouczenie", Expr(instruction)), element("Oswiadczenie", Expr(statementOfFalseData())),
            element("Zalaczniki", {ordzu(Schema::Template)}).when(count("ORD-ZU") > 0)})
        .in(nameSpace())
        .attribute("xmlns:etd", types());
}

std::vector<Read> readDeklaracja(Schema schema)
{
    // Only the documents without namespace carry a PESEL; the others leave the one held.
    std::vector<Read> steps =
        payer::readMinistry(schema, schema == Schema::Plain ? payer::Pesel::Written : payer::Pesel::Left);
    append(steps,
        {Read::field("Podmiot1/InneNiezbedneOznaczenia", "dane_inne").identification(),
            Read::field("Naglowek/CelZlozenia", "info_cel"), Read::field("Naglowek/OkresOd", "info_okresod"),
            Read::field("Naglowek/OkresDo", "info_okresdo"), Read::field("PozycjeSzczegolowe/P_8", "info_tytul1"),
            Read::field("PozycjeSzczegolowe/P_9", "info_tytul2")});
    append(steps, readBoxes(23, 232));
    steps.push_back(Read::present("Zalaczniki", {readOrdzu(schema)}));
    return steps;
}

} // namespace

MinistryXml ministryXml()
{
    return MinistryXml()
        .generation(
            {.name = "bez przestrzeni nazw", .rootElement = "Deklaracja", .reader = readDeklaracja(Schema::Plain)})
        .generation({.name = "wzór 749",
            .nameSpace = olderNameSpace(),
            .rootElement = "Deklaracja",
            .prefixes = {{"etd", types()}},
            .reader = readDeklaracja(Schema::Template),
            // The version before the "2-1E" of template 775, as the recogniser's list has them.
            .systemCode = "CIT10Z (1)",
            .schemaVersion = "2-0E"})
        .generation({.name = "wzór 775",
            .nameSpace = nameSpace(),
            .rootElement = "Deklaracja",
            .prefixes = {{"etd", types()}},
            .schemaLocation = templates("wzor/2012/03/01/775/schemat.xsd"),
            .writer = deklaracja(),
            .reader = readDeklaracja(Schema::Template)});
}

} // namespace tarvo::forms::cit10z
