// The Ministry document of CIT-6R version 2: `Deklaracja` of template 757 with the payer and the taxpayer at flat
// addresses, the income and the months; the older documents without namespace are read by the same steps.
#include "forms/attachments/ministry/attachments.h"
#include "forms/cit6r/parts.h"
#include "forms/cit6r/subjects.h"

namespace tarvo::forms::cit6r {

using namespace declaration;
using namespace forms::ministry;
using declaration::ministry::element;
using declaration::ministry::Generation;
using declaration::ministry::MinistryXml;

namespace {

QString nameSpace()
{
    return templates("wzor/2012/01/17/757/");
}

const QString instruction = QStringLiteral(
    "W przypadku niewpłacenia w obowiązującym terminie kwoty z poz.59-64, 83-88, 107-112, 131-135 lub wpłacenia jej w "
    "niepełnej wysokości niniejsza deklaracja stanowi podstawę do wystawienia tytułu wykonawczego zgodnie z "
    "przepisami ustawy z dnia 17 czerwca 1966 r. o postępowaniu egzekucyjnym w administracji (Dz.U. z 2005 r. Nr "
    "229, poz.1954, z późn. zm.).");

/// Month by month, the four boxes of each month that has any of them set, the remuneration only when set; then the
/// four totals.
std::vector<Node> monthElements()
{
    const Boxes b(formCursor);
    std::vector<Node> elements;
    for (int month = 1; month <= MonthTable::months; ++month) {
        const auto box = [&](MonthColumn column) { return months2.box(month, column); };
        elements.push_back(
            Node::group({b.always(box(Base)), b.always(box(Tax)), b.ifSet(box(Remuneration), box(Remuneration)),
                            b.always(box(Due))})
                .when(isSet(p(box(Base))) || isSet(p(box(Tax))) || isSet(p(box(Remuneration))) || isSet(p(box(Due)))));
    }
    for (const MonthColumn column : {Base, Tax, Remuneration, Due})
        elements.push_back(b.always(months2.total(column)));
    return elements;
}

Node deklaracja()
{
    const FormCode code{"CIT-6R", "CIT-6R (2)", "2", "2-0E", {{"kodPodatku", "CIT"}, {"rodzajZobowiazania", "P"}}};
    const Boxes b(formCursor);
    std::vector<Node> positions{b.ifSet(32, 36), b.always(37), b.ifSet(38, 38), b.always(39, 40)};
    append(positions, monthElements());
    positions.push_back(b.always(137).as(Format::Integer));
    return element("Deklaracja",
        {header(Schema::Template, code,
             {element("CelZlozenia", f("info_cel")).attribute("poz", "P_7"), period(formCursor),
                 element("KodUrzedu", f("info_uskid"))}),
            flatSubject(Schema::Template, "Podmiot1", "Płatnik", "dane_", true),
            flatSubject(Schema::Template, "Podmiot2", "Podatnik", "pod_", false),
            element("PozycjeSzczegolowe", std::move(positions)).as(Format::Number),
            element("Pouczenie", Expr(instruction)), element("Oswiadczenie", Expr(statementOfFalseData())),
            element("Zalaczniki", {ordzu(Schema::Template)}).when(count("ORD-ZU") > 0)})
        .in(nameSpace())
        .attribute("xmlns:etd", types());
}

std::vector<Read> readDeklaracja(Schema schema)
{
    std::vector<Read> steps{Read::field("Naglowek/KodUrzedu", "info_uskid").identification(),
        Read::set("info_us", taxOfficeName(f("info_uskid"))).identification()};
    append(steps, readFlatSubject(schema, "Podmiot1", "dane_", true));
    append(steps, readFlatSubject(schema, "Podmiot2", "pod_", false));
    append(steps,
        {Read::field("Naglowek/CelZlozenia", "info_cel"), Read::field("Naglowek/OkresOd", "info_okresod"),
            Read::field("Naglowek/OkresDo", "info_okresdo")});
    append(steps, readBoxes(32, 137));
    steps.push_back(Read::present("Zalaczniki", {readOrdzu(schema)}));
    return steps;
}

} // namespace

MinistryXml ministryXml2()
{
    return MinistryXml()
        .generation(
            {.name = "bez przestrzeni nazw", .rootElement = "Deklaracja", .reader = readDeklaracja(Schema::Plain)})
        .generation({.name = "wzór 757",
            .nameSpace = nameSpace(),
            .rootElement = "Deklaracja",
            .prefixes = {{"etd", types()}},
            .schemaLocation = templates("wzor/2012/01/17/757/schemat.xsd"),
            .writer = deklaracja(),
            .reader = readDeklaracja(Schema::Template)});
}

} // namespace tarvo::forms::cit6r
