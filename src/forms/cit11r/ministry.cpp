// The Ministry document of CIT-11R: `Deklaracja` without namespace for a period begun before 2010, in the namespace
// of template 750 from then on, where the amounts go as plain numbers.
#include "forms/attachments/ministry/attachments.h"
#include "forms/cit11r/parts.h"

namespace tarvo::forms::cit11r {

using namespace declaration;
using namespace forms::ministry;
using declaration::ministry::element;
using declaration::ministry::MinistryXml;

namespace {

// Both the writer, through the root element, and the second generation in `ministryXml` take the
// namespace from here, so the two can't drift apart. The schema location there spells the same
// template path again and has to be changed together with this one.
QString nameSpace()
{
    return templates("wzor/2012/01/17/750/");
}

const QString instruction = QStringLiteral(
    "W przypadku niewpłacenia w obowiązującym terminie kwoty z poz.23 lub wpłacenia jej w niepełnej wysokości "
    "niniejsza deklaracja stanowi podstawę do wystawienia tytułu wykonawczego zgodnie z przepisami ustawy z dnia 17 "
    "czerwca 1966 r. o postępowaniu egzekucyjnym w administracji (Dz.U. z 2005 r. Nr 229, poz.1954, ze zm.).");

// Builds the whole document for one schema; `ministryXml` calls it once for each. The values are
// given as field and box expressions, and what it writes has its counterpart in `readDeklaracja`:
// an element added or renamed here needs the same step there, or it is lost on reading.
Node deklaracja(Schema schema)
{
    const FormCode code{"CIT-11R", "CIT11R (1)", "1", "2-0E", {{"kodPodatku", "CIT"}, {"rodzajZobowiazania", "Z"}}};
    const Boxes b(formCursor);
    // Only boxes 20 and 23 pass through here, as they are the amounts. The date in box 21 and the
    // rate in box 22 are written alike in both schemas.
    const auto amount = [&](int box) {
        return schema == Schema::Template ? b.always(box).as(Format::Number) : b.always(box);
    };
    // The attachments element depends on the count of ORD-ZU: with 0 it is left out, with 1 it is
    // written. The reader therefore has to cope with its absence.
    const Node root = element("Deklaracja",
        {header(schema, code,
             {element("CelZlozenia", f("info_cel")).attribute("poz", "P_7"), period(formCursor),
                 element("KodUrzedu", f("info_uskid"))}),
            seatedLegalPerson(schema, "Podmiot1", "Podatnik", formCursor, "dane_"),
            element("PozycjeSzczegolowe", {amount(20), b.always(21), b.always(22), amount(23)}),
            element("Pouczenie", Expr(instruction)), element("Oswiadczenie", Expr(statementOfFalseData())),
            element("Zalaczniki", {ordzu(schema)}).when(count("ORD-ZU") > 0)});
    // The plain document returns its root untouched. The `etd` prefix declared here is the one
    // that the second generation lists among its prefixes, so both places must keep the same name
    // and address.
    return schema == Schema::Template ? root.in(nameSpace()).attribute("xmlns:etd", types()) : root;
}

/// The seat: a Polish address whole, or a foreign one over the Polish lines that it lacks, which keep their values.
std::vector<Read> readSeat(Schema schema)
{
    const auto read = [&](const QString& element, const QString& field) {
        return Read::field(typed(schema, element), field).identification();
    };
    const QString seat = "Podmiot1/" + typed(schema, "AdresSiedziby") + u'/';
    // The country's name is looked up from `dane_krajid`, so the step that reads the code must
    // stay before it. A Polish address takes neither from the document but sets both as constants.
    return {
        Read::present(seat + typed(schema, "AdresZagr"),
            {read("KodKraju", "dane_krajid"), Read::set("dane_kraj", countryName(f("dane_krajid"))).identification(),
                read("KodPocztowy", "dane_kod"), read("Miejscowosc", "dane_miejscowosc"), read("Ulica", "dane_ulica"),
                read("NrDomu", "dane_nrdomu"), read("NrLokalu", "dane_nrlokalu")})
            .identification(),
        Read::present(seat + typed(schema, "AdresPol"),
            {Read::set("dane_krajid", "PL").identification(), Read::set("dane_kraj", "Polska").identification(),
                read("Wojewodztwo", "dane_wojewodztwo"), read("Powiat", "dane_powiat"), read("Gmina", "dane_gmina"),
                read("Ulica", "dane_ulica"), read("NrDomu", "dane_nrdomu"), read("NrLokalu", "dane_nrlokalu"),
                read("Miejscowosc", "dane_miejscowosc"), read("KodPocztowy", "dane_kod"),
                read("Poczta", "dane_poczta")})
            .identification()};
}

std::vector<Read> readDeklaracja(Schema schema)
{
    const QString person = "Podmiot1/" + typed(schema, "OsobaNiefizyczna/");
    // The office's name follows from its code, hence the code is read first. Office, taxpayer and
    // seat are marked as identification; the purpose, the period and the boxes further down are
    // not.
    std::vector<Read> steps{Read::field("Naglowek/KodUrzedu", "info_uskid").identification(),
        Read::set("info_us", taxOfficeName(f("info_uskid"))).identification(),
        Read::field(person + typed(schema, "NIP"), "dane_nip").identification(),
        Read::field(person + typed(schema, "PelnaNazwa"), "dane_nazwa").identification(),
        Read::field(person + typed(schema, "REGON"), "dane_regon").identification()};
    append(steps, readSeat(schema));
    append(steps,
        {Read::field("Naglowek/CelZlozenia", "info_cel"), Read::field("Naglowek/OkresOd", "info_okresod"),
            Read::field("Naglowek/OkresDo", "info_okresdo")});
    append(steps, readBoxes(20, 23));
    // Mirrors the writer, which omits the element when no ORD-ZU is attached.
    steps.push_back(Read::present("Zalaczniki", {readOrdzu(schema)}));
    return steps;
}

} // namespace

// The date test is strict: a period begun on 31 December 2009 gets the plain document, one begun
// on 1 January 2010 the template. Only the first generation carries a condition, so moving the
// boundary means changing that one date.
MinistryXml ministryXml()
{
    // An empty start counts as earlier than any.
    return MinistryXml()
        .generation({.name = "bez przestrzeni nazw",
            .rootElement = "Deklaracja",
            .schemaLocation = eFilingPortal("documents/766655/1198615/CIT-11R(1)_v1-0.xsd"),
            .writtenWhen = f("info_okresod") < QDate(2010, 1, 1),
            .writer = deklaracja(Schema::Plain),
            .reader = readDeklaracja(Schema::Plain)})
        .generation({.name = "wzór 750",
            .nameSpace = nameSpace(),
            .rootElement = "Deklaracja",
            .prefixes = {{"etd", types()}},
            .schemaLocation = templates("wzor/2012/01/17/750/schemat.xsd"),
            .writer = deklaracja(Schema::Template),
            .reader = readDeklaracja(Schema::Template)});
}

} // namespace tarvo::forms::cit11r
