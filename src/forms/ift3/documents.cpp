// The documents of IFT-3 and IFT-3R: the own `FORM` with its IFT/A and ORD-ZU sheets, and `Deklaracja` as the
// Ministry's schema without namespace has it.
#include "forms/attachments/ministry/attachments.h"
#include "forms/blocks/payer.h"
#include "forms/ift3/parts.h"

namespace tarvo::forms::ift3 {

using namespace declaration;
using namespace forms::ministry;
using declaration::ministry::element;
using declaration::ministry::MinistryXml;

namespace {

// Builds the groups of the own `FORM` for the two layouts that ownXml() declares, so a change here
// alters both together. The editions differ by a single entry, P54.
std::vector<XmlEntry> sections(const Edition& edition)
{
    // Within INFO the mark of identification is set entry by entry: the office and the signatory's
    // names carry it, while the period, the purpose, the count of sheets and the date do not.
    const std::vector<XmlEntry> info{value("OKRESOD", "info_okresod"), value("OKRESDO", "info_okresdo"),
        named("US", "info_us", "info_uskid").identification(), value("CEL", "info_cel"),
        value("ZAL_COUNT", "info_zalcount"), value("IMIE", "info_imie").identification(),
        value("NAZWISKO", "info_nazwisko").identification(), value("DATA", "info_data")};
    // The fields of a legal and of a natural recipient stand side by side without a condition, and
    // RODZAJ tells which kind it is. That differs from `Deklaracja`, where the kind chooses the
    // element. The entries made with named() join a name to the field of its code.
    const std::vector<XmlEntry> recipient{value("RODZAJ", "odb_rodzaj"), value("RODZAJ1", "odb_rodzaj1"),
        value("NAZWA", "odb_nazwa"), value("NAZWA_SKR", "odb_nazwaskr"), value("DATA_DZIAL", "odb_datadzial"),
        value("NAZWISKO", "odb_nazwisko"), value("IMIE", "odb_imie"), value("IMIEO", "odb_imieo"),
        value("IMIEM", "odb_imiem"), value("DATA_UR", "odb_dataur"), value("MIEJSCE_UR", "odb_miejsceur"),
        named("KRAJ_UR", "odb_krajur", "odb_krajurid"), value("NUMER_ID", "odb_numerid"),
        named("KRAJ_NUMER", "odb_krajnumer", "odb_krajnumerid"), value("NUMER_DOK", "odb_numerdok"),
        value("RODZAJ_ID", "odb_rodzajid"), value("RODZAJ_ID_TXT", "odb_rodzajidtxt"),
        named("KRAJ_NUMER_DOK", "odb_krajnrdok", "odb_krajnrdokid"), named("KRAJ", "odb_kraj", "odb_krajid"),
        value("MIEJSCOWOSC", "odb_miejscowosc"), value("KOD", "odb_kod"), value("ULICA", "odb_ulica"),
        value("NR_DOMU", "odb_nrdomu"), value("NR_LOKALU", "odb_nrlokalu")};
    // The same ten boxes that account() names. The gaps at 42 and 44 to 46 are numbers for which
    // mainRecord() has no field.
    std::vector<XmlEntry> fields = boxes(Numbers::of({40, 41, 43, 47, 48, 49, 50, 51, 52, 53}));
    // mainRecord() adds p54 under the same flag, so for IFT-3R this entry would name a field the
    // record does not have.
    if (edition.requestDate)
        fields.push_back(value("P54", "p54"));
    fields.push_back(value("P55", "p55"));
    // The payer's group is marked as identification in whole; the recipient and the boxes carry no
    // such mark.
    return {group("INFO", info), group("DANE", payer::ownElements()).identification(), group("ODB", recipient),
        group("POLA", fields)};
}

// For the optional elements: the field that supplies the value also decides whether the element is
// written, so an unset field leaves no element behind.
Node ifSet(const QString& name, const QString& field)
{
    return element(name, f(field)).when(isSet(f(field)));
}

/// The recipient, by its kind; a natural person's TIN and its country only when the TIN is given.
Node recipient()
{
    // 1 is the recipient that is not a natural person, 2 the natural one, as the choices of
    // `odb_rodzaj` in mainRecord() have it.
    const Expr kind = f("odb_rodzaj");
    // Both kinds are laid out and each has its own condition, so at most one is written; with
    // another value of the kind only the address remains. The tax number and its country come from
    // the same two fields for either kind, but the country's element is named differently in each,
    // and readDeklaracja() has to look for both names.
    return element("Podmiot2",
        {element("OsobaNieFizZagr",
             {element("PelnaNazwa", f("odb_nazwa")), ifSet("SkroconaNazwa", "odb_nazwaskr"),
                 ifSet("DataRozpoczeciaDzialalnosci", "odb_datadzial").attribute("poz", "P_26"),
                 element("NrIdTIN", f("odb_numerid")).attribute("poz", "P_29").attribute("rodzId", "P"),
                 element("KodKrajuWydania", f("odb_krajnumerid")).attribute("poz", "P_30A")})
                .when(kind == 1),
            element("OsobaFizZagr",
                {element("ImiePierwsze", f("odb_imie")), element("Nazwisko", f("odb_nazwisko")),
                    element("DataUrodzenia", f("odb_dataur")), element("MiejsceUrodzenia", f("odb_miejsceur")),
                    ifSet("ImieOjca", "odb_imieo"), ifSet("ImieMatki", "odb_imiem"),
                    ifSet("KodKrajuUrodzenia", "odb_krajurid").attribute("poz", "P_28A"),
                    groupWhen(isSet(f("odb_numerid")),
                        {element("NrIdTIN", f("odb_numerid")).attribute("poz", "P_29").attribute("rodzId", "P"),
                            // Spelled with a small k, as the schema spells it.
                            element("KodkrajuWydaniaNrId", f("odb_krajnumerid")).attribute("poz", "P_30A")}),
                    element("NrDokumentuTozsamosci", f("odb_numerdok")).attribute("poz", "P_31"),
                    element("RodzajDokumentuTozsamosci", f("odb_rodzajid")).attribute("poz", "P_32"),
                    element("KodKrajuWydaniaDokumentuTozsamosci", f("odb_krajnrdokid")).attribute("poz", "P_33A")})
                .when(kind == 2),
            element("AdresZamieszkaniaSiedziby",
                {element("KodKraju", f("odb_krajid")), ifSet("KodPocztowy", "odb_kod"),
                    element("Miejscowosc", f("odb_miejscowosc")), ifSet("Ulica", "odb_ulica"),
                    ifSet("NrDomu", "odb_nrdomu"), ifSet("NrLokalu", "odb_nrlokalu")})})
        .attribute("rola", "Odbiorca");
}

// Writes the numbered boxes from P_6 on. The boxes under this element are read back at the end of
// readDeklaracja(), which must know the same names and the same first number.
Node boxes(const Edition& edition)
{
    // P_6 is left out when no IFT/A sheet is counted, not written as 0. P_21 is the actual or
    // intermediate recipient, a different field from the kind that chooses the element in
    // recipient().
    std::vector<Node> nodes{
        element("P_6", f("info_zalcount")).when(f("info_zalcount") != 0), element("P_21", f("odb_rodzaj1"))};
    // 40 is the number of the first box of the account; reading passes the same number and the
    // same account().
    append(nodes, attachments::accountBoxes(formCursor, account(), 40));
    // For IFT-3 the dates are boxes 54 and 55. For IFT-3R the first number is empty, which leaves
    // 55 alone, as the record has no p54.
    append(nodes, payer::closingDates(edition.requestDate ? std::optional(54) : std::nullopt, 55));
    return element("PozycjeSzczegolowe", std::move(nodes));
}

// Puts the whole declaration together for one edition. The edition shows in the type given to the
// header and in the boxes; the payer, the recipient and the statement are built alike for both.
Node deklaracja(const Edition& edition)
{
    // The apostrophe is the typographic one, as the form prints it.
    const QString oswiadczenie =
        QStringLiteral("Oświadczam, że są mi znane przepisy Kodeksu karnego skarbowego o odpowiedzialności za "
                       "uchybienie obowiązkom podmiotu wypłacającego.[I declare herewith that I am aware of the penal "
                       "sanctions provided by fiscal penal code for the infringement of paying agent\u2019s duties.]");
    // The header names both forms together in its first text and the edition in the second, as
    // "IFT-3R (4)". The attachments' element depends on the number of sheets of both kinds: one
    // ORD-ZU and two IFT/A give 3 and it is written, none gives 0 and it is left out. P_6 is a
    // separate count, taken from `info_zalcount`.
    return element("Deklaracja",
        {payer::ministryHeader(Schema::Plain,
             {"IFT-3/IFT-3R", edition.type + " (4)", "4", {}, {{"kodPodatku", "PIT"}, {"rodzajZobowiazania", "P"}}},
             "P_8"),
            payer::ministryElement("Podmiot Wypłacający"), recipient(), boxes(edition),
            element("Oswiadczenie", Expr(oswiadczenie)),
            element("Zalaczniki", {ordzu(Schema::Plain), ifta()}).when(count("ORD-ZU") + count("IFT/A") > 0)});
}

// The counterpart of deklaracja(): a list of steps that fill the record from the elements. The
// declaration holds countries and the identity document as codes, so their names are set by steps
// of their own, placed after the step that reads the code.
std::vector<Read> readDeklaracja(const Edition& edition)
{
    std::vector<Read> steps = payer::readMinistry();
    append(steps,
        {Read::field("Naglowek/CelZlozenia", "info_cel"), Read::field("Naglowek/OkresOd", "info_okresod"),
            Read::field("Naglowek/OkresDo", "info_okresdo")});
    // Turns pairs of path and field into reading steps. Inside Read::present the paths are
    // relative to the element found, hence "PelnaNazwa" below and full paths for the address.
    const auto fields = [](std::initializer_list<std::pair<const char*, const char*>> pairs) {
        std::vector<Read> reads;
        for (const auto& [path, field] : pairs)
            reads.push_back(Read::field(QLatin1String(path), QLatin1String(field)));
        return reads;
    };
    // The kind has no element of its own; it is recovered from which of the two elements is
    // present, 1 here and 2 for the natural person.
    std::vector<Read> legal{Read::set("odb_rodzaj", 1)};
    append(legal,
        fields({{"PelnaNazwa", "odb_nazwa"}, {"SkroconaNazwa", "odb_nazwaskr"},
            {"DataRozpoczeciaDzialalnosci", "odb_datadzial"}, {"NrIdTIN", "odb_numerid"},
            {"KodKrajuWydania", "odb_krajnumerid"}}));
    std::vector<Read> natural{Read::set("odb_rodzaj", 2)};
    append(natural,
        fields({{"ImiePierwsze", "odb_imie"}, {"Nazwisko", "odb_nazwisko"}, {"DataUrodzenia", "odb_dataur"},
            {"MiejsceUrodzenia", "odb_miejsceur"}, {"ImieOjca", "odb_imieo"}, {"ImieMatki", "odb_imiem"},
            {"KodKrajuUrodzenia", "odb_krajurid"}, {"NrIdTIN", "odb_numerid"},
            {"KodkrajuWydaniaNrId", "odb_krajnumerid"}, {"NrDokumentuTozsamosci", "odb_numerdok"},
            {"RodzajDokumentuTozsamosci", "odb_rodzajid"}, {"KodKrajuWydaniaDokumentuTozsamosci", "odb_krajnrdokid"}}));
    // These two countries belong to the natural person alone, so their names are set within that
    // branch.
    natural.push_back(Read::set("odb_krajur", countryName(f("odb_krajurid"))));
    natural.push_back(Read::set("odb_krajnrdok", countryName(f("odb_krajnrdokid"))));
    steps.push_back(Read::present("Podmiot2/OsobaNieFizZagr", std::move(legal)));
    steps.push_back(Read::present("Podmiot2/OsobaFizZagr", std::move(natural)));
    // Stands outside both branches because either of them may have read the code of the country
    // that issued the tax number.
    steps.push_back(Read::set("odb_krajnumer", countryName(f("odb_krajnumerid"))));
    append(steps,
        fields({{"Podmiot2/AdresZamieszkaniaSiedziby/KodKraju", "odb_krajid"},
            {"Podmiot2/AdresZamieszkaniaSiedziby/KodPocztowy", "odb_kod"},
            {"Podmiot2/AdresZamieszkaniaSiedziby/Miejscowosc", "odb_miejscowosc"},
            {"Podmiot2/AdresZamieszkaniaSiedziby/Ulica", "odb_ulica"},
            {"Podmiot2/AdresZamieszkaniaSiedziby/NrDomu", "odb_nrdomu"},
            {"Podmiot2/AdresZamieszkaniaSiedziby/NrLokalu", "odb_nrlokalu"}}));
    steps.push_back(Read::set("odb_kraj", countryName(f("odb_krajid"))));
    std::vector<Read> boxes = fields({{"P_6", "info_zalcount"}, {"P_21", "odb_rodzaj1"}});
    // Must agree with accountBoxes() in the writer: the same account and the same first box, 40.
    append(boxes, attachments::readAccountBoxes(account(), 40));
    // The path P_54 is tried for IFT-3 alone, since the record of IFT-3R has no field to take it.
    if (edition.requestDate)
        append(boxes, fields({{"P_54", "p54"}}));
    append(boxes, fields({{"P_55", "p55"}}));
    steps.push_back(Read::present("PozycjeSzczegolowe", std::move(boxes)));
    // The writer omits this element when there are no sheets, so the sheets are looked for only
    // where it is present.
    steps.push_back(Read::present("Zalaczniki", {readIfta(), readOrdzu(Schema::Plain)}));
    // Also when only the identification is read: the text of the code the declaration holds.
    steps.push_back(
        Read::set("odb_rodzajidtxt", payer::captionOf(payer::identityDocuments(), f("odb_rodzajid"))).identification());
    return steps;
}

} // namespace

// The current layout and variant 0 are given the same sections of the same edition, so neither can
// gain an element without the other.
OwnXml ownXml(const Edition& edition)
{
    // The older layout has the same elements; its ZALACZNIKI are not read.
    return OwnXml(sections(edition)).readsVariant(0, sections(edition), false);
}

// One generation serves for writing and reading. The edition's type replaces %1 in the name of the
// schema, which gives "IFT-3R(4)" for the annual form.
MinistryXml ministryXml(const Edition& edition)
{
    return MinistryXml().generation({.name = "bez przestrzeni nazw",
        .rootElement = "Deklaracja",
        .schemaLocation = eFilingPortal(QStringLiteral("documents/766655/1198639/%1(4)_v1-1.xsd").arg(edition.type)),
        .writer = deklaracja(edition),
        .reader = readDeklaracja(edition)});
}

} // namespace tarvo::forms::ift3
