// `Deklaracja` of the CIT-8B return: the header, the group, the boxes of sections C to K, the instruction and
// declaration texts and the attachments as CIT-8A writes them, in four generations chosen by the period for writing
// and by the root's namespace for reading.
#include "forms/cit8b/ministry/ministry.h"

#include "forms/attachments/ministry/attachments.h"
#include "forms/cit8a/ministry/deklaracja.h"
#include "forms/cit8a/ministry/ministry.h"

namespace tarvo::forms::cit8b {

using namespace declaration;
using namespace forms::ministry;
using declaration::ministry::element;
using declaration::ministry::MinistryXml;

namespace {

// The system code "CIT-8B (7)" stands here for the header and again in `ministryXml`, so both
// places have to change together.
const FormCode code{"CIT-8B", "CIT-8B (7)", "7", "2-2E", {{"kodPodatku", "CIT"}, {"rodzajZobowiazania", "Z"}}};

// The box numbers quoted here are those of the advances and payments that `boxes` writes: 62 to 84
// and 86 to 93 without their totals 85 and 94, then 98 and 100. Renumbering the boxes means
// rewording this text as well.
const QString pouczenie = QStringLiteral(
    "Niniejsze zeznanie stanowi podstawę do wystawienia tytułu wykonawczego zgodnie z przepisami ustawy z dnia 17 "
    "czerwca 1966 r. o postępowaniu egzekucyjnym w administracji (Dz.U. z 2005 r. Nr 229, poz.1954, ze zm.) na "
    "odsetki od wykazanych i "
    "nieuiszczonych w obowiązujących terminach lub uiszczonych w niepełnej wysokości kwot z poz.62 - 84 i poz.86 - "
    "93. W przypadku niewpłacenia w obowiązujących terminach kwot z poz.98 i 100 lub wpłacenia ich w "
    "niepełnej wysokości niniejsze zeznanie stanowi podstawę do wystawienia tytułu wykonawczego, zgodnie z "
    "przepisami ustawy z dnia 17 czerwca 1966 r. o postępowaniu egzekucyjnym w administracji (Dz.U. z 2005 r. Nr "
    "229, poz.1954, ze zm.).");
const QString oswiadczenie = QStringLiteral(
    "Oświadczam, że są mi znane przepisy Kodeksu karnego skarbowego o odpowiedzialności za podanie danych "
    "niezgodnych z rzeczywistością i przez to narażenie na uszczuplenie podatku.");

/// Sections C to K; the template writes the capital, the expenditure, the base, the tax and the advances as plain
/// numbers.
Node boxes(Schema schema)
{
    const Boxes b(formCursor);
    const bool plain = schema == Schema::Plain;
    // Amounts take the amount format only in the plain generation. The choice is applied box by
    // box and, for 62 to 100, to a whole group at once.
    const Format number = plain ? Format::Amount : Format::Number;
    // A year and its amount, or a title and its amount, go together.
    const auto pair = [&](int first) { return b.groupIfAny(first, first + 1, {b.always(first, first + 1)}); };
    // Five pairs of year and amount, 28 and 29 up to 36 and 37. A year without an amount still
    // writes both boxes, and an untouched pair writes neither.
    std::vector<Node> losses;
    for (int year = 28; year <= 36; year += 2)
        losses.push_back(pair(year));
    // The elements follow the order of the box numbers. P_18 is only a flag: three CIT-ST sheets
    // still write 1, while P_19 and P_20 carry their real counts; a count of zero leaves the
    // element out. Outside the plain generation box 24 is written even when it is empty. The rate
    // in box 55 stays a plain number in every generation, although its neighbours 53 and 61 change
    // format. The totals 85 and 94 appear as soon as one box of their section is filled, and go
    // with the section when none is.
    return element("PozycjeSzczegolowe",
        {element("P_18", Expr(1)).when(f("info_citst") != 0), element("P_19", f("info_citd")).when(f("info_citd") != 0),
            element("P_20", f("info_spr2")).when(f("info_spr2") != 0), element("P_21", f("dane_dokumentacja")),
            b.always(22, 23).as(number), plain ? b.ifSet(24, 25) : Node::group({b.always(24), b.ifSet(25, 25)}),
            b.either(26, 27), Node::group(std::move(losses)), b.ifSet(38, 42), pair(43), b.ifSet(45, 45), b.always(46),
            b.ifSet(47, 47), b.groupIfAny(48, 50, {b.always(48), b.ifSet(49, 50)}), b.ifSet(51, 52),
            b.always(53).as(number), b.ifSet(54, 54), b.always(55).as(Format::Number), b.always(56), b.ifSet(57, 57),
            pair(58), b.ifSet(60, 60), b.always(61).as(number),
            Node::group({b.groupIfAny(62, 85, {b.ifSet(62, 84), b.always(85)}),
                            b.groupIfAny(86, 94, {b.ifSet(86, 93), b.always(94)}), b.either(95, 96), b.ifSet(97, 97),
                            b.either(98, 99), b.ifSet(100, 100)})
                .as(number),
            cit8a::representative(101)});
}

// Puts the parts in document order, with the attachments after both fixed texts. The header
// attributes `poz` tie the purpose and the period to boxes 6, 3 and 4 of the form.
Node deklaracja(Schema schema)
{
    const Node root = element("Deklaracja",
        {header(schema, code,
             {element("CelZlozenia", f("info_cel")).attribute("poz", "P_6"),
                 element("OkresOd", f("info_okresod")).attribute("poz", "P_3"),
                 element("OkresDo", f("info_okresdo")).attribute("poz", "P_4"), element("KodUrzedu", f("info_uskid"))}),
            cit8a::groupSubject(schema), boxes(schema), element("Pouczenie", Expr(pouczenie)),
            element("Oswiadczenie", Expr(oswiadczenie)), cit8a::groupAttachments(schema)});
    // Only the template generation gets a namespace and the `etd` prefix; any other schema value
    // leaves the root bare. The path repeats `of2014` in `ministryXml`, and the two must agree for
    // a written document to be recognised by its namespace on reading.
    return schema == Schema::Template ? root.in(templates("wzor/2014/01/02/1448/")).attribute("xmlns:etd", types())
                                      : root;
}

// The counterpart of `deklaracja`: the paths are relative to the root and name the same elements.
// `citst` is only passed on to the reading of the attachments.
std::vector<Read> readDeklaracja(Schema schema, const QString& citst)
{
    std::vector<Read> steps = cit8a::readGroupSubject(schema);
    // P_21 is read by name because it is kept in `dane_dokumentacja` and not in a numbered box
    // field; the numbered range therefore starts at 22.
    append(steps,
        {Read::field("Naglowek/CelZlozenia", "info_cel"), Read::field("Naglowek/OkresOd", "info_okresod"),
            Read::field("Naglowek/OkresDo", "info_okresdo"),
            Read::field("PozycjeSzczegolowe/P_21", "dane_dokumentacja")});
    // The numbers of sheets in boxes 18 to 20 follow from the sheets read.
    append(steps, readBoxes(22, 100));
    // The representing company starts at box 101 here and in `boxes`; a different start on one
    // side would put its data into the wrong fields.
    append(steps, cit8a::readRepresentative(101));
    steps.push_back(cit8a::readGroupAttachments(schema, citst));
    return steps;
}

} // namespace

// Hands the writer and the reader over as functions, so that the code shared with CIT-8A picks the
// generation and calls them with it.
MinistryXml ministryXml()
{
    return cit8a::groupReturnMinistryXml({.systemCode = "CIT-8B (7)",
                                             .plainSchema = "documents/766655/1198615/CIT-8B(7)_v1-0.xsd",
                                             .of2012 = "2012/01/24/766/",
                                             .of2013 = "2013/01/17/1081/",
                                             .of2014 = "2014/01/02/1448/"},
        deklaracja, readDeklaracja);
}

} // namespace tarvo::forms::cit8b
