// CIT-11R of version 1: the taxpayer, the income spent on other purposes and the tax on it at the rate typed in whole
// zloty; ORD-ZU, the own document, the company fill and the Ministry document of either generation by the period.
#include "forms/cit11r/cit11r.h"

#include "forms/attachments/ministry/attachments.h"
#include "forms/attachments/ownxml/elements.h"
#include "forms/blocks/address.h"
#include "forms/blocks/addressboxes.h"
#include "forms/blocks/boxes.h"
#include "forms/blocks/ordzu.h"
#include "forms/blocks/subject.h"

namespace tarvo::forms::cit11r {

using namespace declaration;
using namespace attachments::ownxml;
using declaration::ministry::Generation;
using declaration::ministry::MinistryXml;
using forms::ministry::Schema;

namespace {

FormInfo info()
{
    return {.type = "CIT-11R",
        .version = 1,
        .variant = 1,
        .group = "CIT",
        .name = "Deklaracja CIT-11R",
        .description = "Deklaracja o wysokości podatku dochodowego od dochodów z dywidend oraz innych przychodów z "
                       "tytułu udziału w zyskach osób prawnych, wydatkowanych na inne cele niż wymienione w "
                       "oświadczeniu CIT-5 lub deklaracji CIT-6AR",
        .basis = "Dz.U. z 2011 r., nr 265, poz. 1575",
        .validFrom = QDate(2007, 1, 1),
        .validTo = QDate(2014, 12, 31),
        .filedElectronically = true,
        .report = "cit11r_01",
        .documentName = "Deklaracja",
        .print = {.duplex = 2}};
}

Layout mainRecord()
{
    Layout form("c_form");
    // A new declaration covers the whole previous year: one opened in 2013 runs from 1 January to
    // 31 December 2012. As the period key is taken from the end date, it falls under December 2012
    // unless the user changes the period.
    form.date("info_okresod", Default::firstDayOfPreviousYear()) // 4
        .date("info_okresdo", Default::lastDayOfPreviousYear())  // 5
        .text("info_uskid", 4)                                   // 6
        .text("info_us", 120)
        .integer("info_cel", 1)              // 7
        .text("info_nazwisko1", 120)         // 24
        .text("info_nazwisko2", 120)         // 25
        .text("info_telefon", 20)            // 28
        .date("info_data", Default::today()) // 27
        .choices("info_cel", {{1, "złożenie deklaracji"}, {2, "korekta deklaracji"}});
    // Both sets share the prefix `dane_`, giving names such as `dane_nip` and `dane_krajid`. The
    // rules, the page, the own document, the Ministry document and the ORD-ZU copy spell these
    // names or the prefix out again, so a change here has to be made in all of them.
    form.fields("dane_", taxpayer()).fields("dane_", addressInPoland()); // 1 and 8 to 19
    // The names carry the box numbers, which is how p(20) and readBoxes(20, 23) find the fields.
    // The rate in `p22` is an integer and holds whole per cents only.
    form.currency("p20").date("p21").integer("p22").currency("p23");
    return form;
}

std::vector<Rule> rules()
{
    // Box 22 holds a percentage, hence the division by 100; the result is rounded to whole zloty.
    // An income of 1234.00 at 19 gives 234.46 and so a tax of 234. The names of the office and the
    // country are derived from their codes and are not typed in.
    return {f("info_us") = taxOfficeName(f("info_uskid")), f("dane_kraj") = countryName(f("dane_krajid")),
        p(23) = rounded(p(20) * p(22) / 100), purposeFollowsOrdZu()};
}

OwnXml ownXml()
{
    // The office, the two persons and the telephone are marked as identification, as is the whole
    // DANE group below; the period, the purpose, the date and the amounts are not. Decide on the
    // mark for each entry added here.
    const std::vector<XmlEntry> info{value("OKRESOD", "info_okresod"), value("OKRESDO", "info_okresdo"),
        named("US", "info_us", "info_uskid").identification(), value("CEL", "info_cel"),
        value("NAZWISKO1", "info_nazwisko1").identification(), value("NAZWISKO2", "info_nazwisko2").identification(),
        value("TELEFON", "info_telefon").identification(), value("DATA", "info_data")};
    const auto taxpayer =
        joined({{value("NIP", "dane_nip"), value("NAZWA", "dane_nazwa"), value("REGON", "dane_regon")},
            addressWithCountry("dane_")});
    return OwnXml({group("INFO", info), group("DANE", taxpayer).identification(), group("POLA", boxes({20, 23}))});
}

// The text names box 23, the tax due, and goes unchanged into `Pouczenie` of both generations, so
// it has to follow if that box is ever renumbered.
const QString instruction = QStringLiteral(
    "W przypadku niewpłacenia w obowiązującym terminie kwoty z poz.23 lub wpłacenia jej w niepełnej wysokości "
    "niniejsza deklaracja stanowi podstawę do wystawienia tytułu wykonawczego zgodnie z przepisami ustawy z dnia 17 "
    "czerwca 1966 r. o postępowaniu egzekucyjnym w administracji (Dz.U. z 2005 r. Nr 229, poz.1954, ze zm.).");

QString nameSpace()
{
    // The writer puts its root in this namespace and the generation in ministryXml() is declared
    // with it, so the two agree by sharing this function. The schema location there repeats the
    // path with "schemat.xsd" added and must be changed along with it.
    return forms::ministry::templates("wzor/2012/01/17/750/");
}

/// The template writes the amounts as plain numbers.
ministry::Node deklaracja(Schema schema)
{
    using namespace forms::ministry;
    using declaration::ministry::element;
    // One code serves both generations; header() receives the schema beside it.
    const FormCode code{"CIT-11R", "CIT11R (1)", "1", "2-0E", {{"kodPodatku", "CIT"}, {"rodzajZobowiazania", "Z"}}};
    const Boxes b(formCursor);
    // Meant for the two money boxes, 20 and 23. The date in box 21 and the rate in box 22 are
    // written the same way in both schemas and therefore bypass it.
    const auto amount = [&](int number) {
        return schema == Schema::Template ? b.always(number).as(Format::Number) : b.always(number);
    };
    // The order of the children is the order of the elements in the document. `Zalaczniki` is left
    // out when no ORD-ZU is attached, which is why readDeklaracja() reads the attachments only if
    // that element is present.
    const Node root = element("Deklaracja",
        {header(schema, code,
             {element("CelZlozenia", f("info_cel")).attribute("poz", "P_7"), period(formCursor),
                 element("KodUrzedu", f("info_uskid"))}),
            seatedLegalPerson(schema, "Podmiot1", "Podatnik", formCursor, "dane_"),
            element("PozycjeSzczegolowe", {amount(20), b.always(21, 22), amount(23)}),
            element("Pouczenie", Expr(instruction)), element("Oswiadczenie", Expr(statementOfFalseData())),
            element("Zalaczniki", {ordzu(schema)}).when(count("ORD-ZU") > 0)});
    // Without the namespace the document belongs to the plain generation, so the root is returned
    // as it is. The `etd` prefix is declared on the template's root and is the same one that
    // ministryXml() lists for reading.
    return schema == Schema::Template ? root.in(nameSpace()).attribute("xmlns:etd", types()) : root;
}

std::vector<ministry::Read> readDeklaracja(Schema schema)
{
    using namespace forms::ministry;
    // The document carries the code of the office but not its name. The code is read first and the
    // name is then looked up from the field just filled; in the reverse order the lookup would use
    // the code held before.
    std::vector<Read> steps{Read::field("Naglowek/KodUrzedu", "info_uskid").identification(),
        Read::set("info_us", taxOfficeName(f("info_uskid"))).identification()};
    // `Podmiot1` and the prefix `dane_` must match what deklaracja() passes to
    // seatedLegalPerson(), or the taxpayer would not be found again or would land in other fields.
    append(steps, readSeatedLegalPerson(schema, "Podmiot1", formCursor, "dane_"));
    append(steps,
        {Read::field("Naglowek/CelZlozenia", "info_cel"), Read::field("Naglowek/OkresOd", "info_okresod"),
            Read::field("Naglowek/OkresDo", "info_okresdo")});
    // Boxes 20 to 23 are all read back, the computed tax included. The instruction and the
    // statement are fixed texts and have no step here.
    append(steps, readBoxes(20, 23));
    steps.push_back(Read::present("Zalaczniki", {readOrdzu(schema)}));
    return steps;
}

// The start of the period decides which document is written: 31 December 2009 still gives the one
// without namespace, 1 January 2010 the one of template 750. The second generation has no
// condition and stands for the periods the first does not claim. Both have a reader, so documents
// of either kind can be read whatever their period.
MinistryXml ministryXml()
{
    // An empty start counts as earlier than any.
    return MinistryXml()
        .generation({.name = "bez przestrzeni nazw",
            .rootElement = "Deklaracja",
            .schemaLocation = forms::ministry::eFilingPortal("documents/766655/1198615/CIT-11R(1)_v1-0.xsd"),
            .writtenWhen = f("info_okresod") < QDate(2010, 1, 1),
            .writer = deklaracja(Schema::Plain),
            .reader = readDeklaracja(Schema::Plain)})
        .generation({.name = "wzór 750",
            .nameSpace = nameSpace(),
            .rootElement = "Deklaracja",
            .prefixes = {{"etd", forms::ministry::types()}},
            .schemaLocation = forms::ministry::templates("wzor/2012/01/17/750/schemat.xsd"),
            .writer = deklaracja(Schema::Template),
            .reader = readDeklaracja(Schema::Template)});
}

const QString dayMonthYear = QStringLiteral("(dzień-miesiąc-rok)");

// For boxes whose change nothing else on the form follows. Boxes 20 and 22 must stay out of it
// because the tax in box 23 is computed from them, and box 6 because the office's name is.
Box stored(Box box)
{
    return box.silent();
}

Page declarationPage()
{
    // Leaves the box passing its change on, which the NIP, the name and the REGON need because
    // ORD-ZU copies them. The names of the persons and the telephone are wrapped in stored() where
    // they are used.
    const auto text = [](const QString& field, int number, const QString& caption, int width, const QString& title) {
        return numbered(f(field), number, caption).maxLength(width).help(title);
    };
    // Only the seat's country passes its change on, which names it.
    const std::vector<Item> seat = eachBox(addressBoxes(formCursor, "dane_", 10, AddressEntry::Typed), [](Box& box) {
        // The title is cut at its first bracket before the ending is added, so one reading "Kraj",
        // with or without a bracketed remark, becomes "Kraj podatnika".
        box.help(box.help().title.section(u'(', 0, 0).trimmed() + " podatnika");
        if (box.kind() != Box::Kind::Dictionary)
            box.silent();
    });
    // Box 23 is marked computed because rules() assigns it; the date in box 21 enters no
    // calculation and is only stored. The options of box 7 stand in the order of the values 1 and
    // 2 of `info_cel`, and leaving that box runs the question about ORD-ZU.
    return {"pagForm",
        {tab("A",
             {Label{" Deklaracja CIT-11R", {}, {}},
                 section(" A. Miejsce i cel składania deklaracji",
                     {stored(dateBox(f("info_okresod"), 4, "Za okres od").help("Za okres od", dayMonthYear)),
                         stored(dateBox(f("info_okresdo"), 5, "do").help("Za okres do", dayMonthYear)),
                         dictionaryBox(f("info_uskid"), 6, "Urząd", "usk")
                             .help("Urząd skarbowy, do którego adresowana jest deklaracja",
                                 "Ilekroć jest mowa o urzędzie skarbowym - oznacza to urząd skarbowy, którym kieruje "
                                 "właściwy według siedziby Morskiej Agencji naczelnik urzędu skarbowego"),
                         optionBox(f("info_cel"), 7, "Cel formularza", {"złożenie deklaracji", "korekta deklaracji"})
                             .help("Cel złożenia formularza",
                                 "Zgodnie z art.81 Ordynacji podatkowej podatnik może skorygować złożoną deklarację "
                                 "poprzez złożenie deklaracji korygującej wraz z dołączonym pisemnym uzasadnieniem "
                                 "przyczyn korekty.")
                             .onLeave(purposeAsksForOrdZu())})}),
            tab("B",
                {section(" B.1. Dane identyfikacyjne podatnika ",
                     {text("dane_nip", 1, "NIP", 13, "Identyfikator podatkowy NIP podatnika"),
                         text("dane_nazwa", 8, "Nazwa pełna", 240, "Nazwa pełna podatnika"),
                         text("dane_regon", 9, "REGON", 14, "REGON podatnika")}),
                    section(" B.2. Adres siedziby podatnika", seat)}),
            tab("C, D, E",
                {section(" C. Podstawa opodatkowania",
                     {numbered(p(20), 20, "Dochód wydatkowany na inne cele niż statutowe")
                             .mask(masks::sheetAmount)
                             .help("Kwota dochodu wydatkowana na inne cele niż cele statutowe lub inne cele "
                                   "określone w art.17 ust.1 ustawy"),
                         stored(dateBox(p(21), 21, "Data dokonania wydatku")
                                    .help("Data dokonania wydatku wykazanego w poz.20", dayMonthYear))}),
                    section(" D. Obliczenie należnego podatku",
                        {numbered(p(22), 22, "Stawka podatku")
                                .mask(masks::attachments)
                                .help("Stawka podatku (art.22 ustawy)"),
                            Label{"%", {}, {}},
                            numbered(p(23), 23, "Podatek należny")
                                .mask(masks::sheetAmount)
                                .computed()
                                .help("Podatek należny", "(podaje się po zaokrągleniu do pełnych złotych)")}),
                    section(" E. Oświadczenie osób odpowiedzialnych za podanie danych oraz obliczenie podatku",
                        {stored(text("info_nazwisko1", 24, "Osoba od danych", 81,
                             "Imię i nazwisko osoby odpowiedzialnej za podanie wymaganych danych")),
                            stored(text("info_nazwisko2", 25, "Osoba od podatku", 30,
                                "Imię i nazwisko osoby odpowiedzialnej za obliczenie podatku")),
                            stored(
                                dateBox(f("info_data"), 27, "Data").help("Data wypełnienia deklaracji", dayMonthYear)),
                            stored(text("info_telefon", 28, "Telefon", 20, "Telefon osoby wymienionej w poz.25"))})})}};
}

} // namespace

Form version1()
{
    // The record comes first because everything added below refers to its fields by name: the
    // copies, the rules, the page, both documents and the period key.
    Form form(info(), mainRecord());
    // The attachment takes over the three fields that identify the taxpayer. Each must exist in
    // the main record, and its box on the page must not be silent, or a later change would not
    // reach the copy.
    form.attach(ordZu("ordzu_02_1", {.secondKind = 1}).copy({"dane_nip", "dane_nazwa", "dane_regon"}));
    form.rules(rules());
    form.page(declarationPage());
    form.ownXml(ownXml()).companyMapping(XmlMapping(companyTaxpayer()));
    form.ministryXml(ministryXml());
    // Stored under the year and month in which the period ends.
    form.periodKey(monthOf("info_okresdo"));
    return form;
}

} // namespace tarvo::forms::cit11r
