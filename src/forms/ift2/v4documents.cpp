// The documents of IFT-2 and IFT-2R of version 4: the own `FORM`, and `Deklaracja` as the Ministry's schema without
// namespace has it.
#include "forms/attachments/ministry/attachments.h"
#include "forms/blocks/payer.h"
#include "forms/ift2/version4.h"

namespace tarvo::forms::ift2::v4 {

using namespace declaration;
using namespace forms::ministry;
using declaration::ministry::element;
using declaration::ministry::Generation;
using declaration::ministry::MinistryXml;

namespace {

/// The recipient's locality and postal code come before the street, and there is no post office.
std::vector<XmlEntry> sections(const Edition& edition)
{
    // Both countries are given by two fields, the name and the code, whereas the Ministry's
    // document takes the code alone.
    const std::vector<XmlEntry> recipient{value("NAZWA", "pod_nazwa"), value("NAZWA_SKR", "pod_nazwaskr"),
        value("DATA_DZIAL", "pod_datadzial"), value("TIN", "pod_tin"),
        named("TIN_KRAJ", "pod_tinkraj", "pod_tinkrajid"), named("KRAJ", "pod_kraj", "pod_krajid"),
        value("MIEJSCOWOSC", "pod_miejscowosc"), value("KOD", "pod_kod"), value("ULICA", "pod_ulica"),
        value("NR_DOMU", "pod_nrdomu"), value("NR_LOKALU", "pod_nrlokalu")};
    // Eight rows of four boxes make the 32 boxes from 30 to 61.
    std::vector<XmlEntry> fields = boxes({30, 61});
    // The main record has the field p62 only in the edition with a request date, so the entry
    // depends on the same flag.
    if (edition.requestDate)
        fields.push_back(value("P62", "p62"));
    fields.push_back(value("P63", "p63"));
    return {group("INFO", payer::ownInfo()), group("DANE", payer::ownElements()).identification(),
        group("POD", recipient), group("POLA", fields)};
}

// An optional element: with the field unset it is left out altogether instead of being written
// empty.
Node ifSet(const QString& name, const QString& field)
{
    return element(name, f(field)).when(isSet(f(field)));
}

// The full name, the TIN, both country codes and the locality are written unconditionally, the
// rest only when set. Here the postal code comes before the locality, the reverse of the own
// document, so the two orders can't be shared.
Node recipient()
{
    return element("Podmiot2",
        {element("OsobaNieFizZagr",
             {element("PelnaNazwa", f("pod_nazwa")), ifSet("SkroconaNazwa", "pod_nazwaskr"),
                 ifSet("DataRozpoczeciaDzialalnosci", "pod_datadzial").attribute("poz", "P_22"),
                 element("NrIdTIN", f("pod_tin")).attribute("poz", "P_23").attribute("rodzId", "P"),
                 element("KodKrajuWydania", f("pod_tinkrajid")).attribute("poz", "P_23B")}),
            element("AdresSiedziby",
                {element("KodKraju", f("pod_krajid")), ifSet("KodPocztowy", "pod_kod"),
                    element("Miejscowosc", f("pod_miejscowosc")), ifSet("Ulica", "pod_ulica"),
                    ifSet("NrDomu", "pod_nrdomu"), ifSet("NrLokalu", "pod_nrlokalu")})})
        .attribute("rola", "Odbiorca Należności");
}

// Puts the Ministry's document together from the payer's shared parts and the recipient. A change
// to an element's name or place here needs the same change to the paths in readDeklaracja, or the
// value is written but not read back.
Node deklaracja(const Edition& edition)
{
    // Eight rows from box 30 end at box 61, which is why the closing dates go on from 62.
    std::vector<Node> boxes = payer::incomeRows(30, 8);
    // Without a request date the first argument is empty and only box 63 is passed on, so IFT-2R
    // goes from 61 straight to 63.
    append(boxes, payer::closingDates(edition.requestDate ? std::optional(62) : std::nullopt, 63));
    return element("Deklaracja",
        {payer::ministryHeader(Schema::Plain,
             {"IFT-2/IFT-2R", edition.type + " (4)", "4", {}, {{"kodPodatku", "CIT"}, {"rodzajZobowiazania", "P"}}}),
            payer::ministryElement("Płatnik/Podmiot (Wypłacający Należność)"), recipient(),
            element("PozycjeSzczegolowe", std::move(boxes)), payer::statement(),
            element("Zalaczniki", {ordzu(Schema::Plain)}).when(count("ORD-ZU") > 0)});
}

// The counterpart of deklaracja: the payer first, then the single fields by path, the country
// names, the boxes and last the attachments.
std::vector<Read> readDeklaracja(const Edition& edition)
{
    std::vector<Read> steps = payer::readMinistry();
    // The paths start below the root element, so Deklaracja itself is not part of them.
    for (const auto& [path, field] : std::initializer_list<std::pair<QString, QString>>{
             {"Naglowek/CelZlozenia", "info_cel"}, {"Naglowek/OkresOd", "info_okresod"},
             {"Naglowek/OkresDo", "info_okresdo"}, {"Podmiot2/OsobaNieFizZagr/PelnaNazwa", "pod_nazwa"},
             {"Podmiot2/OsobaNieFizZagr/SkroconaNazwa", "pod_nazwaskr"},
             {"Podmiot2/OsobaNieFizZagr/DataRozpoczeciaDzialalnosci", "pod_datadzial"},
             {"Podmiot2/OsobaNieFizZagr/NrIdTIN", "pod_tin"},
             {"Podmiot2/OsobaNieFizZagr/KodKrajuWydania", "pod_tinkrajid"},
             {"Podmiot2/AdresSiedziby/KodKraju", "pod_krajid"}, {"Podmiot2/AdresSiedziby/KodPocztowy", "pod_kod"},
             {"Podmiot2/AdresSiedziby/Miejscowosc", "pod_miejscowosc"}, {"Podmiot2/AdresSiedziby/Ulica", "pod_ulica"},
             {"Podmiot2/AdresSiedziby/NrDomu", "pod_nrdomu"}, {"Podmiot2/AdresSiedziby/NrLokalu", "pod_nrlokalu"}})
        steps.push_back(Read::field(path, field));
    // The document holds only the country's code, so the name is looked up from it. Both lookups
    // come after the loop above, which fills the codes they use.
    steps.push_back(Read::set("pod_tinkraj", countryName(f("pod_tinkrajid"))));
    steps.push_back(Read::set("pod_kraj", countryName(f("pod_krajid"))));
    append(steps, readBoxes(30, 61));
    // Box 62 is read under the same condition as it is written, since the record of IFT-2R has no
    // such field.
    if (edition.requestDate)
        append(steps, readBoxes(62, 62));
    append(steps, readBoxes(63, 63));
    // The element is written only when there is an ORD-ZU, so its absence is normal and the
    // attachment is read only if it is there.
    steps.push_back(Read::present("Zalaczniki", {readOrdzu(Schema::Plain)}));
    return steps;
}

} // namespace

OwnXml ownXml(const Edition& edition)
{
    // The older layout has the same elements; its ZALACZNIKI are not read.
    return OwnXml(sections(edition)).readsVariant(0, sections(edition), false);
}

// There is a single generation, so no condition chooses between writers. Writer and reader are
// built from the same edition and so agree on box 62. The type completes the schema's file name,
// for the twin IFT-2R(4)_v1-0.xsd.
MinistryXml ministryXml(const Edition& edition)
{
    return MinistryXml().generation({.name = "bez przestrzeni nazw",
        .rootElement = "Deklaracja",
        .schemaLocation = eFilingPortal(QStringLiteral("documents/766655/1198615/%1(4)_v1-0.xsd").arg(edition.type)),
        .writer = deklaracja(edition),
        .reader = readDeklaracja(edition)});
}

} // namespace tarvo::forms::ift2::v4
