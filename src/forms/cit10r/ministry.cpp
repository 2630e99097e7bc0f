// The Ministry document of CIT-10R, without namespace: the payer of either kind, the foreign taxpayer by its tax
// number, the rows of income that hold anything, and the totals.
#include "forms/attachments/ministry/attachments.h"
#include "forms/blocks/payer.h"
#include "forms/cit10r/parts.h"

namespace tarvo::forms::cit10r {

using namespace declaration;
using namespace forms::ministry;
using declaration::ministry::element;
using declaration::ministry::MinistryXml;

namespace {

// Fixed wording for the Pouczenie element. It cites box 54, the tax to be paid, by its number, so
// it holds only as long as that box keeps its place.
const QString instruction = QStringLiteral(
    "W przypadku niewpłacenia w obowiązującym terminie kwoty z poz.54 lub wpłacenia jej w niepełnej wysokości "
    "niniejsza deklaracja stanowi podstawę do wystawienia tytułu wykonawczego zgodnie z przepisami ustawy z dnia 17 "
    "czerwca 1966 r. o postępowaniu egzekucyjnym w administracji (Dz.U. z 2005 r. Nr 229, poz.1954, ze zm.).");

Node taxpayer()
{
    // Field and condition come from the same name, so an optional element is left out altogether
    // when its field is not set, instead of being written empty.
    const auto ifSet = [](const char* name, const char* field) {
        return element(QLatin1String(name), f(QLatin1String(field))).when(isSet(f(QLatin1String(field))));
    };
    // Name, tax number, both country codes and the town are written without a condition; REGON,
    // postal code, street, house and flat only when set. Countries go out as codes alone, and
    // their names are worked out again on reading. The field pod_inne has no element here, though
    // the form's own document holds it.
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
    const FormCode code{"CIT-10R", "CIT10R (1)", "1", {}, {{"kodPodatku", "CIT"}, {"rodzajZobowiazania", "P"}}};
    const Boxes b(formCursor);
    std::vector<Node> positions;
    // A row is three boxes in sequence: amount, rate and tax. The group is written if any of them
    // is filled, and then with all three, so a row with only an amount still carries its rate and
    // tax. The row starting at 34 covers 34 to 36.
    for (const int row : incomeRows)
        positions.push_back(b.groupIfAny(row, row + 2, {b.always(row, row + 2)}));
    // The totals follow the rows in the same element. Boxes 52 and 54 are written even when no row
    // is; the remuneration, 53, only if set.
    append(positions, {b.always(52), b.ifSet(53, 53), b.always(54)});
    // Attachments get their element only when at least one ORD-ZU is there, which the reader
    // matches by testing for its presence.
    return element("Deklaracja",
        {payer::ministryHeader(Schema::Plain, code), payer::ministryElement("Płatnik"), taxpayer(),
            element("PozycjeSzczegolowe", std::move(positions)), element("Pouczenie", Expr(instruction)),
            element("Oswiadczenie", Expr(statementOfPayer())),
            element("Zalaczniki", {ordzu(Schema::Plain)}).when(count("ORD-ZU") > 0)});
}

std::vector<Read> readDeklaracja()
{
    // The payer's own steps come first, and those for the taxpayer, the period and the boxes are
    // appended to them.
    std::vector<Read> steps = payer::readMinistry();
    // Marks a step as part of the identification. The taxpayer's fields go through it; the purpose
    // and the period below are read without the mark.
    const auto id = [](const char* path, const char* field) {
        return Read::field(QLatin1String(path), QLatin1String(field)).identification();
    };
    // Paths start below the root element and have to match what taxpayer() writes. Each country
    // name is set after its code has been read, since countryName() works from that code; the
    // other way round it would see the value from before.
    append(steps,
        {id("Podmiot2/OsobaNieFizZagr/PelnaNazwa", "pod_nazwa"), id("Podmiot2/OsobaNieFizZagr/REGON", "pod_regon"),
            id("Podmiot2/OsobaNieFizZagr/NrIdTIN", "pod_nip"),
            id("Podmiot2/OsobaNieFizZagr/KodKrajuWydania", "pod_krajwydid"),
            Read::set("pod_krajwyd", countryName(f("pod_krajwydid"))).identification(),
            id("Podmiot2/AdresSiedziby/KodKraju", "pod_krajid"),
            Read::set("pod_kraj", countryName(f("pod_krajid"))).identification(),
            id("Podmiot2/AdresSiedziby/KodPocztowy", "pod_kod"),
            id("Podmiot2/AdresSiedziby/Miejscowosc", "pod_miejscowosc"),
            id("Podmiot2/AdresSiedziby/Ulica", "pod_ulica"), id("Podmiot2/AdresSiedziby/NrDomu", "pod_nrdomu"),
            id("Podmiot2/AdresSiedziby/NrLokalu", "pod_nrlokalu"), Read::field("Naglowek/CelZlozenia", "info_cel"),
            Read::field("Naglowek/OkresOd", "info_okresod"), Read::field("Naglowek/OkresDo", "info_okresdo")});
    // One range takes in the income rows and the totals, including boxes that may be absent from
    // the document, such as 53 or a row left out.
    append(steps, readBoxes(34, 54));
    steps.push_back(Read::present("Zalaczniki", {readOrdzu(Schema::Plain)}));
    return steps;
}

} // namespace

// Writer and reader belong to the same generation, so an element renamed or moved in deklaracja()
// needs the same change in the paths of readDeklaracja().
MinistryXml ministryXml()
{
    return MinistryXml().generation({.name = "bez przestrzeni nazw",
        .rootElement = "Deklaracja",
        .schemaLocation = eFilingPortal("documents/766655/1198615/CIT-10R(1)_v1-1.xsd"),
        .writer = deklaracja(),
        .reader = readDeklaracja()});
}

} // namespace tarvo::forms::cit10r
