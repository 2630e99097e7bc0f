// The Ministry document of CIT-9R version 1, without namespace: the enterprise at its address abroad, the revenue,
// the tax due or the overpayment, and the maritime agency among the positions.
#include "forms/attachments/ministry/attachments.h"
#include "forms/cit9r/parts.h"

namespace tarvo::forms::cit9r {

using namespace declaration;
using namespace forms::ministry;
using declaration::ministry::element;
using declaration::ministry::MinistryXml;

namespace {

// Describes the version 1 document in both directions: deklaracja() builds the tree that is
// written, readDeklaracja() lists the steps that fill the fields from such a document.
// ministryXml1() binds the two into a single generation. Element paths and box numbers are spelled
// out separately on each side, so a change to one side has to be repeated on the other.
const QString instruction = QStringLiteral(
    "W przypadku niewpłacenia w obowiązującym terminie kwoty z poz.28 lub wpłacenia jej w niepełnej wysokości "
    "niniejsza deklaracja stanowi podstawę do wystawienia tytułu wykonawczego zgodnie z art.26a ustawy z dnia 17 "
    "czerwca 1966 r. o postępowaniu egzekucyjnym w administracji (Dz.U. z 2005 r. Nr 229, poz.1954, ze zm.).");

// Leaves the element out altogether when the field is unset, instead of writing it empty. Elements
// built with element() directly, such as the town, have no such condition.
Node ifSet(const QString& name, const QString& field)
{
    return element(name, f(field)).when(isSet(f(field)));
}

Node deklaracja()
{
    const FormCode code{"CIT-9R", "CIT-9R (1)", "1", {}, {{"kodPodatku", "CIT"}, {"rodzajZobowiazania", "Z"}}};
    const Boxes b(formCursor);
    const Node taxpayer = element("Podmiot1",
        {legalPerson(Schema::Plain, formCursor, "dane_"),
            element("AdresSiedziby",
                {element("KodKraju", f("dane_krajid")), ifSet("KodPocztowy", "dane_kod"),
                    element("Miejscowosc", f("dane_miejscowosc")), ifSet("Ulica", "dane_ulica"),
                    ifSet("NrDomu", "dane_nrdomu"), ifSet("NrLokalu", "dane_nrlokalu")})})
                              .attribute("rola", "Podatnik");
    // Exactly one of the tax due and the overpayment: the overpayment, 0 too, when nothing is due.
    std::vector<Node> positions{b.always(21, 27), b.always(28).when(p(28) != 0), b.always(29).when(p(28) == 0),
        element("P_30", f("pod_nazwa")), element("P_31A", f("pod_krajid"))};
    // Numbers the agency's address boxes by their place in the list: wojewodztwo is P_32 and
    // nrlokalu P_37. Reordering the names would move values to other boxes. The town, P_38, stands
    // outside the loop because it is written even when unset.
    int box = 32;
    for (const char* field : {"wojewodztwo", "powiat", "gmina", "ulica", "nrdomu", "nrlokalu"})
        positions.push_back(ifSet(QStringLiteral("P_%1").arg(box++), "pod_" + QLatin1String(field)));
    append(positions, {element("P_38", f("pod_miejscowosc")), ifSet("P_39", "pod_kod"), ifSet("P_40", "pod_poczta")});
    return element("Deklaracja",
        {header(Schema::Plain, code,
             {element("CelZlozenia", f("info_cel")).attribute("poz", "P_7"), period(formCursor),
                 element("KodUrzedu", f("info_uskid"))}),
            taxpayer, element("PozycjeSzczegolowe", std::move(positions)), element("Pouczenie", Expr(instruction)),
            element("Oswiadczenie", Expr(statementOfFalseData())),
            element("Zalaczniki", {ordzu(Schema::Plain)}).when(count("ORD-ZU") > 0)});
}

std::vector<Read> readDeklaracja()
{
    const auto id = [](const QString& path, const QString& field) { return Read::field(path, field).identification(); };
    // The document holds only codes for the tax office and the countries, so their names are
    // looked up again, each after the step that reads its code. The identification mark lets a
    // copy take these steps without the period and the amounts.
    std::vector<Read> steps{id("Naglowek/KodUrzedu", "info_uskid"),
        Read::set("info_us", taxOfficeName(f("info_uskid"))).identification(),
        id("Podmiot1/OsobaNiefizyczna/NIP", "dane_nip"), id("Podmiot1/OsobaNiefizyczna/PelnaNazwa", "dane_nazwa"),
        id("Podmiot1/OsobaNiefizyczna/REGON", "dane_regon"), id("Podmiot1/AdresSiedziby/KodKraju", "dane_krajid"),
        Read::set("dane_kraj", countryName(f("dane_krajid"))).identification(),
        id("Podmiot1/AdresSiedziby/Ulica", "dane_ulica"), id("Podmiot1/AdresSiedziby/NrDomu", "dane_nrdomu"),
        id("Podmiot1/AdresSiedziby/NrLokalu", "dane_nrlokalu"),
        id("Podmiot1/AdresSiedziby/Miejscowosc", "dane_miejscowosc"),
        id("Podmiot1/AdresSiedziby/KodPocztowy", "dane_kod"), id("PozycjeSzczegolowe/P_30", "pod_nazwa"),
        id("PozycjeSzczegolowe/P_31A", "pod_krajid"),
        Read::set("pod_kraj", countryName(f("pod_krajid"))).identification()};
    // One loop suffices here, as reading needs no distinction between required and optional boxes:
    // nine names cover P_32 to P_40, in the order the writer numbers them.
    int box = 32;
    for (const char* field :
        {"wojewodztwo", "powiat", "gmina", "ulica", "nrdomu", "nrlokalu", "miejscowosc", "kod", "poczta"})
        steps.push_back(id(QStringLiteral("PozycjeSzczegolowe/P_%1").arg(box++), "pod_" + QLatin1String(field)));
    append(steps,
        {Read::field("Naglowek/CelZlozenia", "info_cel"), Read::field("Naglowek/OkresOd", "info_okresod"),
            Read::field("Naglowek/OkresDo", "info_okresdo")});
    append(steps, readBoxes(21, 29));
    // The writer adds this element only when there is at least one ORD-ZU, so its absence is
    // normal and the attachment steps depend on its presence.
    steps.push_back(Read::present("Zalaczniki", {readOrdzu(Schema::Plain)}));
    return steps;
}

} // namespace

MinistryXml ministryXml1()
{
    return MinistryXml().generation({.name = "bez przestrzeni nazw",
        .rootElement = "Deklaracja",
        .schemaLocation = eFilingPortal("documents/766655/1198615/CIT-9R(1)_v1-1.xsd"),
        .writer = deklaracja(),
        .reader = readDeklaracja()});
}

} // namespace tarvo::forms::cit9r
