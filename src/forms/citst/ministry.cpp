// The Ministry document of CIT-ST: `Deklaracja` without namespace for a period begun before 2012 and in the
// namespace of template 2041 from then on, the establishments of every copy as one list that reading packs again,
// eighteen to a copy.
#include "forms/attachments/ministry/attachments.h"
#include "forms/citst/parts.h"

namespace tarvo::forms::citst {

using namespace declaration;
using namespace forms::ministry;
using declaration::ministry::element;
using declaration::ministry::Generation;
using declaration::ministry::MinistryXml;

namespace {

constexpr int establishmentsACopy = 18;

/// An establishment's element below "P_E", the suffix of its slot's field and whether it is written also when empty.
struct Child {
    const char* element;
    const char* field;
    bool always;
};
const std::vector<Child> establishment{{"P_A", "wojewodztwo", true}, {"P_B", "powiat", true}, {"P_C", "gmina", true},
    {"P_D", "gminaid", true}, {"P_E1", "nazwa", true}, {"P_F1", "regon", false}, {"P_F2", "nip", false},
    {"P_G", "ilosc", true}};

const FormCode code{"CIT-ST", "CIT-ST (7)", "7", "2-0E", {{"kodPodatku", "CIT"}, {"rodzajZobowiazania", "Z"}}};

QString nameSpace()
{
    return templates("wzor/2015/02/06/2041/");
}

/// One `P_E` from the slot whose fields begin with the prefix ("zak3_", or "zak{}_" in a list of slots).
Node entry(const Cursor& copy, const QString& prefix)
{
    std::vector<Node> children;
    for (const Child& child : establishment) {
        const FieldExpr field = copy[prefix + QLatin1String(child.field)];
        const Node node = QLatin1String(child.field) == u"nip" ? element(child.element, nipDigits(field))
                                                               : element(child.element, field);
        children.push_back(child.always ? node : node.when(isSet(field)));
    }
    return element("P_E", std::move(children)).attribute("typ", "G");
}

/// A slot is an establishment when any of its fields is set; a count of 0 is not.
Expr filled(const Cursor& copy, const QString& prefix)
{
    QStringList fields;
    for (const Child& child : establishment)
        fields << prefix + QLatin1String(child.field);
    return anySet(copy, fields);
}

/// The filled establishments of the first copy in slot order, then those of each further copy: the list carries no
/// copy's number and no gap.
std::vector<Node> establishments()
{
    std::vector<Node> entries;
    for (int n = 1; n <= establishmentsACopy; ++n) {
        const QString prefix = QStringLiteral("zak%1_").arg(n);
        entries.push_back(entry(formCursor, prefix).when(filled(formCursor, prefix)));
    }
    const Cursor further("c_citst");
    entries.push_back(Node::flattened(
        "CIT-ST", Numbers(1, establishmentsACopy), filled(further, "zak{}_"), {entry(further, "zak{}_")}));
    return entries;
}

Node deklaracja(Schema schema)
{
    std::vector<Node> positions{element("P_6", Expr(1)), element("P_9", Expr(1)), element("P_22", f("p22"))};
    append(positions, establishments());
    positions.push_back(element("P_169", f("info_data")));
    const Expr citsta = count("CIT-ST/A") > 0;
    const Expr ordzu = count("ORD-ZU") > 0;
    const Node root = element("Deklaracja",
        {header(schema, code,
             {element("CelZlozenia", f("info_cel")).attribute("poz", "P_8"), period(formCursor),
                 element("KodUrzedu", f("info_uskid"))}),
            seatedLegalPerson(schema, "Podmiot1", "Podatnik", formCursor, "dane_"),
            element("PozycjeSzczegolowe", std::move(positions)),
            element("Oswiadczenie",
                Expr(QStringLiteral("Oświadczam, że są mi znane przepisy Kodeksu karnego skarbowego o "
                                    "odpowiedzialności za podanie danych niezgodnych z rzeczywistością."))),
            element("Zalaczniki",
                {forms::ministry::citsta(schema, citstaOfInformation()).when(citsta),
                    forms::ministry::ordzu(schema).when(ordzu)})
                .when(citsta || ordzu)});
    return schema == Schema::Template ? root.in(nameSpace()).attribute("xmlns:etd", types()) : root;
}

/// The fields of a slot from the `P_E` at the path; a child that is missing empties its field.
std::vector<Read> readEntry(const QString& path, const QString& prefix)
{
    std::vector<Read> steps;
    for (const Child& child : establishment)
        steps.push_back(Read::field(path + QLatin1String(child.element), prefix + QLatin1String(child.field)));
    return steps;
}

/// The first eighteen entries fill the first copy, every further eighteen a further copy of their own. A slot that
/// the list does not reach is emptied, so that a file read over a declaration leaves none of its establishments.
std::vector<Read> readDeklaracja(Schema schema, const QString& inNamespace = {})
{
    std::vector<Read> steps{Read::field("Naglowek/KodUrzedu", "info_uskid").identification(),
        Read::set("info_us", taxOfficeName(f("info_uskid"))).identification()};
    append(steps, readSeatedLegalPerson(schema, "Podmiot1", formCursor, "dane_"));
    append(steps,
        {Read::field("Naglowek/OkresOd", "info_okresod"), Read::field("Naglowek/OkresDo", "info_okresdo"),
            Read::field("Naglowek/CelZlozenia", "info_cel"), Read::field("PozycjeSzczegolowe/P_22", "p22"),
            Read::field("PozycjeSzczegolowe/P_169", "info_data")});
    for (int n = 1; n <= establishmentsACopy; ++n)
        append(steps, readEntry(QStringLiteral("PozycjeSzczegolowe/P_E[%1]/").arg(n), QStringLiteral("zak%1_").arg(n)));
    steps.push_back(
        Read::packed("CIT-ST", QStringLiteral("PozycjeSzczegolowe/P_E[position() > %1]").arg(establishmentsACopy),
            Numbers(1, establishmentsACopy), readEntry({}, "zak{}_")));
    std::vector<Read> attachments = readCitsta(schema, citstaOfInformation());
    attachments.push_back(readOrdzu(schema));
    steps.push_back(Read::present("Zalaczniki", std::move(attachments)));
    if (schema == Schema::Template)
        for (Read& step : steps)
            step = step.in(inNamespace);
    return steps;
}

/// A generation that is only read: the documents of an older template, whose elements are those of 2041, under the
/// schema version that its documents name, where it is known.
Generation older(const QString& name, const QString& path, const QString& schemaVersion)
{
    return {.name = name,
        .nameSpace = templates(QStringLiteral("wzor/") + path),
        .rootElement = "Deklaracja",
        .prefixes = {{"etd", types()}},
        .reader = readDeklaracja(Schema::Template, templates(QStringLiteral("wzor/") + path)),
        .systemCode = schemaVersion.isEmpty() ? QString() : QStringLiteral("CIT-ST (7)"),
        .schemaVersion = schemaVersion};
}

} // namespace

MinistryXml ministryXml()
{
    // An empty date counts as earlier than any.
    MinistryXml ministry;
    ministry.generation({.name = "bez przestrzeni nazw",
        .rootElement = "Deklaracja",
        .schemaLocation = eFilingPortal("documents/766655/1198615/CIT-ST(7)_v1-0.xsd"),
        .writtenWhen = f("info_okresod") < QDate(2012, 1, 1),
        .writer = deklaracja(Schema::Plain),
        .reader = readDeklaracja(Schema::Plain)});
    // The templates of 2012 and 2013 name the versions "1-0E" and "1-1E", in the order of the recogniser's list; which
    // version the template of 2014 names is not known, so a document of it is not recognised.
    ministry.generation(older(QStringLiteral("wzór 783"), QStringLiteral("2012/03/01/783/"), QStringLiteral("1-0E")))
        .generation(older(QStringLiteral("wzór 1082"), QStringLiteral("2013/01/17/1082/"), QStringLiteral("1-1E")))
        .generation(older(QStringLiteral("wzór 1449"), QStringLiteral("2014/01/02/1449/"), {}));
    ministry.generation({.name = "wzór 2041",
        .nameSpace = nameSpace(),
        .rootElement = "Deklaracja",
        .prefixes = {{"etd", types()}},
        .schemaLocation = templates("wzor/2015/02/06/2041/schemat.xsd"),
        .writer = deklaracja(Schema::Template),
        .reader = readDeklaracja(Schema::Template, nameSpace())});
    return ministry;
}

} // namespace tarvo::forms::citst
