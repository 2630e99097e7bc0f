// `Deklaracja` of IFT-1 and IFT-1R as the Ministry's schema of version 7 has it, without namespace: the header, the
// payer, the recipient abroad, the income rows that hold anything, the statement and ORD-ZU.
#include "forms/attachments/ministry/attachments.h"
#include "forms/ift1/parts.h"

namespace tarvo::forms::ift1 {

using namespace declaration;
using namespace forms::ministry;
using declaration::ministry::element;
using declaration::ministry::Generation;
using declaration::ministry::MinistryXml;

namespace {

constexpr Schema plainSchema = Schema::Plain;

// The Polish sentence and its English version stand together without a blank, as the form prints them.
const QString oswiadczenie = QStringLiteral(
    "Oświadczam, że są mi znane przepisy Kodeksu karnego skarbowego o odpowiedzialności za uchybienie obowiązkom "
    "płatnika/podmiotu.[I declare herewith that I am aware of the penal sanctions provided for the Fiscal Penal Code "
    "for the infringement of tax remitter/entity duties.]");

Node ifSet(const QString& name, const QString& field)
{
    return element(name, f(field)).when(isSet(f(field)));
}

/// A payer of another kind than 1 or 2 has no identification; the address follows all the same.
Node payer()
{
    const Expr kind = f("dane_rodzaj");
    return element("Podmiot1",
        {legalPerson(plainSchema, formCursor, "dane_").when(kind == 1),
            element("OsobaFizyczna",
                {element("NIP", nipDigits(f("dane_nip"))), element("ImiePierwsze", f("dane_imie")),
                    element("Nazwisko", f("dane_nazwisko")), element("DataUrodzenia", f("dane_dataur")),
                    ifSet("PESEL", "dane_pesel")})
                .when(kind == 2),
            element("AdresZamieszkaniaSiedziby", {address(plainSchema, formCursor, "dane_")})
                .attribute("rodzajAdresu", "RAD")})
        .attribute("rola", "Płatnik/Podmiot Wypłacający");
}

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

/// A row of section D is written whole, zeros too, when any of its four boxes is not 0.
Node incomeRows(const Edition& edition)
{
    std::vector<Node> rows;
    for (int row = 1; row <= 10; ++row) {
        const int first = firstBoxOfRow(row);
        rows.push_back(
            declaration::ministry::groupIfAny(first, first + 3, {declaration::ministry::always(first, first + 3)}));
    }
    if (edition.requestDate)
        rows.push_back(declaration::ministry::always(74));
    rows.push_back(declaration::ministry::always(75));
    return element("PozycjeSzczegolowe", std::move(rows));
}

Node deklaracja(const Edition& edition)
{
    const FormCode code{
        "IFT-1/IFT-1R", edition.type + " (7)", "7", {}, {{"kodPodatku", "PIT"}, {"rodzajZobowiazania", "P"}}};
    return element("Deklaracja",
        {header(plainSchema, code,
             {element("CelZlozenia", f("info_cel")).attribute("poz", "P_7"), period(formCursor),
                 element("KodUrzedu", f("info_uskid"))}),
            payer(), recipient(), incomeRows(edition), element("Oswiadczenie", Expr(oswiadczenie)),
            element("Zalaczniki", {ordzu(plainSchema)}).when(count("ORD-ZU") > 0)});
}

/// The office and the payer are the identification; the payer's kind follows the element present, and the fields of
/// the other kind, like a foreign address's Polish lines, keep what they held.
std::vector<Read> readDeklaracja(const Edition& edition)
{
    const auto id = [](const QString& path, const QString& field) { return Read::field(path, field).identification(); };
    std::vector<Read> steps{id("Naglowek/KodUrzedu", "info_uskid"),
        Read::set("info_us", taxOfficeName(f("info_uskid"))).identification(),
        Read::present("Podmiot1/OsobaNiefizyczna",
            {Read::set("dane_rodzaj", 1).identification(), id("NIP", "dane_nip"), id("PelnaNazwa", "dane_nazwa"),
                id("REGON", "dane_regon")})
            .identification(),
        Read::present("Podmiot1/OsobaFizyczna",
            {Read::set("dane_rodzaj", 2).identification(), id("NIP", "dane_nip"), id("ImiePierwsze", "dane_imie"),
                id("Nazwisko", "dane_nazwisko"), id("DataUrodzenia", "dane_dataur"), id("PESEL", "dane_pesel")})
            .identification(),
        Read::present("Podmiot1/AdresZamieszkaniaSiedziby/AdresPol",
            {Read::set("dane_krajid", "PL").identification(), Read::set("dane_kraj", "Polska").identification(),
                id("Wojewodztwo", "dane_wojewodztwo"), id("Powiat", "dane_powiat"), id("Gmina", "dane_gmina"),
                id("Ulica", "dane_ulica"), id("NrDomu", "dane_nrdomu"), id("NrLokalu", "dane_nrlokalu"),
                id("Miejscowosc", "dane_miejscowosc"), id("KodPocztowy", "dane_kod"), id("Poczta", "dane_poczta")})
            .identification(),
        Read::present("Podmiot1/AdresZamieszkaniaSiedziby/AdresZagr",
            {id("KodKraju", "dane_krajid"), Read::set("dane_kraj", countryName(f("dane_krajid"))).identification(),
                id("KodPocztowy", "dane_kod"), id("Miejscowosc", "dane_miejscowosc"), id("Ulica", "dane_ulica"),
                id("NrDomu", "dane_nrdomu"), id("NrLokalu", "dane_nrlokalu")})
            .identification(),
        Read::field("Naglowek/CelZlozenia", "info_cel"), Read::field("Naglowek/OkresOd", "info_okresod"),
        Read::field("Naglowek/OkresDo", "info_okresdo")};

    const QString person = QStringLiteral("Podmiot2/OsobaFizZagr/");
    const QString home = QStringLiteral("Podmiot2/AdresZamieszkania/");
    for (const auto& [path, field] : std::initializer_list<std::pair<QString, QString>>{
             {person + "ImiePierwsze", "odb_imie"}, {person + "Nazwisko", "odb_nazwisko"},
             {person + "DataUrodzenia", "odb_dataur"}, {person + "MiejsceUrodzenia", "odb_miejsceur"},
             {person + "ImieOjca", "odb_imieo"}, {person + "ImieMatki", "odb_imiem"}, {person + "NrId", "odb_numerid"},
             {person + "RodzajNrId", "odb_rodzajid"}, {person + "KodKrajuWydania", "odb_rodzidkrajid"},
             {home + "KodKraju", "odb_krajid"}, {home + "KodPocztowy", "odb_kod"},
             {home + "Miejscowosc", "odb_miejscowosc"}, {home + "Ulica", "odb_ulica"}, {home + "NrDomu", "odb_nrdomu"},
             {home + "NrLokalu", "odb_nrlokalu"}})
        steps.push_back(Read::field(path, field));
    steps.push_back(Read::set("odb_rodzidkraj", countryName(f("odb_rodzidkrajid"))));
    steps.push_back(Read::set("odb_kraj", countryName(f("odb_krajid"))));
    append(steps, readBoxes(34, 73));
    if (edition.requestDate)
        append(steps, readBoxes(74, 74));
    append(steps, readBoxes(75, 75));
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
