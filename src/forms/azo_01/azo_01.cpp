// The AZ-O statement: the taxpayer and the spouse, the tax year and the proxy; nothing is computed.
#include "forms/azo_01/azo_01.h"

#include "core/clock.h"
#include "declaration/document.h"
#include "forms/blocks/boxes.h"
#include "forms/blocks/narrow.h"

namespace tarvo::forms::azo_01 {

using namespace declaration;
using narrow::box;

namespace {

const QString date = QStringLiteral("(dzień - miesiąc - rok)");
// Goes to the spouse's text boxes as their note; the taxpayer's get an empty one.
const QString spouseNote = QStringLiteral(
    "Dane małżonka wypełnia się, gdy podatnik, którego przychody z pracy były opodatkowane na zasadach określonych "
    "w art. 27 ust. 9 i 9a ustawy o podatku dochodowym od osób fizycznych, rozliczał się wspólnie z małżonkiem.");

FormInfo info()
{
    // Designated initializers must follow the order in which FormInfo declares its members, so a
    // new entry can't simply go at the end.
    return {.type = "AZ-O",
        .version = 1,
        .variant = 0,
        .group = "PIT",
        .name = "Oświadczenie AZ-O",
        .description = "Oświadczenie potwierdzające uzyskanie przychodów z pracy oraz zapłatę podatku za granicą",
        .basis = "Dz.U. z 2008 r., nr 152, poz. 950",
        // Still current: no last day.
        .validFrom = QDate(2008, 8, 20),
        .report = "azo_01",
        .documentName = "Oświadczenie",
        .reportsEveryExit = true,
        .olderStyle = true,
        .print = {.title = "Oświadczenie AZ-O", .duplex = 1}};
}

/// `nip`, `nazwisko`, `imie`, `dataur` and `pesel` of one person.
std::vector<Field> person()
{
    // One list serves both persons under two prefixes, so a field added here appears as `dane_`
    // and `danem_` alike. It then needs an entry in personXml() and a box in personBoxes() as
    // well.
    return {Field("nip", FieldType::text(13)), Field("nazwisko", FieldType::text(81)),
        Field("imie", FieldType::text(30)), Field("dataur", FieldType::date()), Field("pesel", FieldType::text(11))};
}

// The prefix picks the person: "danem_" makes NIP read `danem_nip`. The element names stay the
// same, and the group around them tells the two persons apart.
std::vector<XmlEntry> personXml(const QString& prefix)
{
    return {value("NIP", prefix + "nip"), value("NAZWISKO", prefix + "nazwisko"), value("IMIE", prefix + "imie"),
        value("DATA_UR", prefix + "dataur"), value("PESEL", prefix + "pesel")};
}

Layout mainRecord()
{
    Layout form("c_form");
    // The default year is the one before today's, taken from the clock by a function: on any day
    // of 2024 it gives "2023". It is text, not a number, to suit the field of four characters.
    form.text("info_okres", 4, Default([] { return Value(QString::number(tarvo::today().year() - 1)); }))
        .date("info_data", Default::today()) // 16
        .text("info_pelnomocnik", 240)       // 15
        .fields("dane_", person())           // 1, 5 to 8
        .fields("danem_", person());         // 2, 9 to 12
    return form;
}

/// The boxes of one person: the NIP, then surname, first name, date of birth and PESEL.
std::vector<Item> personBoxes(const QString& prefix, int nip, int first, const QString& whose, const QString& note)
{
    // Joins title and person into the help, as in "Nazwisko małżonka". The widths passed in repeat
    // those of person() and have to stay equal to them.
    const auto text = [&](const QString& field, int number, const QString& caption, int width, const QString& title) {
        return box(f(prefix + field), number, caption, title + u' ' + whose, note).maxLength(width);
    };
    // The NIP has a number of its own because the two NIPs are boxes 1 and 2, while the other four
    // run on from first: 5 to 8 for the taxpayer, 9 to 12 for the spouse. The date of birth is
    // built without the helper, since its note is the date's format and it has no text width.
    return {text("nip", nip, "NIP", 13, "Numer Identyfikacji Podatkowej"),
        text("nazwisko", first, "Nazwisko", 81, "Nazwisko"), text("imie", first + 1, "Imię", 30, "Pierwsze imię"),
        box(f(prefix + "dataur"), first + 2, "Data urodzenia", "Data urodzenia " + whose, date),
        text("pesel", first + 3, "PESEL", 11, "PESEL")};
}

Page page()
{
    // Has no box number: it stands among the lines of the statement below, so that the year is
    // read as part of the sentence.
    Box year(Box::Kind::Text, f("info_okres"));
    year.labelled("Rok podatkowy:").help("Za rok").mask(masks::year).maxLength(4);
    // The lines hold Polish letters in plain char strings, hence the explicit reading as UTF-8.
    const auto line = [](const char* text) { return Label{QString::fromUtf8(text), {}, {}}; };
    return {"pgfForm",
        {tab("Dane identyfikacyjne",
             {section(" A.1. Dane podatnika", personBoxes("dane_", 1, 5, "podatnika", {})),
                 section(" A.2. Dane małżonka", personBoxes("danem_", 2, 9, "małżonka", spouseNote))}),
            tab("Oświadczenie",
                {section(" B. Oświadczenie",
                     {line("Oświadczam, że wysokość przychodów z pracy i zapłaconego za granicą"),
                         line("podatku wykazane we wniosku o umorzenie zaległości podatkowej"),
                         line("oraz o zwrot podatku dochodowego od osób fizycznych za rok podatkowy"), year,
                         line("zgodne są ze stanem faktycznym.")}),
                    section(" C. Pełnomocnik",
                        {box(f("info_pelnomocnik"), 15, "Pełnomocnik", "Imię i nazwisko pełnomocnika oraz podpis")
                                .maxLength(240),
                            box(f("info_data"), 16, "Data", "Data sporządzenia oświadczenia", date)})})}};
}

} // namespace

// Puts the form together from its description and main record, then adds the page, its own XML,
// the company mapping and the period key. These refer to fields by name, so a field renamed in
// mainRecord() or person() has to be followed through all of them.
Form version1()
{
    Form form(info(), mainRecord());
    form.page(page());
    // Both persons are the identification, which a copy of the fixed parts takes alone.
    form.ownXml(OwnXml(
        {group("INFO",
             {value("OKRES", "info_okres"), value("DATA", "info_data"), value("PELNOMOCNIK", "info_pelnomocnik")}),
            group("DANE", personXml("dane_")).identification(), group("DANEM", personXml("danem_")).identification()}));
    // Only the taxpayer is mapped, never the spouse. The NIP sits in DANE and the personal data in
    // OSOBA, a different split from the form's own XML, so personXml() can't be reused here.
    form.companyMapping(XmlMapping({group("DANE", {value("NIP", "dane_nip")}),
                            group("OSOBA",
                                {value("NAZWISKO", "dane_nazwisko"), value("IMIE", "dane_imie"),
                                    value("DATA_UR", "dane_dataur"), value("PESEL", "dane_pesel")})}),
        "/FIRMA");
    // The tax year as typed, four characters.
    form.periodKey(
        [](const Row& main) -> std::optional<QString> { return main.at(main.layout().require("info_okres")).text(); });
    return form;
}

} // namespace tarvo::forms::azo_01
