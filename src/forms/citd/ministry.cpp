// The Ministry document of CIT-D: the same `Deklaracja` without namespace for a period begun before November 2009 or
// ended before the end of September 2011, and in the namespace of template 751 otherwise.
#include "forms/attachments/ministry/attachments.h"
#include "forms/citd/parts.h"

namespace tarvo::forms::citd {

using namespace declaration;
using namespace forms::ministry;
using declaration::ministry::element;
using declaration::ministry::Generation;
using declaration::ministry::MinistryXml;

namespace {

QString nameSpace()
{
    return templates("wzor/2012/01/17/751/");
}

/// The kind of information and of taxpayer go as 1 whatever the pages hold: the document has no other.
Node positions()
{
    std::vector<Node> boxes{element("P_6", f("info_zalno")), element("P_8", Expr(1)), element("P_10", Expr(1)),
        declaration::ministry::ifSet(23, 23)};
    append(boxes, citdDonors(formCursor));
    append(boxes, citdPurposes(formCursor));
    return element("PozycjeSzczegolowe", std::move(boxes));
}

Node deklaracja(Schema schema)
{
    const FormCode code{"CIT-D", "CIT-D1 (3)", "3", "3-0E", {{"kodPodatku", "CIT"}, {"rodzajZobowiazania", "Z"}}};
    Node purpose = element("CelZlozenia", f("info_cel"));
    if (schema == Schema::Template)
        purpose = purpose.attribute("poz", "P_9");
    const Node root = element("Deklaracja",
        {header(schema, code, {purpose, period(formCursor), element("KodUrzedu", f("info_uskid"))}),
            seatedLegalPerson(schema, "Podmiot1", "Podatnik", formCursor, "dane_"), positions(),
            element("Oswiadczenie", Expr(statementOfFalseData())),
            element("Zalaczniki", {ordzu(schema)}).when(count("ORD-ZU") > 0)});
    return schema == Schema::Template ? root.in(nameSpace()).attribute("xmlns:etd", types()) : root;
}

/// The office and the taxpayer also for a copy of the identification; the donees and the statement stay as they
/// were, since the document has neither.
std::vector<Read> readDeklaracja(Schema schema)
{
    std::vector<Read> steps{Read::field("Naglowek/KodUrzedu", "info_uskid").identification(),
        Read::set("info_us", taxOfficeName(f("info_uskid"))).identification()};
    append(steps, readSeatedLegalPerson(schema, "Podmiot1", formCursor, "dane_"));
    append(steps,
        {Read::field("Naglowek/CelZlozenia", "info_cel"), Read::field("Naglowek/OkresOd", "info_okresod"),
            Read::field("Naglowek/OkresDo", "info_okresdo"), Read::field("PozycjeSzczegolowe/P_6", "info_zalno"),
            Read::set("info_zezn", 1), Read::set("info_rodzaj", 1), Read::field("PozycjeSzczegolowe/P_23", "p23")});
    append(steps, readCitdDonors(formCursor));
    append(steps, readBoxes(60, 74));
    steps.push_back(Read::present("Zalaczniki", {readOrdzu(schema)}));
    return steps;
}

} // namespace

MinistryXml ministryXml()
{
    // An empty date counts as earlier than any.
    const Expr older = f("info_okresod") < QDate(2009, 11, 1) || f("info_okresdo") < QDate(2011, 9, 30);
    return MinistryXml()
        .generation({.name = "bez przestrzeni nazw",
            .rootElement = "Deklaracja",
            .writtenWhen = older,
            .writer = deklaracja(Schema::Plain),
            .reader = readDeklaracja(Schema::Plain)})
        .generation({.name = "wzór 751",
            .nameSpace = nameSpace(),
            .rootElement = "Deklaracja",
            .prefixes = {{"etd", types()}},
            .schemaLocation = templates("wzor/2012/01/17/751/schemat.xsd"),
            .writer = deklaracja(Schema::Template),
            .reader = readDeklaracja(Schema::Template)});
}

} // namespace tarvo::forms::citd
