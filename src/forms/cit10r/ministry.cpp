// The Ministry document of CIT-10R: `Deklaracja` without namespace, the payer, the foreign taxpayer by its TIN and
// the rows of amounts paid that hold anything.
#include "forms/attachments/ministry/attachments.h"
#include "forms/blocks/payer.h"
#include "forms/cit10r/parts.h"

namespace tarvo::forms::cit10r {

using namespace declaration;
using namespace forms::ministry;
using declaration::ministry::element;
using declaration::ministry::MinistryXml;

namespace {

const QString instruction = QStringLiteral(
    "W przypadku niewpłacenia w obowiązującym terminie kwoty z poz.54 lub wpłacenia jej w niepełnej wysokości "
    "niniejsza deklaracja stanowi podstawę do wystawienia tytułu wykonawczego zgodnie z przepisami ustawy z dnia "
    "17 czerwca 1966 r. o postępowaniu egzekucyjnym w administracji (Dz.U. z 2005 r. Nr 229, poz.1954, ze zm.).");

const QString statement = QStringLiteral(
    "Oświadczam, że są mi znane przepisy Kodeksu karnego skarbowego o odpowiedzialności za uchybienie obowiązkom "
    "płatnika.");

Node ifSet(const QString& name, const QString& field)
{
    return element(name, f(field)).when(isSet(f(field)));
}

Node taxpayer()
{
    return element("Podmiot2",
        {element("OsobaNieFizZagr",
             {element("PelnaNazwa", f("pod_nazwa")), ifSet("REGON", "pod_regon"),
                 element("NrIdTIN", f("pod_nip")).attribute("rodzId", "P"),
                 element("KodKrajuWydania", f("pod_krajwydid"))}),
            element("AdresSiedziby",
                {element("KodKraju", f("pod_krajid")), ifSet("KodPocztowy", "pod_kod"),
                    element("Miejscowosc", f("pod_miejscowosc")), ifSet("Ulica", "pod_ulica"),
                    ifSet("NrDomu", "pod_nrdomu"), ifSet("NrLokalu", "pod_nrlokalu")})
                .attribute("rodzajAdresu", "RAD")})
        .attribute("rola", "Podatnik");
}

Node deklaracja()
{
    // Each row of amount, rate and tax goes whole, zeros too, when any of its boxes is not 0.
    const Boxes b(formCursor);
    std::vector<Node> boxes;
    for (const int first : rowBoxes)
        boxes.push_back(b.groupIfAny(first, first + 2, {b.always(first, first + 2)}));
    boxes.push_back(b.always(52));
    boxes.push_back(b.ifSet(53, 53));
    boxes.push_back(b.always(54));
    return element("Deklaracja",
        {payer::ministryHeader(
             Schema::Plain, {"CIT-10R", "CIT10R (1)", "1", {}, {{"kodPodatku", "CIT"}, {"rodzajZobowiazania", "P"}}}),
            payer::ministryElement("Płatnik"), taxpayer(), element("PozycjeSzczegolowe", std::move(boxes)),
            element("Pouczenie", Expr(instruction)), element("Oswiadczenie", Expr(statement)),
            element("Zalaczniki", {ordzu(Schema::Plain)}).when(count("ORD-ZU") > 0)});
}

std::vector<Read> readDeklaracja()
{
    std::vector<Read> steps = payer::readMinistry();
    const auto id = [](const QString& path, const QString& field) {
        return Read::field("Podmiot2/" + path, field).identification();
    };
    append(steps,
        {id("OsobaNieFizZagr/PelnaNazwa", "pod_nazwa"), id("OsobaNieFizZagr/REGON", "pod_regon"),
            id("OsobaNieFizZagr/NrIdTIN", "pod_nip"), id("OsobaNieFizZagr/KodKrajuWydania", "pod_krajwydid"),
            Read::set("pod_krajwyd", countryName(f("pod_krajwydid"))).identification(),
            id("AdresSiedziby/KodKraju", "pod_krajid"),
            Read::set("pod_kraj", countryName(f("pod_krajid"))).identification(),
            id("AdresSiedziby/KodPocztowy", "pod_kod"), id("AdresSiedziby/Miejscowosc", "pod_miejscowosc"),
            id("AdresSiedziby/Ulica", "pod_ulica"), id("AdresSiedziby/NrDomu", "pod_nrdomu"),
            id("AdresSiedziby/NrLokalu", "pod_nrlokalu")});
    append(steps,
        {Read::field("Naglowek/CelZlozenia", "info_cel"), Read::field("Naglowek/OkresOd", "info_okresod"),
            Read::field("Naglowek/OkresDo", "info_okresdo")});
    append(steps, readBoxes(34, 54));
    steps.push_back(Read::present("Zalaczniki", {readOrdzu(Schema::Plain)}));
    return steps;
}

} // namespace

MinistryXml ministryXml()
{
    return MinistryXml().generation({.name = "bez przestrzeni nazw",
        .rootElement = "Deklaracja",
        .schemaLocation = eFilingPortal("documents/766655/1198615/CIT-10R(1)_v1-1.xsd"),
        .writer = deklaracja(),
        .reader = readDeklaracja()});
}

} // namespace tarvo::forms::cit10r
