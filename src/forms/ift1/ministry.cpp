// `Deklaracja` of IFT-1 and IFT-1R as the Ministry's schema of version 7 has it, without namespace: the header, the
// payer, the recipient abroad, the income rows that hold anything, the statement and ORD-ZU.
#include "forms/attachments/ministry/attachments.h"
#include "forms/blocks/payer.h"
#include "forms/ift1/parts.h"

namespace tarvo::forms::ift1 {

using namespace declaration;
using namespace forms::ministry;
using declaration::ministry::element;
using declaration::ministry::Generation;
using declaration::ministry::MinistryXml;

namespace {

// Describes the declaration's XML twice over: as a tree of elements to write and as a list of
// steps that read the same elements back into the record. The two sides name their elements
// separately, so an element renamed, added or dropped in one has to be changed in the other too.
// Both are built for one edition, whose request date decides whether box 74 takes part, and
// ministryXml joins them into a single generation.
constexpr Schema plainSchema = Schema::Plain;

// For the optional elements: an empty field leaves the whole element out instead of writing an
// empty one. Elements built directly with element() carry no such condition.
Node ifSet(const QString& name, const QString& field)
{
    return element(name, f(field)).when(isSet(f(field)));
}

// Countries and the kind of identification number go out as codes only; their names are not
// written, so the reader has to derive them again.
Node recipient()
{
    return element("Podmiot2",
        {element("OsobaFizZagr",
             {element("ImiePierwsze", f("odb_imie")), element("Nazwisko", f("odb_nazwisko")),
                 element("DataUrodzenia", f("odb_dataur")), element("MiejsceUrodzenia", f("odb_miejsceur")),
                 ifSet("ImieOjca", "odb_imieo"), ifSet("ImieMatki", "odb_imiem"),
                 element("NrId", f("odb_numerid")).attribute("poz", "P_26"),
                 element("RodzajNrId", f("odb_rodzajid")).attribute("poz", "P_27"),
                 element("KodKrajuWydania", f("odb_rodzidkrajid")).attribute("poz", "P_27A")}),
            // Without rodzajAdresu, and without the Polish address lines.
            element("AdresZamieszkania",
                {element("KodKraju", f("odb_krajid")), ifSet("KodPocztowy", "odb_kod"),
                    element("Miejscowosc", f("odb_miejscowosc")), ifSet("Ulica", "odb_ulica"),
                    ifSet("NrDomu", "odb_nrdomu"), ifSet("NrLokalu", "odb_nrlokalu")})})
        .attribute("rola", "Odbiorca Należności");
}

Node incomeRows(const Edition& edition)
{
    // Ten rows of four boxes starting at 34: row 1 holds 34 to 37 and row 10 holds 70 to 73, which
    // leaves 74 and 75 for the dates.
    std::vector<Node> boxes = payer::incomeRows(34, 10);
    // The annual form passes no number for the request date; the other date stays box 75 in both
    // editions.
    append(boxes, payer::closingDates(edition.requestDate ? std::optional(74) : std::nullopt, 75));
    return element("PozycjeSzczegolowe", std::move(boxes));
}

Node deklaracja(const Edition& edition)
{
    // The type with its suffix gives "IFT-1 (7)" or "IFT-1R (7)", while the name before it is the
    // same for both forms.
    return element("Deklaracja",
        {payer::ministryHeader(Schema::Plain,
             {"IFT-1/IFT-1R", edition.type + " (7)", "7", {}, {{"kodPodatku", "PIT"}, {"rodzajZobowiazania", "P"}}}),
            payer::ministryElement("Płatnik/Podmiot Wypłacający"), recipient(), incomeRows(edition), payer::statement(),
            element("Zalaczniki", {ordzu(plainSchema)}).when(count("ORD-ZU") > 0)});
}

/// The office and the payer are the identification.
std::vector<Read> readDeklaracja(const Edition& edition)
{
    std::vector<Read> steps = payer::readMinistry();
    append(steps,
        {Read::field("Naglowek/CelZlozenia", "info_cel"), Read::field("Naglowek/OkresOd", "info_okresod"),
            Read::field("Naglowek/OkresDo", "info_okresdo")});

    const QString person = QStringLiteral("Podmiot2/OsobaFizZagr/");
    const QString home = QStringLiteral("Podmiot2/AdresZamieszkania/");
    // One pair for each of the fifteen elements recipient() writes, nine of the person and six of
    // the home.
    for (const auto& [path, field] : std::initializer_list<std::pair<QString, QString>>{
             {person + "ImiePierwsze", "odb_imie"}, {person + "Nazwisko", "odb_nazwisko"},
             {person + "DataUrodzenia", "odb_dataur"}, {person + "MiejsceUrodzenia", "odb_miejsceur"},
             {person + "ImieOjca", "odb_imieo"}, {person + "ImieMatki", "odb_imiem"}, {person + "NrId", "odb_numerid"},
             {person + "RodzajNrId", "odb_rodzajid"}, {person + "KodKrajuWydania", "odb_rodzidkrajid"},
             {home + "KodKraju", "odb_krajid"}, {home + "KodPocztowy", "odb_kod"},
             {home + "Miejscowosc", "odb_miejscowosc"}, {home + "Ulica", "odb_ulica"}, {home + "NrDomu", "odb_nrdomu"},
             {home + "NrLokalu", "odb_nrlokalu"}})
        steps.push_back(Read::field(path, field));
    // The names are looked up from the codes, so these two steps stand after the pairs that read
    // the codes.
    steps.push_back(Read::set("odb_rodzidkraj", countryName(f("odb_rodzidkrajid"))));
    steps.push_back(Read::set("odb_kraj", countryName(f("odb_krajid"))));
    append(steps, readBoxes(34, 73));
    if (edition.requestDate)
        append(steps, readBoxes(74, 74));
    append(steps, readBoxes(75, 75));
    // Counterpart of the writer's condition: a declaration with no ORD-ZU has no Zalaczniki to
    // read.
    steps.push_back(Read::present("Zalaczniki", {readOrdzu(plainSchema)}));
    // Also when only the identification is read: the text of the code the declaration holds.
    steps.push_back(Read::set("odb_rodzajidtxt", identificationKindText(f("odb_rodzajid"))).identification());
    return steps;
}

} // namespace

MinistryXml ministryXml(const Edition& edition)
{
    return MinistryXml().generation({.name = "bez przestrzeni nazw",
        .rootElement = "Deklaracja",
        .writer = deklaracja(edition),
        .reader = readDeklaracja(edition)});
}

} // namespace tarvo::forms::ift1
