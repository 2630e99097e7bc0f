// `Deklaracja` of the CIT-8A return as both generations write it: the header, the group, the boxes of sections C to
// K, the instruction and declaration texts and the attachments, with a placeholder for SPR/MT where the generation
// lacks it.
#include "forms/cit8a/ministry/deklaracja.h"

#include "forms/attachments/ministry/attachments.h"

namespace tarvo::forms::cit8a {

using namespace declaration;
using namespace forms::ministry;
using declaration::ministry::element;

namespace {

// deklaracja() hands this one code to the header of both written generations. The text "CIT-8A
// (8)" stands again in ministryXml() as the system code of the two generations that are only read,
// so a change concerns both places.
const FormCode code{"CIT-8A", "CIT-8A (8)", "8", "2-2E", {{"kodPodatku", "CIT"}, {"rodzajZobowiazania", "Z"}}};

// The box numbers in this text are literals that agree with the tax and advance groups of boxes():
// 52 to 74, 76 to 83, 88 and 90. Renumbering the boxes there does not reach them.
const QString pouczenie = QStringLiteral(
    "Niniejsze zeznanie stanowi podstawę do wystawienia tytułu wykonawczego zgodnie z przepisami ustawy z dnia 17 "
    "czerwca 1966 r. o postępowaniu egzekucyjnym w administracji (Dz.U. z 2005 r. Nr 229, poz.1954, ze zm.) na "
    "odsetki od wykazanych i "
    "nieuiszczonych w obowiązujących terminach lub uiszczonych w niepełnej wysokości kwot z poz.52 - 74 i poz.76 - "
    "83. W przypadku niewpłacenia w obowiązujących terminach kwot z poz.88 i 90 lub wpłacenia ich w "
    "niepełnej wysokości niniejsze zeznanie stanowi podstawę do wystawienia tytułu wykonawczego zgodnie z "
    "przepisami ustawy z dnia 17 czerwca 1966 r. o postępowaniu egzekucyjnym w administracji (Dz.U. z 2005 r. Nr "
    "229, poz.1954, ze zm.).");
const QString oswiadczenie = QStringLiteral(
    "Oświadczam, że są mi znane przepisy Kodeksu karnego skarbowego o odpowiedzialności za podanie danych "
    "niezgodnych z rzeczywistością i przez to narażenie na uszczuplenie podatku.");

} // namespace

// readGroupSubject() follows the same element names and nesting, so a change on one side has to be
// made on the other.
Node groupSubject(Schema schema)
{
    return element("Podmiot1",
        {legalPerson(schema, formCursor, "dane_", false),
            typedElement(schema, "AdresSiedziby", {address(schema, formCursor, "dane_")})
                .attribute("rodzajAdresu", "RAD")})
        .attribute("rola", "Grupa Kapitałowa");
}

// Box numbers are offsets from the first one, and readRepresentative() counts with the same
// offsets. With 91 the NIP is P_91, the name P_92, the country's code P_93A, and the address lines
// run from P_94 to P_102.
Node representative(int first)
{
    const auto text = [&](int offset, const char* field) {
        return element(QStringLiteral("P_%1").arg(first + offset), f(QStringLiteral("spol_") + QLatin1String(field)));
    };
    // The lambda above writes its element even for an empty field; this one leaves the element out
    // then.
    const auto ifSet = [&](int offset, const char* field) {
        return text(offset, field).when(isSet(f(QStringLiteral("spol_") + QLatin1String(field))));
    };
    // A group adds no element of its own, so the boxes lie directly in `PozycjeSzczegolowe`, where
    // the reader looks for them.
    return Node::group({element(QStringLiteral("P_%1").arg(first), nipDigits(f("spol_nip"))), text(1, "nazwa"),
        element(QStringLiteral("P_%1A").arg(first + 2), f("spol_krajid")), ifSet(3, "wojewodztwo"), ifSet(4, "powiat"),
        ifSet(5, "gmina"), ifSet(6, "ulica"), ifSet(7, "nrdomu"), ifSet(8, "nrlokalu"), text(9, "miejscowosc"),
        ifSet(10, "kod"), ifSet(11, "poczta")});
}

namespace {

/// Sections C to K; the template writes the capital, the revenues, the base, the tax and the advances as plain
/// numbers.
Node boxes(Schema schema)
{
    const Boxes b(formCursor);
    const bool plain = schema == Schema::Plain;
    const Format number = plain ? Format::Amount : Format::Number;
    // P_19 says 1 for however many CIT-ST sheets there are, while P_20 and P_21 give the counts; a
    // count of 0 leaves its element out. The title in box 33 depends on the amount in 34, so a
    // title beside a zero amount is not written, whereas the title in 48 goes out with 49 as soon
    // as either is set. Box 25 is optional only in the plain generation. The rate in box 45 keeps
    // one format in both.
    return element("PozycjeSzczegolowe",
        {element("P_19", Expr(1)).when(f("info_citst") != 0), element("P_20", f("info_citd")).when(f("info_citd") != 0),
            element("P_21", f("info_spr2")).when(f("info_spr2") != 0), element("P_22", f("dane_dokumentacja")),
            b.always(23, 24).as(number), plain ? b.ifSet(25, 26) : Node::group({b.always(25), b.ifSet(26, 26)}),
            b.either(27, 28), b.ifSet(29, 32), b.always(33).when(b.p(34) != 0), b.ifSet(34, 35), b.always(36),
            b.ifSet(37, 37), b.groupIfAny(38, 40, {b.always(38), b.ifSet(39, 40)}), b.ifSet(41, 42),
            b.always(43).as(number), b.ifSet(44, 44), b.always(45).as(Format::Number), b.always(46), b.ifSet(47, 47),
            b.groupIfAny(48, 49, {b.always(48, 49)}), b.ifSet(50, 50), b.always(51).as(number),
            Node::group({b.groupIfAny(52, 75, {b.ifSet(52, 74), b.always(75)}),
                            b.groupIfAny(76, 84, {b.ifSet(76, 83), b.always(84)}), b.either(85, 86), b.ifSet(87, 87),
                            b.either(88, 89), b.ifSet(90, 90)})
                .as(number),
            representative(91)});
}

} // namespace

Node groupAttachments(Schema schema)
{
    // CIT-ST/A is not counted, since its sheets are written inside the CIT-ST element.
    const Expr any = count("CIT-D") + count("CIT-ST") + count("SPR/MT") + count("ORD-ZU") > 0;
    std::vector<Node> elements{citd(schema)};
    // The order differs too: the template has SPR/MT before ORD-ZU, while the plain generation
    // ends with the placeholder, and only when such a sheet is attached.
    if (schema == Schema::Template)
        append(elements, {citst(schema, citstNamespace2014()), sprmt(), ordzu(schema)});
    else
        append(elements, {citst(schema, {}), ordzu(schema), placeholder("Zalacznik_SPR_MT").when(count("SPR/MT") > 0)});
    return element("Zalaczniki", std::move(elements)).when(any);
}

Node deklaracja(Schema schema)
{
    const Node root = element("Deklaracja",
        {header(schema, code,
             {element("CelZlozenia", f("info_cel")).attribute("poz", "P_7"), period(formCursor),
                 element("KodUrzedu", f("info_uskid"))}),
            groupSubject(schema), boxes(schema), element("Pouczenie", Expr(pouczenie)),
            element("Oswiadczenie", Expr(oswiadczenie)), groupAttachments(schema)});
    // This path has to equal the `of2014` that ministryXml() gives. The reader is chosen by the
    // root's namespace, so if the two drifted apart, a return written here would not be recognised
    // when read back. The plain root stays without a namespace, as its generation declares none.
    return schema == Schema::Template ? root.in(templates("wzor/2014/01/02/1447/")).attribute("xmlns:etd", types())
                                      : root;
}

std::vector<Read> readGroupSubject(Schema schema)
{
    const QString person = QStringLiteral("Podmiot1/") + typed(schema, "OsobaNiefizyczna/");
    // The office's code comes before its name, because the name is looked up from the code and not
    // taken from the document.
    return {Read::field("Naglowek/KodUrzedu", "info_uskid").identification(),
        Read::set("info_us", taxOfficeName(f("info_uskid"))).identification(),
        Read::field(person + typed(schema, "NIP"), "dane_nip").identification(),
        Read::field(person + typed(schema, "PelnaNazwa"), "dane_nazwa").identification(),
        Read::present(
            QStringLiteral("Podmiot1/") + typed(schema, "AdresSiedziby"), readAddress(schema, formCursor, "dane_"))
            .identification()};
}

std::vector<Read> readRepresentative(int first)
{
    const auto company = [&](const QString& box, const char* field) {
        return Read::field("PozycjeSzczegolowe/P_" + box, QStringLiteral("spol_") + QLatin1String(field));
    };
    std::vector<Read> steps{company(QString::number(first), "nip"), company(QString::number(first + 1), "nazwa"),
        company(QString::number(first + 2) + u'A', "krajid"), Read::set("spol_kraj", countryName(f("spol_krajid")))};
    // The order is that of the offsets 3 to 11 in representative(). For a first box of 91, n = 6
    // gives P_100, the town, which is written there with offset 9.
    const char* lines[] = {
        "wojewodztwo", "powiat", "gmina", "ulica", "nrdomu", "nrlokalu", "miejscowosc", "kod", "poczta"};
    // The bound repeats the length of the list above, so a line added there needs it raised.
    for (int n = 0; n < 9; ++n)
        steps.push_back(company(QString::number(first + 3 + n), lines[n]));
    return steps;
}

Read readGroupAttachments(Schema schema, const QString& citst)
{
    std::vector<Read> attachments{readCitd(schema)};
    append(attachments, readCitst(schema, citst));
    // The plain generation holds only a placeholder for SPR/MT, so there is no sheet content to
    // read from it.
    if (schema == Schema::Template)
        attachments.push_back(readSprmt());
    attachments.push_back(readOrdzu(schema));
    // The writer leaves `Zalaczniki` out when no sheet is attached, so its absence is a normal
    // case.
    return Read::present("Zalaczniki", std::move(attachments));
}

std::vector<Read> readDeklaracja(Schema schema, const QString& citst)
{
    std::vector<Read> steps = readGroupSubject(schema);
    append(steps,
        {Read::field("Naglowek/CelZlozenia", "info_cel"), Read::field("Naglowek/OkresOd", "info_okresod"),
            Read::field("Naglowek/OkresDo", "info_okresdo"),
            Read::field("PozycjeSzczegolowe/P_22", "dane_dokumentacja")});
    // The numbers of sheets in boxes 19 to 21 follow from the sheets read.
    append(steps, readBoxes(23, 90));
    // The first box must be the one that boxes() passes to representative().
    append(steps, readRepresentative(91));
    steps.push_back(readGroupAttachments(schema, citst));
    return steps;
}

} // namespace tarvo::forms::cit8a
