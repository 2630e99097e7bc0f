// `Deklaracja` of the CIT-8 return as both generations write it: the header, the taxpayer, the boxes of sections D
// to K, the instruction and declaration texts and the attachments, with placeholders for kinds the generation lacks.
#include "forms/cit8/ministry/deklaracja.h"
#include "forms/attachments/ministry/attachments.h"

namespace tarvo::forms::cit8 {

using namespace declaration;
using namespace forms::ministry;
using declaration::ministry::element;

namespace {

// Both written generations put this same code in their header. The two older template generations
// are only read and carry their own schema versions in ministry.cpp.
const FormCode code{"CIT-8", "CIT-8 (21)", "21", "3-2E", {{"kodPodatku", "CIT"}, {"rodzajZobowiazania", "Z"}}};

// Used by the template generation only, which splits the instruction into two elements. The plain
// generation has its own joined copy in pouczenie, so a change of wording here does not reach it.
const QString pouczenie1 = QStringLiteral(
    "Niniejsze zeznanie stanowi podstawę do wystawienia tytułu wykonawczego zgodnie z przepisami ustawy z dnia 17 "
    "czerwca 1966 r. o postępowaniu egzekucyjnym w administracji (Dz.U. z 2005 r. Nr 229, poz.1954, ze zm.), na "
    "odsetki od wykazanych i nieuiszczonych w obowiązujących terminach lub uiszczonych w niepełnej wysokości kwot z "
    "poz.59-81 i poz.83-90.");
const QString pouczenie2 = QStringLiteral(
    "W przypadku niewpłacenia w obowiązujących terminach kwot z poz.95, 98, 99 i 100 lub wpłacenia ich w niepełnej "
    "wysokości niniejsze zeznanie stanowi podstawę do wystawienia tytułu wykonawczego, zgodnie z przepisami ustawy z "
    "dnia 17 czerwca 1966 r. o postępowaniu egzekucyjnym w administracji (Dz.U. z 2005 r. Nr 229, poz.1954, ze "
    "zm.).");
// The older generation's one text spells box 95 with a blank after "poz.".
const QString pouczenie = QStringLiteral(
    "Niniejsze zeznanie stanowi podstawę do wystawienia tytułu wykonawczego zgodnie z przepisami ustawy z dnia 17 "
    "czerwca 1966 r. o postępowaniu egzekucyjnym w administracji (Dz.U. z 2005 r. Nr 229, poz.1954, ze zm.), na "
    "odsetki od wykazanych i nieuiszczonych w obowiązujących terminach lub uiszczonych w niepełnej wysokości kwot z "
    "poz.59-81 i poz.83-90. W przypadku niewpłacenia w obowiązujących terminach kwot z poz. 95, 98, 99 i 100 lub "
    "wpłacenia ich w niepełnej wysokości niniejsze zeznanie stanowi podstawę do wystawienia tytułu wykonawczego, "
    "zgodnie z przepisami ustawy z dnia 17 czerwca 1966 r. o postępowaniu egzekucyjnym w administracji (Dz.U. z "
    "2005 r. Nr 229, poz.1954, ze zm.).");

/// Sections D to K; the template writes the advances, the tax and what follows it as plain numbers.
Node boxes(Schema schema)
{
    const Boxes b(formCursor);
    // Applies only where as(number) is called below: boxes 51, 56 and 58 and the whole group from
    // 59 on. The earlier amounts look the same in both generations.
    const Format number = schema == Schema::Template ? Format::Number : Format::Amount;
    // Writes the constant 1 and not the count, and leaves the element out when the condition
    // fails.
    const auto flag = [](int box, const Expr& attached) {
        return element(QStringLiteral("P_%1").arg(box), Expr(1)).when(attached);
    };
    // P_25 and P_26 carry the count itself: three CIT-D sheets give 3, and none drops the element.
    // Box 57 stays outside as(number) because the record holds it as text of four characters.
    return element("PozycjeSzczegolowe",
        {element("P_20", f("dane_zwolnienie")), element("P_21", f("dane_dokumentacja")), flag(22, f("info_citst") != 0),
            flag(23, f("info_sser") == 1), flag(24, f("info_cit8o") == 1),
            element("P_25", f("info_citd")).when(f("info_citd") != 0),
            element("P_26", f("info_spr2")).when(f("info_spr2") != 0), b.ifSet(27, 29), b.always(30), b.ifSet(31, 33),
            b.always(34), b.either(35, 36), b.ifSet(37, 37), b.always(38, 39), b.ifSet(40, 43), b.always(44),
            b.ifSet(45, 49), b.always(50), b.always(51).as(number), b.ifSet(52, 52), b.always(53), b.always(54),
            b.ifSet(55, 55), b.always(56).as(number), b.groupIfAny(57, 58, {b.always(57), b.always(58).as(number)}),
            Node::group({b.groupIfAny(59, 82, {b.ifSet(59, 81), b.always(82)}),
                            b.groupIfAny(83, 91, {b.ifSet(83, 90), b.always(91)}), b.either(92, 93), b.ifSet(94, 94),
                            b.either(95, 96), b.groupIfAny(97, 98, {b.always(97), b.always(98)}), b.ifSet(99, 100)})
                .as(number)});
}

/// The kinds that open `Zalaczniki`: every one but CIT-ST/A, which stands only inside CIT-ST.
Expr anyAttachment()
{
    // The sum is an expression over the document's sheets, not a number computed here. A new kind
    // has to join the list, or a return carrying only that kind would be written without
    // Zalaczniki.
    Expr sheets = count("CIT-8/O");
    for (const char* kind : {"CIT-D", "SSE-R", "SSE-R4", "SSE/A", "SSE-R/A", "CIT-ST", "SPR/MT", "ORD-ZU"})
        sheets = sheets + count(QLatin1String(kind));
    return sheets > 0;
}

// Each generation knows one version of SSE-R and gets a placeholder for the other: SSE-R_2 in the
// template, SSE-R_4 in the plain one. SPR/MT has a real element only in the template.
Node attachments(Schema schema)
{
    // These two open the list in both generations; the order after them differs, with SPR/MT
    // standing before ORD-ZU in the template.
    std::vector<Node> elements{cit8o(schema), citd(schema)};
    if (schema == Schema::Template)
        append(elements,
            {sser(schema), citst(schema, citstNamespace2014()), sprmt(), ordzu(schema),
                placeholder("Zalacznik_SSE-R_2").when(count("SSE-R") > 0)});
    else
        append(elements,
            {sser(schema), citst(schema, {}), ordzu(schema), placeholder("Zalacznik_SSE-R_4").when(count("SSE-R4") > 0),
                placeholder("Zalacznik_SPR_MT").when(count("SPR/MT") > 0)});
    return element("Zalaczniki", std::move(elements)).when(anyAttachment());
}

} // namespace

// The path is given with its closing slash, as in "2014/01/02/1446/". ministry.cpp passes the same
// path for the generation, so both have to change together for the written root to match its
// namespace.
QString templateNamespace(const QString& path)
{
    return templates(QStringLiteral("wzor/") + path);
}

Node deklaracja(Schema schema)
{
    std::vector<Node> children{header(schema, code,
                                   {element("CelZlozenia", f("info_cel")).attribute("poz", "P_7"), period(formCursor),
                                       element("KodUrzedu", f("info_uskid"))}),
        seatedLegalPerson(schema, "Podmiot1", "Podatnik", formCursor, "dane_"), boxes(schema)};
    // The number of instruction elements depends on the generation, so they are appended between
    // the boxes and the statement, which are common to both.
    if (schema == Schema::Template)
        append(children, {element("Pouczenie1", Expr(pouczenie1)), element("Pouczenie2", Expr(pouczenie2))});
    else
        children.push_back(element("Pouczenie", Expr(pouczenie)));
    append(children, {element("Oswiadczenie", Expr(statementOfFalseData())), attachments(schema)});
    const Node root = element("Deklaracja", std::move(children));
    // Only the template root gets a namespace and declares the etd prefix; the plain root is
    // returned as built. The children were moved into the root above and must not be used after
    // that.
    return schema == Schema::Template ? root.in(templateNamespace("2014/01/02/1446/")).attribute("xmlns:etd", types())
                                      : root;
}

} // namespace tarvo::forms::cit8
