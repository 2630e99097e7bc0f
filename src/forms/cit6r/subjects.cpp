#include "forms/cit6r/subjects.h"

#include "forms/attachments/ownxml/elements.h"
#include "forms/blocks/address.h"
#include "forms/blocks/addressboxes.h"
#include "forms/blocks/boxes.h"
#include "forms/blocks/subject.h"

namespace tarvo::forms::cit6r {

using namespace declaration;
using namespace attachments::ownxml;

namespace {

std::vector<XmlEntry> subject(const QString& prefix, bool withRegon)
{
    std::vector<XmlEntry> entries{value("NIP", prefix + "nip"), value("NAZWA", prefix + "nazwa")};
    if (withRegon)
        entries.push_back(value("REGON", prefix + "regon"));
    return joined({entries, addressWithCountry(prefix)});
}

Box text(const QString& field, int number, const QString& caption, int width, const QString& title)
{
    return numbered(f(field), number, caption).maxLength(width).help(title);
}

/// A seat of ten boxes: only the country passes its change on, which names it.
std::vector<Item> seat(const QString& prefix, int first, const QString& owner)
{
    return eachBox(addressBoxes(formCursor, prefix, first, AddressEntry::Typed), [&](Box& box) {
        box.help(box.help().title.section(u'(', 0, 0).trimmed() + u' ' + owner);
        if (box.kind() != Box::Kind::Dictionary)
            box.silent();
    });
}

} // namespace

void addSubjects(Layout& form)
{
    form.fields("dane_", taxpayer()).fields("dane_", addressInPoland());               // 1 and 8 to 19
    form.text("pod_nip", 13).text("pod_nazwa", 240).fields("pod_", addressInPoland()); // 20 to 31
}

std::vector<Rule> subjectNames()
{
    return {f("info_us") = taxOfficeName(f("info_uskid")), f("dane_kraj") = countryName(f("dane_krajid")),
        f("pod_kraj") = countryName(f("pod_krajid"))};
}

std::vector<XmlEntry> subjectEntries()
{
    return {group("DANE", subject("dane_", true)).identification(),
        group("PODATNIK", subject("pod_", false)).identification()};
}

Attachment justification(const QString& report, const OrdZuSubjects& subjects)
{
    return ordZu(report, subjects)
        .copy({"dane_nip", "dane_nazwa", "dane_regon"})
        .copy("danem_nip", f("pod_nip"))
        .copy("danem_nazwa", f("pod_nazwa"));
}

declaration::ministry::Node flatSubject(
    forms::ministry::Schema schema, const QString& element, const QString& role, const QString& prefix, bool withRegon)
{
    using forms::ministry::typedElement;
    const auto field = [&](const char* name) { return f(prefix + QLatin1String(name)); };
    std::vector<declaration::ministry::Node> person{
        typedElement(schema, "NIP", forms::ministry::nipDigits(field("nip"))),
        typedElement(schema, "PelnaNazwa", field("nazwa"))};
    if (withRegon)
        person.push_back(typedElement(schema, "REGON", field("regon")).when(isSet(field("regon"))));
    return declaration::ministry::element(element,
        {declaration::ministry::element("OsobaNiefizyczna", std::move(person)),
            declaration::ministry::element("AdresSiedziby", {forms::ministry::flatAddress(formCursor, prefix)})
                .attribute("rodzajAdresu", "RAD")})
        .attribute("rola", role);
}

std::vector<declaration::ministry::Read> readFlatSubject(
    forms::ministry::Schema schema, const QString& element, const QString& prefix, bool withRegon)
{
    using declaration::ministry::Read;
    using forms::ministry::typed;
    const QString person = element + QStringLiteral("/OsobaNiefizyczna/");
    std::vector<Read> steps{Read::field(person + typed(schema, "NIP"), prefix + "nip"),
        Read::field(person + typed(schema, "PelnaNazwa"), prefix + "nazwa")};
    if (withRegon)
        steps.push_back(Read::field(person + typed(schema, "REGON"), prefix + "regon"));
    steps.push_back(Read::present(
        element + QStringLiteral("/AdresSiedziby"), forms::ministry::readFlatAddress(formCursor, prefix)));
    for (Read& step : steps)
        step = step.identification();
    return steps;
}

Tab payerTab(const QString& nipTitle)
{
    return tab("B",
        {section(" B.1. Dane identyfikacyjne płatnika ",
             {text("dane_nip", 1, "NIP", 13, nipTitle),
                 text("dane_nazwa", 8, "Nazwa pełna", 240, "Nazwa pełna płatnika"),
                 text("dane_regon", 9, "REGON", 14, "REGON płatnika")}),
            section(" B.2. Adres siedziby płatnika ", seat("dane_", 10, "płatnika"))});
}

Tab taxpayerTab(const QString& nipTitle)
{
    return tab("C",
        {section(" C.1. Dane identyfikacyjne podatnika ",
             {text("pod_nip", 20, "NIP", 13, nipTitle),
                 text("pod_nazwa", 21, "Nazwa pełna", 240, "Nazwa pełna podatnika")}),
            section(" C.2. Adres siedziby podatnika ", seat("pod_", 22, "podatnika"))});
}

std::vector<Item> placeAndPurpose()
{
    const QString dayMonthYear = QStringLiteral("(dzień-miesiąc-rok)");
    return {dateBox(f("info_okresod"), 4, "Za okres od").help("Za okres od", dayMonthYear).silent(),
        dateBox(f("info_okresdo"), 5, "do").help("Za okres do", dayMonthYear).silent(),
        dictionaryBox(f("info_uskid"), 6, "Urząd", "usk")
            .help("Urząd skarbowy, do którego adresowana jest deklaracja",
                "Należy wskazać urząd skarbowy, którym kieruje naczelnik urzędu skarbowego właściwy dla podatnika."),
        optionBox(f("info_cel"), 7, "Cel formularza", {"złożenie deklaracji", "korekta deklaracji"})
            .help("Cel złożenia formularza",
                "Zgodnie z art. 81 Ordynacji podatkowej korektę deklaracji składa się wraz z pisemnym uzasadnieniem "
                "przyczyn korekty.")
            .onLeave(purposeAsksForOrdZu())};
}

} // namespace tarvo::forms::cit6r
