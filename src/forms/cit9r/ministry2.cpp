// The Ministry document of CIT-9R version 2: `Deklaracja` without namespace, the enterprise by its number issued
// abroad, the tax year's revenue, the months that hold anything, the totals and the maritime agency when named.
#include "forms/attachments/ministry/attachments.h"
#include "forms/cit9r/parts.h"

namespace tarvo::forms::cit9r {

using namespace declaration;
using namespace forms::ministry;
using declaration::ministry::element;
using declaration::ministry::MinistryXml;

namespace {

// Describes both directions between the form's record and one generation of the ministry document:
// deklaracja() builds the tree of nodes to write, readDeklaracja() the list of steps that bring a
// document back, and ministryXml2() joins the two. Conditions are attached to the nodes with
// when(), not tested by branches. Writer and reader spell out their element paths separately, so a
// change to an element, a box number or a field has to be made in both. They share agencyFields,
// and the months come from the table months2 that the page and the rules also use.
const QString instruction = QStringLiteral(
    "W przypadku niewpłacenia w obowiązującym terminie kwoty z poz.43-48, 73-78, 103-108, 133-137 lub wpłacenia jej "
    "w niepełnej wysokości niniejsza deklaracja stanowi podstawę do wystawienia tytułu wykonawczego zgodnie z "
    "przepisami ustawy z dnia 17 czerwca 1966 r. o postępowaniu egzekucyjnym w administracji (Dz.U. z 2005 r. Nr "
    "229, poz.1954, z późn. zm.).");

// Puts the condition on the node itself, so the element is left out while its field is not set. A
// plain element() call carries no such condition.
Node ifSet(const QString& name, const QString& field)
{
    return element(name, f(field)).when(isSet(f(field)));
}

Node enterprise()
{
    // dane_nip holds up to 13 characters, so it passes through nipDigits() instead of being
    // written as typed. The "poz" attributes repeat the printed numbers 10 to 12 and have to
    // follow them if the boxes are renumbered.
    return element("Podmiot1",
        {element("OsobaNiefizyczna",
             {element("NIP", nipDigits(f("dane_nip"))), element("PelnaNazwa", f("dane_nazwa")),
                 ifSet("SkroconaNazwa", "dane_nazwaskr"),
                 element("RodzajIdentyfikacji", f("dane_rodzajid")).attribute("poz", "P_10"),
                 element("NumerIdentyfikacyjnyPodatnika", f("dane_nipobcy")).attribute("poz", "P_11"),
                 element("KodKrajuWydania", f("dane_nipkrajid")).attribute("poz", "P_12")}),
            element("AdresSiedziby",
                {element("KodKraju", f("dane_krajid")), ifSet("KodPocztowy", "dane_kod"),
                    element("Miejscowosc", f("dane_miejscowosc")), ifSet("Ulica", "dane_ulica"),
                    ifSet("NrDomu", "dane_nrdomu"), ifSet("NrLokalu", "dane_nrlokalu")})
                .attribute("rodzajAdresu", "RAD")})
        .attribute("rola", "Podatnik");
}

/// A month that holds anything goes with its revenue, advance and flat-rate tax, then the tax to pay when it is
/// not 0, else the overpayment, 0 too.
std::vector<Node> monthElements()
{
    const Boxes b(formCursor);
    std::vector<Node> elements;
    for (int month = 1; month <= MonthTable::months; ++month) {
        const auto box = [&](MonthColumn column) { return months2.box(month, column); };
        // Chooses between the last two elements of the month. With a tax of 500 and an advance of
        // 300 the box holds 200, so it is written and the overpayment is not; with both at 500 it
        // holds 0, so the overpayment goes out as 0.
        const Expr toPay = p(box(ToPay)) != 0;
        // All five boxes are tested, so a month with nothing but an advance of 300 is still
        // written, with its revenue and tax as 0.
        const Expr any =
            p(box(Revenue)) != 0 || p(box(Advance)) != 0 || p(box(FlatTax)) != 0 || toPay || p(box(Overpaid)) != 0;
        elements.push_back(Node::group({b.always(box(Revenue)), b.always(box(Advance)), b.always(box(FlatTax)),
                                           b.always(box(ToPay)).when(toPay), b.always(box(Overpaid)).when(!toPay)})
                               .when(any));
    }
    // The totals have no condition: they follow the months even when every month was left out.
    for (const int column : {Revenue, Advance, FlatTax, ToPay, Overpaid})
        elements.push_back(b.always(months2.total(column)));
    return elements;
}

// The place in this list is the box number less 146, and readDeklaracja() relies on it: "pod_nip"
// at 0 is P_146, "pod_poczta" at 11 is P_157. Inserting or moving a field shifts the boxes read
// for those after it. agency() uses the list just for its condition and names its boxes itself.
const QStringList agencyFields{"pod_nip", "pod_nazwa", "pod_krajid", "pod_wojewodztwo", "pod_powiat", "pod_gmina",
    "pod_ulica", "pod_nrdomu", "pod_nrlokalu", "pod_miejscowosc", "pod_kod", "pod_poczta"};

/// P_146 to P_157, P_148A for the country, when any of the agency's fields is set; its country's name is not looked
/// at.
Node agency()
{
    // One field brings the whole group: with just the street set, P_152 goes out together with
    // P_147, P_148A and P_155, which have no condition of their own.
    return groupWhen(anySet(formCursor, agencyFields),
        {ifSet("P_146", "pod_nip"), element("P_147", f("pod_nazwa")), element("P_148A", f("pod_krajid")),
            ifSet("P_149", "pod_wojewodztwo"), ifSet("P_150", "pod_powiat"), ifSet("P_151", "pod_gmina"),
            ifSet("P_152", "pod_ulica"), ifSet("P_153", "pod_nrdomu"), ifSet("P_154", "pod_nrlokalu"),
            element("P_155", f("pod_miejscowosc")), ifSet("P_156", "pod_kod"), ifSet("P_157", "pod_poczta")});
}

Node deklaracja()
{
    const Boxes b(formCursor);
    const FormCode code{"CIT-9R", "CIT-9R (2)", "2", {}, {{"kodPodatku", "CIT"}, {"rodzajZobowiazania", "Z"}}};
    // Box 20, the currency's name, is not put in the document, which carries the code in box 21.
    // Box 22 is a rate of four places, so it is given the number format explicitly.
    std::vector<Node> positions{
        b.always(19), b.always(21), b.always(22).as(Format::Number), b.always(23), b.always(24)};
    append(positions, monthElements());
    positions.push_back(b.always(145));
    positions.push_back(agency());
    return element("Deklaracja",
        {header(Schema::Plain, code,
             {element("CelZlozenia", f("info_cel")).attribute("poz", "P_7"), period(formCursor),
                 element("KodUrzedu", f("info_uskid"))}),
            enterprise(), element("PozycjeSzczegolowe", std::move(positions)), element("Pouczenie", Expr(instruction)),
            element("Oswiadczenie", Expr(statementOfFalseData())),
            element("Zalaczniki", {ordzu(Schema::Plain)}).when(count("ORD-ZU") > 0)});
}

std::vector<Read> readDeklaracja()
{
    // Marks the fields that say who files and where; the purpose, the period and the numbered
    // amounts further down are read without this mark.
    const auto id = [](const QString& path, const QString& field) { return Read::field(path, field).identification(); };
    const QString person = QStringLiteral("Podmiot1/OsobaNiefizyczna/");
    const QString seat = QStringLiteral("Podmiot1/AdresSiedziby/");
    // The document carries codes without their names, so each name is set by a lookup. Its step
    // stands after the one that reads the code, so that the lookup finds the code just read.
    std::vector<Read> steps{id("Naglowek/KodUrzedu", "info_uskid"),
        Read::set("info_us", taxOfficeName(f("info_uskid"))).identification(), id(person + "NIP", "dane_nip"),
        id(person + "PelnaNazwa", "dane_nazwa"), id(person + "SkroconaNazwa", "dane_nazwaskr"),
        id(person + "RodzajIdentyfikacji", "dane_rodzajid"),
        id(person + "NumerIdentyfikacyjnyPodatnika", "dane_nipobcy"), id(person + "KodKrajuWydania", "dane_nipkrajid"),
        Read::set("dane_nipkraj", countryName(f("dane_nipkrajid"))).identification(),
        id(seat + "KodKraju", "dane_krajid"), Read::set("dane_kraj", countryName(f("dane_krajid"))).identification(),
        id(seat + "Ulica", "dane_ulica"), id(seat + "NrDomu", "dane_nrdomu"), id(seat + "NrLokalu", "dane_nrlokalu"),
        id(seat + "Miejscowosc", "dane_miejscowosc"), id(seat + "KodPocztowy", "dane_kod")};
    for (qsizetype i = 0; i < agencyFields.size(); ++i) {
        // Index 2 gives 148 and so the path P_148A, index 3 gives P_149; the letter belongs to
        // that one box.
        const int box = 146 + int(i);
        steps.push_back(
            id(QStringLiteral("PozycjeSzczegolowe/P_%1%2").arg(box).arg(box == 148 ? "A" : ""), agencyFields[i]));
    }
    steps.push_back(Read::set("pod_kraj", countryName(f("pod_krajid"))).identification());
    // Boxes 19, 21 and 22 are read singly because 20 is not in the document; from 23 the numbers
    // are taken as one range.
    append(steps,
        {Read::field("Naglowek/CelZlozenia", "info_cel"), Read::field("Naglowek/OkresOd", "info_okresod"),
            Read::field("Naglowek/OkresDo", "info_okresdo"), Read::field("PozycjeSzczegolowe/P_19", "p19"),
            Read::field("PozycjeSzczegolowe/P_21", "p21"), Read::field("PozycjeSzczegolowe/P_22", "p22")});
    // A month left out, and the column left out of a month written, read as 0.
    append(steps, readBoxes(23, 145));
    steps.push_back(Read::present("Zalaczniki", {readOrdzu(Schema::Plain)}));
    return steps;
}

} // namespace

MinistryXml ministryXml2()
{
    return MinistryXml().generation({.name = "bez przestrzeni nazw",
        .rootElement = "Deklaracja",
        .schemaLocation = eFilingPortal("documents/766655/1198615/CIT-9R(2)_v1-0.xsd"),
        .writer = deklaracja(),
        .reader = readDeklaracja()});
}

} // namespace tarvo::forms::cit9r
