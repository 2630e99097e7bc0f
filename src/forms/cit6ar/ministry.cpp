// The Ministry document of CIT-6AR: `Deklaracja` without namespace for a period begun before 2010, in the namespace
// of template 747 from then on, where the amounts go as plain numbers.
#include "forms/attachments/ministry/attachments.h"
#include "forms/cit6ar/parts.h"

namespace tarvo::forms::cit6ar {

using namespace declaration;
using namespace forms::ministry;
using declaration::ministry::element;
using declaration::ministry::Generation;
using declaration::ministry::MinistryXml;

namespace {

// Used both for the root that deklaracja() writes and for the generation that ministryXml()
// declares, so the two can't differ.
QString nameSpace()
{
    return templates("wzor/2012/01/17/747/");
}

const QString instruction = QStringLiteral(
    "W przypadku niewpłacenia w obowiązującym terminie kwoty z poz.25 lub wpłacenia jej w niepełnej wysokości "
    "niniejsza deklaracja stanowi podstawę do wystawienia tytułu wykonawczego, zgodnie z przepisami ustawy z dnia 17 "
    "czerwca 1966 r. o postępowaniu egzekucyjnym w administracji (Dz.U. z 2005 r. Nr 229, poz.1954, ze zm.).");

Node deklaracja(Schema schema)
{
    const FormCode code{"CIT-6AR", "CIT6AR (1)", "1", "2-0E", {{"kodPodatku", "CIT"}, {"rodzajZobowiazania", "Z"}}};
    const Boxes b(formCursor);
    // Box 22 is written only when set, while boxes 21 and 23 are always there. The three form a
    // group so that one format can be applied to them together; box 24, a whole-number rate, stays
    // outside it and keeps its format in both schemas.
    const Node amounts = Node::group({b.always(21), b.ifSet(22, 22), b.always(23)});
    // The attachments element appears only if at least one ORD-ZU is attached, which is why the
    // reader takes it with present().
    const Node root = element("Deklaracja",
        {header(schema, code,
             {element("CelZlozenia", f("info_cel")).attribute("poz", "P_7"), period(formCursor),
                 element("KodUrzedu", f("info_uskid"))}),
            seatedLegalPerson(schema, "Podmiot1", "Podatnik", formCursor, "dane_"),
            element("PozycjeSzczegolowe",
                {element("P_8", f("info_rodzaj")), schema == Schema::Template ? amounts.as(Format::Number) : amounts,
                    b.always(24), schema == Schema::Template ? b.always(25).as(Format::Number) : b.always(25)}),
            element("Pouczenie", Expr(instruction)), element("Oswiadczenie", Expr(statementOfFalseData())),
            element("Zalaczniki", {ordzu(schema)}).when(count("ORD-ZU") > 0)});
    return schema == Schema::Template ? root.in(nameSpace()).attribute("xmlns:etd", types()) : root;
}

// The paths mirror the elements that deklaracja() writes, so a renamed element must be changed in
// both. The office name is not in the document: it is looked up from the code, and its step
// therefore follows the one that reads the code.
std::vector<Read> readDeklaracja(Schema schema)
{
    std::vector<Read> steps{Read::field("Naglowek/KodUrzedu", "info_uskid").identification(),
        Read::set("info_us", taxOfficeName(f("info_uskid"))).identification()};
    append(steps, readSeatedLegalPerson(schema, "Podmiot1", formCursor, "dane_"));
    append(steps,
        {Read::field("Naglowek/CelZlozenia", "info_cel"), Read::field("Naglowek/OkresOd", "info_okresod"),
            Read::field("Naglowek/OkresDo", "info_okresdo"), Read::field("PozycjeSzczegolowe/P_8", "info_rodzaj")});
    // The computed boxes 23 and 25 are read as well as the typed ones, over the same range as in
    // the record.
    append(steps, readBoxes(21, 25));
    steps.push_back(Read::present("Zalaczniki", {readOrdzu(schema)}));
    return steps;
}

} // namespace

// The first generation carries the condition and the second has none, so it takes the remaining
// periods: a start of 31 December 2009 gives the plain document, 1 January 2010 the one with the
// namespace. Writer and reader of a generation must be built with the same Schema.
MinistryXml ministryXml()
{
    // An empty start counts as earlier than any.
    return MinistryXml()
        .generation({.name = "bez przestrzeni nazw",
            .rootElement = "Deklaracja",
            .writtenWhen = f("info_okresod") < QDate(2010, 1, 1),
            .writer = deklaracja(Schema::Plain),
            .reader = readDeklaracja(Schema::Plain)})
        .generation({.name = "wzór 747",
            .nameSpace = nameSpace(),
            .rootElement = "Deklaracja",
            .prefixes = {{"etd", types()}},
            .schemaLocation = templates("wzor/2012/01/17/747/schemat.xsd"),
            .writer = deklaracja(Schema::Template),
            .reader = readDeklaracja(Schema::Template)});
}

} // namespace tarvo::forms::cit6ar
