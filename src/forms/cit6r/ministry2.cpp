// The Ministry document of CIT-6R version 2: `Deklaracja` of template 757 with the payer and the taxpayer at flat
// addresses, the income and the months; the older documents without namespace are read by the same steps.
#include "forms/attachments/ministry/attachments.h"
#include "forms/cit6r/parts2.h"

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

/// A subject in the declaration's namespace with its identifiers in the types namespace, at a flat address.
Node subject(const QString& element, const QString& role, const QString& prefix, bool withRegon)
{
    const auto field = [&](const char* name) { return f(prefix + QLatin1String(name)); };
    std::vector<Node> person{typedElement(Schema::Template, "NIP", nipDigits(field("nip"))),
        typedElement(Schema::Template, "PelnaNazwa", field("nazwa"))};
    if (withRegon)
        person.push_back(typedElement(Schema::Template, "REGON", field("regon")).when(isSet(field("regon"))));
    return declaration::ministry::element(element,
        {declaration::ministry::element("OsobaNiefizyczna", std::move(person)),
            declaration::ministry::element("AdresSiedziby", {flatAddress(formCursor, prefix)})
                .attribute("rodzajAdresu", "RAD")})
        .attribute("rola", role);
}

Node deklaracja()
{
    const FormCode code{"CIT-6R", "CIT-6R (2)", "2", "2-0E", {{"kodPodatku", "CIT"}, {"rodzajZobowiazania", "P"}}};
    const Boxes b(formCursor);
    std::vector<Node> positions{b.ifSet(32, 36), b.always(37), b.ifSet(38, 38), b.always(39, 40)};
    append(positions, monthElements(months2));
    positions.push_back(b.always(137).as(Format::Integer));
    return element("Deklaracja",
        {header(Schema::Template, code,
             {element("CelZlozenia", f("info_cel")).attribute("poz", "P_7"), period(formCursor),
                 element("KodUrzedu", f("info_uskid"))}),
            subject("Podmiot1", "Płatnik", "dane_", true), subject("Podmiot2", "Podatnik", "pod_", false),
            element("PozycjeSzczegolowe", std::move(positions)).as(Format::Number),
            element("Pouczenie", Expr(instruction)), element("Oswiadczenie", Expr(statementOfFalseData())),
            element("Zalaczniki", {ordzu(Schema::Template)}).when(count("ORD-ZU") > 0)})
        .in(nameSpace())
        .attribute("xmlns:etd", types());
}

/// A subject read back, its identifiers in the types namespace where the document has one.
std::vector<Read> readSubject(Schema schema, const QString& element, const QString& prefix, bool withRegon)
{
    const QString person = element + QStringLiteral("/OsobaNiefizyczna/");
    std::vector<Read> steps{Read::field(person + typed(schema, "NIP"), prefix + "nip"),
        Read::field(person + typed(schema, "PelnaNazwa"), prefix + "nazwa")};
    if (withRegon)
        steps.push_back(Read::field(person + typed(schema, "REGON"), prefix + "regon"));
    steps.push_back(Read::present(element + QStringLiteral("/AdresSiedziby"), readFlatAddress(formCursor, prefix)));
    for (Read& step : steps)
        step = step.identification();
    return steps;
}

std::vector<Read> readDeklaracja(Schema schema)
{
    std::vector<Read> steps{Read::field("Naglowek/KodUrzedu", "info_uskid").identification(),
        Read::set("info_us", taxOfficeName(f("info_uskid"))).identification()};
    append(steps, readSubject(schema, "Podmiot1", "dane_", true));
    append(steps, readSubject(schema, "Podmiot2", "pod_", false));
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
