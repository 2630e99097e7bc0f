// The shared parts of the Ministry elements, each spelled once for every form that writes it.
#include "forms/attachments/ministry/elements.h"

#include "declaration/hosts.h"

namespace tarvo::forms::ministry {

using namespace declaration;
using declaration::ministry::element;

QString templates(const QString& path)
{
    // The path is everything after the registry's root and keeps its closing slash. Namespace
    // names are compared character by character, so a dropped slash names a different namespace.
    return hosts::templateRegistry(path);
}

QString eFilingPortal(const QString& path)
{
    return hosts::eFilingPortal(path);
}

QString types()
{
    return templates("xml/schematy/dziedzinowe/mf/2011/06/21/eD/DefinicjeTypy/");
}

QString typed(Schema schema, const QString& name)
{
    // The prefix goes on the front of whatever string is given, so a path of several typed
    // elements needs one call for each step: "NIP" becomes "etd:NIP", while "A/B" would become
    // "etd:A/B" with B bare.
    return schema == Schema::Template ? QStringLiteral("etd:") + name : name;
}

Node typedElement(Schema schema, const QString& name, std::vector<Node> children)
{
    // Prefix and namespace go together: a template gets "etd:" in the name and types() as the
    // namespace, the plain generation neither. The SPR/MT and SSE-R roots bind the same prefix to
    // the same types() with xmlns:etd, so a change to the prefix has to be made there too.
    const Node node = element(typed(schema, name), std::move(children));
    return schema == Schema::Template ? node.in(types()) : node;
}

Node typedElement(Schema schema, const QString& name, const Expr& content)
{
    const Node node = element(typed(schema, name), content);
    return schema == Schema::Template ? node.in(types()) : node;
}

Node header(Schema schema, const FormCode& code, std::vector<Node> after)
{
    Node formCode = element("KodFormularza", Expr(code.text)).attribute("kodSystemowy", code.system);
    // The attributes are added in the order of the list, after kodSystemowy and before
    // wersjaSchemy. Each call gives back a node that has to be assigned, or the attribute is lost.
    for (const auto& [name, value] : code.more)
        formCode = formCode.attribute(name, value);
    // In the plain generation schemaVersion is ignored, so a caller may leave it empty or pass the
    // template's value for both generations.
    if (schema == Schema::Template)
        formCode = formCode.attribute("wersjaSchemy", code.schemaVersion);
    // Code and variant come first and the caller's elements follow in the order given, as with the
    // period passed by the SPR/MT and SSE-R forms.
    std::vector<Node> children{formCode, element("WariantFormularza", Expr(code.variant))};
    append(children, std::move(after));
    return element("Naglowek", std::move(children));
}

Node period(const Cursor& cursor)
{
    // The group adds no element of its own: passed to header(), both dates stand directly in
    // Naglowek, where the readers look for "Naglowek/OkresOd" and "Naglowek/OkresDo".
    return Node::group({element("OkresOd", cursor["info_okresod"]).attribute("poz", "P_4"),
        element("OkresDo", cursor["info_okresdo"]).attribute("poz", "P_5")});
}

Expr nipDigits(const Expr& nip)
{
    // The hyphens are removed from a copy of the text when the expression is evaluated, so the
    // stored field keeps them: "123-456-78-90" is written as "1234567890". Other characters,
    // spaces included, pass through.
    return Expr::apply([](std::span<const Value> v) { return Value(QString(v[0].text()).remove(u'-')); }, {nip});
}

Node placeholder(const QString& name)
{
    // A child otherwise inherits the namespace of the element around it, so inside a template this
    // one has to be taken out of it explicitly.
    return element(name, "Nie obowiązuje w tym okresie.").inNoNamespace();
}

namespace {

QString boxName(int number)
{
    return QStringLiteral("P_%1").arg(number);
}

} // namespace

Expr anySet(const Cursor& cursor, const QStringList& fields)
{
    // The conditions are chained from left to right, so a, b and c give (a or b) or c. The
    // optional is empty only until the first field, and it is dereferenced at the end, so the list
    // must name at least one field.
    std::optional<Expr> any;
    for (const QString& field : fields)
        any = any ? *any || isSet(cursor[field]) : isSet(cursor[field]);
    return *any;
}

Node groupWhen(const Expr& condition, std::vector<Node> children)
{
    return Node::group(std::move(children)).when(condition);
}

std::vector<Read> readBoxes(int first, int last, const QString& under)
{
    std::vector<Read> steps;
    // Both ends are included: 7 to 19 gives thirteen steps, from P_7 into p7 to P_19 into p19. A
    // last box below the first gives no steps. Boxes with a letter, such as P_20A, cannot be made
    // here and need a step of their own.
    for (int number = first; number <= last; ++number)
        steps.push_back(Read::field(under + u'/' + boxName(number), QStringLiteral("p%1").arg(number)));
    return steps;
}

Node legalPerson(Schema schema, const Cursor& cursor, const QString& prefix, bool withRegon)
{
    const auto field = [&](const char* name) { return cursor[prefix + QLatin1String(name)]; };
    // NIP and name are written even when their fields are empty, whereas REGON is left out when it
    // is not set, and altogether when the caller turns it off.
    std::vector<Node> children{
        typedElement(schema, "NIP", nipDigits(field("nip"))), typedElement(schema, "PelnaNazwa", field("nazwa"))};
    if (withRegon)
        children.push_back(typedElement(schema, "REGON", field("regon")).when(isSet(field("regon"))));
    return typedElement(schema, "OsobaNiefizyczna", std::move(children));
}

Node seatedLegalPerson(
    Schema schema, const QString& element, const QString& role, const Cursor& cursor, const QString& prefix)
{
    // The parameter named element hides the function of that name, hence the qualified call. The
    // order of the two children, person and then seat, is the order in the document.
    return declaration::ministry::element(element,
        {legalPerson(schema, cursor, prefix),
            typedElement(schema, "AdresSiedziby", {address(schema, cursor, prefix)}).attribute("rodzajAdresu", "RAD")})
        .attribute("rola", role);
}

std::vector<Read> readSeatedLegalPerson(
    Schema schema, const QString& element, const Cursor& cursor, const QString& prefix)
{
    // The slash is part of the name handed to typed(), so in a template the path for Podmiot1
    // becomes "Podmiot1/etd:OsobaNiefizyczna/", and each field then adds its own prefixed name.
    const QString person = element + u'/' + typed(schema, "OsobaNiefizyczna/");
    // Each step is marked as identification, the address as a whole too, so that a reading limited
    // to the identification still takes the seat. A step added here without the mark would be
    // missing from it.
    return {Read::field(person + typed(schema, "NIP"), prefix + "nip").identification(),
        Read::field(person + typed(schema, "PelnaNazwa"), prefix + "nazwa").identification(),
        Read::field(person + typed(schema, "REGON"), prefix + "regon").identification(),
        Read::present(element + u'/' + typed(schema, "AdresSiedziby"), readAddress(schema, cursor, prefix))
            .identification()};
}

Node flatAddress(const Cursor& cursor, const QString& prefix)
{
    // Writes the element whatever the field holds. ifSet builds on it and adds the condition,
    // which here concerns only the street and the flat number.
    const auto always = [&](const char* name, const char* field) {
        return element(QLatin1String(name), cursor[prefix + QLatin1String(field)]);
    };
    const auto ifSet = [&](const char* name, const char* field) {
        return always(name, field).when(isSet(cursor[prefix + QLatin1String(field)]));
    };
    return Node::group({always("KodKraju", "krajid"), always("Wojewodztwo", "wojewodztwo"), always("Powiat", "powiat"),
        always("Gmina", "gmina"), ifSet("Ulica", "ulica"), always("NrDomu", "nrdomu"), ifSet("NrLokalu", "nrlokalu"),
        always("Miejscowosc", "miejscowosc"), always("KodPocztowy", "kod"), always("Poczta", "poczta")});
}

std::vector<Read> readFlatAddress(const Cursor& cursor, const QString& prefix)
{
    const QString country = prefix + "krajid";
    // The order matters: the code is read, an unset one is replaced by "PL", and only then is the
    // name looked up. With the last two swapped, a document without KodKraju would end with the
    // code "PL" but a name looked up from an unset code.
    std::vector<Read> steps{Read::field("KodKraju", country),
        Read::set(country, when(isSet(cursor[country]), cursor[country], Expr("PL"))),
        Read::set(prefix + "kraj", countryName(cursor[country]))};
    for (const auto& [element, field] :
        std::initializer_list<std::pair<const char*, const char*>>{{"Wojewodztwo", "wojewodztwo"}, {"Powiat", "powiat"},
            {"Gmina", "gmina"}, {"Ulica", "ulica"}, {"NrDomu", "nrdomu"}, {"NrLokalu", "nrlokalu"},
            {"Miejscowosc", "miejscowosc"}, {"KodPocztowy", "kod"}, {"Poczta", "poczta"}})
        steps.push_back(Read::field(QLatin1String(element), prefix + QLatin1String(field)));
    return steps;
}

QString statementOfFalseData()
{
    return QStringLiteral("Oświadczam, że są mi znane przepisy Kodeksu karnego skarbowego o odpowiedzialności za "
                          "podanie danych niezgodnych z rzeczywistością i przez to narażenie na uszczuplenie podatku.");
}

QString statementOfPayer()
{
    return QStringLiteral("Oświadczam, że są mi znane przepisy Kodeksu karnego skarbowego o odpowiedzialności za "
                          "uchybienie obowiązkom płatnika.");
}

Node address(Schema schema, const Cursor& cursor, const QString& prefix)
{
    const auto field = [&](const char* name) { return cursor[prefix + QLatin1String(name)]; };
    const auto always = [&](const char* element, const char* name) {
        return typedElement(schema, QLatin1String(element), field(name));
    };
    const auto ifSet = [&](const char* element, const char* name) {
        return always(element, name).when(isSet(field(name)));
    };
    // One condition serves both elements, plain for AdresPol and negated for AdresZagr, so that
    // they exclude each other. The Polish element can therefore write "PL" as a constant, while
    // the foreign one writes the stored code. The two also differ in order: the postal code
    // follows the country in AdresZagr but comes next to last in AdresPol.
    const Expr inPoland = field("krajid") == "PL";
    return Node::group(
        {typedElement(schema, "AdresPol",
             {typedElement(schema, "KodKraju", Expr("PL")), always("Wojewodztwo", "wojewodztwo"),
                 always("Powiat", "powiat"), always("Gmina", "gmina"), ifSet("Ulica", "ulica"),
                 always("NrDomu", "nrdomu"), ifSet("NrLokalu", "nrlokalu"), always("Miejscowosc", "miejscowosc"),
                 always("KodPocztowy", "kod"), always("Poczta", "poczta")})
                .when(inPoland),
            typedElement(schema, "AdresZagr",
                {always("KodKraju", "krajid"), ifSet("KodPocztowy", "kod"), always("Miejscowosc", "miejscowosc"),
                    ifSet("Ulica", "ulica"), ifSet("NrDomu", "nrdomu"), ifSet("NrLokalu", "nrlokalu")})
                .when(!inPoland)});
}

std::vector<Read> readAddress(Schema schema, const Cursor& cursor, const QString& prefix)
{
    const auto name = [&](const char* field) { return prefix + QLatin1String(field); };
    const auto read = [&](const char* element, const char* field) {
        return Read::field(typed(schema, QLatin1String(element)), name(field)).identification();
    };
    // A seat given in neither form leaves no address behind, and a foreign one no Polish voivodeship.
    std::vector<Read> steps;
    // The emptying has to come before both reads below, since placed after them it would wipe what
    // they had just filled. It covers all eleven fields, including kraj, which no element of the
    // document carries.
    for (const char* field : {"krajid", "kraj", "wojewodztwo", "powiat", "gmina", "ulica", "nrdomu", "nrlokalu",
             "miejscowosc", "kod", "poczta"})
        steps.push_back(Read::set(name(field), Expr(QString())).identification());
    // The country's name is derived from krajid, so its step must follow the read of KodKraju.
    // Voivodeship, district, commune and post office are not read here and stay empty from the
    // steps above.
    steps.push_back(Read::present(typed(schema, "AdresZagr"),
        {read("KodKraju", "krajid"), Read::set(name("kraj"), countryName(cursor[name("krajid")])).identification(),
            read("KodPocztowy", "kod"), read("Miejscowosc", "miejscowosc"), read("Ulica", "ulica"),
            read("NrDomu", "nrdomu"), read("NrLokalu", "nrlokalu")}));
    // AdresPol stands after AdresZagr, so if a document held both, the code and name would end as
    // "PL" and "Polska". Its KodKraju is not read, because the presence of the element already
    // settles the country.
    steps.push_back(Read::present(typed(schema, "AdresPol"),
        {Read::set(name("krajid"), Expr("PL")).identification(),
            Read::set(name("kraj"), Expr("Polska")).identification(), read("Wojewodztwo", "wojewodztwo"),
            read("Powiat", "powiat"), read("Gmina", "gmina"), read("Ulica", "ulica"), read("NrDomu", "nrdomu"),
            read("NrLokalu", "nrlokalu"), read("Miejscowosc", "miejscowosc"), read("KodPocztowy", "kod"),
            read("Poczta", "poczta")}));
    return steps;
}

void append(std::vector<Read>& steps, std::vector<Read> more)
{
    // The second list is taken by value, so its items can be moved out; they keep their order and
    // land after those already there. The order counts, as later steps may use fields set by
    // earlier ones.
    for (Read& step : more)
        steps.push_back(std::move(step));
}

void append(std::vector<Node>& nodes, std::vector<Node> more)
{
    for (Node& node : more)
        nodes.push_back(std::move(node));
}

} // namespace tarvo::forms::ministry
