// The toy form's Ministry documents: an older generation without namespace, and a newer one with namespaces.
#include "toy_form.h"

namespace tarvo::declaration::test {
namespace {

using namespace ministry;

// Set up at program start and shared by both generations. toyForm builds the documents on its
// first call, so that call must not come from the start-up of another source file, which might run
// before this.
const Cursor items("c_items");

/// The NIP without its hyphens.
Expr digitsOf(const Expr& nip)
{
    // remove() changes the text in place, hence the copy: "123-456-32-18" becomes "1234563218" in
    // the document, while the field keeps its hyphens.
    return Expr::apply([](std::span<const Value> v) { return Value(QString(v[0].text()).remove(u'-')); }, {nip});
}

Node header(bool newer)
{
    // The kodSystemowy value "TOY (1)" is also the code under which the tests expect to find the
    // form's main schemas, so the two have to change together.
    Node code = element("KodFormularza", "TOY").attribute("kodSystemowy", "TOY (1)");
    if (newer)
        code = code.attribute("wersjaSchemy", "1-0E");
    return element("Naglowek",
        {code, element("CelZlozenia", f("info_cel")).attribute("poz", "P_7"), element("OkresDo", f("info_okresdo")),
            element("KodUrzedu", f("info_uskid"))});
}

Node boxes(bool newer)
{
    // The newer generation writes the advances as whole numbers, save box 8.
    const Node advances = newer ? groupIfAny(8, 9, {ifSet(8, 8).as(Format::Amount), always(9)}).as(Format::Integer)
                                : groupIfAny(8, 9, {ifSet(8, 8), always(9)});
    // either(10, 11) fits the rule in makeForm by which p10 and p11 clear each other.
    return element("PozycjeSzczegolowe",
        {ifSet(1, 2), always(3), either(10, 11), always(6), newer ? always(5).as(Format::Number) : always(5),
            advances});
}

Generation older()
{
    const Node sheet = element("Zalacznik_ITEM",
        {element("Kwota", items["kwota"]), element("KodKraju", items["kraj1_id"]).when(isSet(items["kraj1_id"]))});
    // Used for periods that end before 2011, and for an empty date too. Zalaczniki depends on ITEM
    // and EXTRA sheets alone, so an ORD sheet does not bring it in. An EXTRA sheet gives just a
    // fixed sentence. In the reader the order matters: the office and country names are looked up
    // from codes that the entries before them have just read.
    return {.name = "0",
        .rootElement = "Deklaracja",
        .writtenWhen = f("info_okresdo") < QDate(2011, 1, 1),
        .writer = element("Deklaracja",
            {header(false), element("Podmiot1", {element("NIP", digitsOf(f("dane_nip")))}), boxes(false),
                element("Zalaczniki",
                    {Node::sheets("ITEM", Sheets::Each, {sheet}),
                        element("Zalacznik_EXTRA", "Nie obowiązuje w tym okresie.").when(count("EXTRA") > 0)})
                    .when(count("ITEM") + count("EXTRA") > 0)}),
        .reader = {Read::field("Naglowek/KodUrzedu", "info_uskid").identification(),
            Read::set("info_us", lookup("usk", f("info_uskid"))).identification(),
            Read::field("Naglowek/CelZlozenia", "info_cel"), Read::field("Naglowek/OkresDo", "info_okresdo"),
            Read::field("Podmiot1/NIP", "dane_nip").identification(), Read::field("PozycjeSzczegolowe/P_1", "p1"),
            Read::field("PozycjeSzczegolowe/P_5", "p5"),
            Read::sheets("ITEM", "Zalaczniki/Zalacznik_ITEM", Sheets::Each,
                {Read::field("Kwota", "kwota"), Read::field("KodKraju", "kraj1_id"),
                    Read::set("kraj1_nazwa", lookup("kra", items["kraj1_id"]))})}};
}

Generation newer()
{
    const QString root = "urn:tarvo:test:toy:1";
    // The prefix etd is bound to this namespace twice, in prefixes and in the xmlns:etd attribute
    // of the root element; both must name the same address.
    const QString types = "urn:tarvo:test:typy";
    const QString sheet = "urn:tarvo:test:toy:zal";
    // Countries from the ITEM sheets go into one Zalacznik_ITEM, so the limits between sheets are
    // lost: two sheets with both slots filled give four Kraj elements. Slots without a code are
    // skipped. The kwota field is not written, so it cannot be restored from this generation.
    const Node countries = element("Zalacznik_ITEM",
        {Node::flattened("ITEM", {1, 2}, isSet(items["kraj{}_id"]),
            {element("Kraj", {element("Kod", items["kraj{}_id"]), element("Nazwa", items["kraj{}_nazwa"])})})})
                               .in(sheet);
    // Has no writtenWhen of its own, so it serves the periods the older generation turns down. The
    // reader sets the office code to a fixed 1471 when Podmiot1 is present, since it does not read
    // KodUrzedu. Kraj elements are packed back two to a sheet, so three of them need two sheets.
    return {.name = "1",
        .nameSpace = root,
        .rootElement = "Deklaracja",
        .prefixes = {{"etd", types}},
        .writer = element("Deklaracja",
            {header(true), element("Podmiot1", {element("etd:NIP", digitsOf(f("dane_nip"))).in(types)}), boxes(true),
                element("Zalaczniki",
                    {countries,
                        element("Zalacznik_EXTRA", {element("Uwagi", "brak")})
                            .inNoNamespace()
                            .when(count("EXTRA") > 0)})
                    .when(count("ITEM") + count("EXTRA") > 0)})
                      .in(root)
                      .attribute("xmlns:etd", types),
        .reader = {Read::present("Podmiot1", {Read::set("info_uskid", "1471"), Read::field("etd:NIP", "dane_nip")})
                       .identification(),
            Read::field("PozycjeSzczegolowe/P_5", "p5"),
            Read::present("Zalaczniki",
                {Read::packed("ITEM", "Zalacznik_ITEM/Kraj", {1, 2},
                     {Read::field("Kod", "kraj{}_id"), Read::field("Nazwa", "kraj{}_nazwa")})
                        .in(sheet),
                    // An element without countries still gives a sheet, which says so.
                    Read::sheets("ITEM", "Zalacznik_ITEM[not(Kraj)]", Sheets::Each,
                        {Read::absent("Kraj", {Read::set("kraj1_nazwa", "brak")})})
                        .in(sheet)})}};
}

} // namespace

ministry::MinistryXml toyMinistryXml()
{
    // The order counts: the older generation with its date condition comes before the one without
    // a condition, and the schema tests take the first entry as the older.
    return ministry::MinistryXml().generation(older()).generation(newer());
}

} // namespace tarvo::declaration::test
