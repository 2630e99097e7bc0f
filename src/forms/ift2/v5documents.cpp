// The documents of IFT-2 and IFT-2R of version 5: the own `FORM`, and `Deklaracja` in its two generations, without
// namespace for a period begun before 2012 and in the form's template from then on.
#include "forms/attachments/ministry/attachments.h"
#include "forms/blocks/payer.h"
#include "forms/ift2/version5.h"

namespace tarvo::forms::ift2::v5 {

using namespace declaration;
using namespace forms::ministry;
using declaration::ministry::element;
using declaration::ministry::Generation;
using declaration::ministry::MinistryXml;

namespace {

/// The recipient's locality and postal code come before the street, and there is no post office.
std::vector<XmlEntry> sections()
{
    const std::vector<XmlEntry> recipient{value("NIP", "pod_nip"), value("NAZWA", "pod_nazwa"),
        value("NAZWA_SKR", "pod_nazwaskr"), value("DATA_DZIAL", "pod_datadzial"), value("TIN_RODZAJ", "pod_tinrodzaj"),
        value("TIN", "pod_tin"), named("TIN_KRAJ", "pod_tinkraj", "pod_tinkrajid"),
        named("KRAJ", "pod_kraj", "pod_krajid"), value("MIEJSCOWOSC", "pod_miejscowosc"), value("KOD", "pod_kod"),
        value("ULICA", "pod_ulica"), value("NR_DOMU", "pod_nrdomu"), value("NR_LOKALU", "pod_nrlokalu")};
    return {group("INFO", payer::ownInfo()), group("DANE", payer::ownElements()).identification(),
        group("POD", recipient), group("POLA", boxes({33, 115}))};
}

QString templateNamespace(const Edition& edition)
{
    return templates("wzor/" + edition.templatePath);
}

/// The recipient: its names, NIP and address in the types namespace of a template, the rest in the form's own.
Node recipient(Schema schema)
{
    const auto ifSet = [](Node node, const QString& field) { return node.when(isSet(f(field))); };
    const auto typedIfSet = [&](const char* name, const QString& field) {
        return ifSet(typedElement(schema, QLatin1String(name), f(field)), field);
    };
    return element("Podmiot2",
        {element("OsobaNieFizZagr",
             {typedElement(schema, "PelnaNazwa", f("pod_nazwa")), typedIfSet("SkroconaNazwa", "pod_nazwaskr"),
                 typedIfSet("NIP", "pod_nip"),
                 ifSet(element("DataRozpoczeciaDzialalnosci", f("pod_datadzial")).attribute("poz", "P_23"),
                     "pod_datadzial"),
                 element("RodzajIdentyfikacji", f("pod_tinrodzaj")).attribute("poz", "P_24"),
                 element("NumerIdentyfikacyjnyPodatnika", f("pod_tin")).attribute("poz", "P_25"),
                 element("KodKrajuWydania", f("pod_tinkrajid")).attribute("poz", "P_26")}),
            element("AdresSiedziby",
                {typedElement(schema, "KodKraju", f("pod_krajid")), typedIfSet("KodPocztowy", "pod_kod"),
                    typedElement(schema, "Miejscowosc", f("pod_miejscowosc")), typedIfSet("Ulica", "pod_ulica"),
                    typedIfSet("NrDomu", "pod_nrdomu"), typedIfSet("NrLokalu", "pod_nrlokalu")})
                .attribute("rodzajAdresu", "RAD")})
        .attribute("rola", "Podatnik (Odbiorca Należności)");
}

/// The rows of income; then the twin's months, each pair when either is set, in month order, with the totals and
/// their number, or IFT-2's date of the request; then the date of handing over. The template writes the amounts as
/// plain numbers.
Node boxes(const Edition& edition, Schema schema)
{
    std::vector<Node> nodes = payer::incomeRows(33, 8);
    if (edition.annual) {
        for (int month = 1; month <= MonthTable::months; ++month) {
            const int income = months.box(month, 0);
            const int tax = months.box(month, 1);
            nodes.push_back(groupWhen(isSet(p(income)) || isSet(p(tax)),
                {declaration::ministry::always(income), declaration::ministry::always(tax)}));
        }
        append(nodes,
            {declaration::ministry::always(months.total(0)), declaration::ministry::always(months.total(1)),
                declaration::ministry::always(113)});
    }
    const Node amounts = Node::group(std::move(nodes));
    const Node dates = Node::group(payer::closingDates(edition.annual ? std::nullopt : std::optional(114), 115));
    return element("PozycjeSzczegolowe", {schema == Schema::Template ? amounts.as(Format::Number) : amounts, dates});
}

Node deklaracja(const Edition& edition, Schema schema)
{
    const bool inTemplate = schema == Schema::Template;
    // The template declares a liability ("Z") and its schema's version; an amount there is a plain number.
    const FormCode code{"IFT-2/IFT-2R", edition.type + " (5)", "5", "1-0E",
        {{"kodPodatku", "CIT"}, {"rodzajZobowiazania", inTemplate ? "Z" : "P"}}};
    const Node root = element("Deklaracja",
        {payer::ministryHeader(schema, code),
            payer::ministryElement("Płatnik/Podmiot (Wypłacający Należność)", schema,
                inTemplate ? payer::Pesel::Left : payer::Pesel::Written),
            recipient(schema), boxes(edition, schema), payer::statement(payer::Joined::ByBlank),
            element("Zalaczniki", {ordzu(schema)}).when(count("ORD-ZU") > 0)});
    return inTemplate ? root.in(templateNamespace(edition)).attribute("xmlns:etd", types()) : root;
}

std::vector<Read> readDeklaracja(const Edition& edition, Schema schema)
{
    std::vector<Read> steps = payer::readMinistry(schema);
    const QString person = QStringLiteral("Podmiot2/OsobaNieFizZagr/");
    const QString seat = QStringLiteral("Podmiot2/AdresSiedziby/");
    for (const auto& [path, field] :
        std::initializer_list<std::pair<QString, QString>>{{"Naglowek/CelZlozenia", "info_cel"},
            {"Naglowek/OkresOd", "info_okresod"}, {"Naglowek/OkresDo", "info_okresdo"},
            {person + typed(schema, "NIP"), "pod_nip"}, {person + typed(schema, "PelnaNazwa"), "pod_nazwa"},
            {person + typed(schema, "SkroconaNazwa"), "pod_nazwaskr"},
            {person + "DataRozpoczeciaDzialalnosci", "pod_datadzial"},
            {person + "RodzajIdentyfikacji", "pod_tinrodzaj"}, {person + "NumerIdentyfikacyjnyPodatnika", "pod_tin"},
            {person + "KodKrajuWydania", "pod_tinkrajid"}, {seat + typed(schema, "KodKraju"), "pod_krajid"},
            {seat + typed(schema, "KodPocztowy"), "pod_kod"}, {seat + typed(schema, "Miejscowosc"), "pod_miejscowosc"},
            {seat + typed(schema, "Ulica"), "pod_ulica"}, {seat + typed(schema, "NrDomu"), "pod_nrdomu"},
            {seat + typed(schema, "NrLokalu"), "pod_nrlokalu"}})
        steps.push_back(Read::field(path, field));
    steps.push_back(Read::set("pod_tinkraj", countryName(f("pod_tinkrajid"))));
    steps.push_back(Read::set("pod_kraj", countryName(f("pod_krajid"))));
    append(steps, readBoxes(33, 64));
    // Each form reads only its own closing boxes: the months and their number, or the date of the request.
    if (edition.annual)
        append(steps, readBoxes(65, 113));
    else
        append(steps, readBoxes(114, 114));
    append(steps, readBoxes(115, 115));
    steps.push_back(Read::present("Zalaczniki", {readOrdzu(schema)}));
    return steps;
}

} // namespace

OwnXml ownXml()
{
    // A document of any variant is read alike, its attachments included.
    return OwnXml(sections()).readsVariant(0, sections(), true);
}

MinistryXml ministryXml(const Edition& edition)
{
    // A period begun before 2012, or not given, goes without namespace.
    return MinistryXml()
        .generation({.name = "bez przestrzeni nazw",
            .rootElement = "Deklaracja",
            .schemaLocation =
                eFilingPortal(QStringLiteral("documents/766655/1198615/%1(5)_v1-0.xsd").arg(edition.type)),
            .writtenWhen = f("info_okresod") < newerFrom,
            .writer = deklaracja(edition, Schema::Plain),
            .reader = readDeklaracja(edition, Schema::Plain)})
        .generation({.name = "wzór " + edition.templatePath.section(u'/', 3, 3),
            .nameSpace = templateNamespace(edition),
            .rootElement = "Deklaracja",
            .prefixes = {{"etd", types()}},
            .schemaLocation = templates("wzor/" + edition.templatePath + "schemat.xsd"),
            .writer = deklaracja(edition, Schema::Template),
            .reader = readDeklaracja(edition, Schema::Template)});
}

} // namespace tarvo::forms::ift2::v5
