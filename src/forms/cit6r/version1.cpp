// CIT-6R of version 1: the payer and the taxpayer, the income from shares in the payer's profits, the tax at the rate
// typed in whole zloty, less the payer's remuneration; the Ministry document without namespace.
#include "forms/attachments/ministry/attachments.h"
#include "forms/attachments/ownxml/elements.h"
#include "forms/blocks/boxes.h"
#include "forms/cit6r/cit6r.h"
#include "forms/cit6r/parts.h"
#include "forms/cit6r/subjects.h"

namespace tarvo::forms::cit6r {

using namespace declaration;
using namespace forms::ministry;
using attachments::ownxml::joined;
using declaration::ministry::element;
using declaration::ministry::Generation;
using declaration::ministry::MinistryXml;

namespace {

FormInfo info()
{
    return {.type = "CIT-6R",
        .version = 1,
        .variant = 1,
        .group = "CIT",
        .name = "Deklaracja CIT-6R",
        .description = "Deklaracja o wysokości pobranego podatku dochodowego od dochodów z dywidend oraz innych "
                       "przychodów z tytułu udziału w zyskach osób prawnych",
        .basis = "Dz.U. z 2006 r., nr 243, poz. 1761",
        .validFrom = QDate(2007, 1, 1),
        .validTo = QDate(2009, 12, 31),
        .filedElectronically = true,
        .report = "cit6r_01",
        .documentName = "Deklaracja"};
}

Layout mainRecord()
{
    Layout form("c_form");
    form.date("info_okresod", Default::firstDayOfPreviousYear()) // 4
        .date("info_okresdo", Default::lastDayOfPreviousYear())  // 5
        .text("info_uskid", 4)                                   // 6
        .text("info_us", 120)
        .integer("info_cel", 1)              // 7
        .text("info_nazwisko", 81)           // 43
        .text("info_imie", 30)               // 44
        .text("info_telefon", 20)            // 45
        .date("info_data", Default::today()) // 46
        .choices("info_cel", {{1, "złożenie deklaracji"}, {2, "korekta deklaracji"}});
    addSubjects(form);
    form.amounts(32, 42).except(39, FieldType::integer()); // the rate in per cent
    return form;
}

std::vector<Rule> rules()
{
    std::vector<Rule> rules = subjectNames();
    for (const Rule& rule :
        {p(36) = sum(32, 35),
        // In whole zloty and never floored: statutory purposes above the income give a base below 0.
            p(38) = rounded(p(36) - p(37)), p(40) = rounded(p(38) * p(39) / 100), p(42) = p(40) - p(41),
        purposeFollowsOrdZu()})
        rules.push_back(rule);
    return rules;
}

OwnXml ownXml()
{
    const std::vector<XmlEntry> info{value("OKRESOD", "info_okresod"), value("OKRESDO", "info_okresdo"),
        named("US", "info_us", "info_uskid").identification(), value("CEL", "info_cel"),
        value("NAZWISKO", "info_nazwisko").identification(), value("IMIE", "info_imie").identification(),
        value("TELEFON", "info_telefon").identification(), value("DATA", "info_data")};
    return OwnXml(joined({{group("INFO", info)}, subjectEntries(), {group("POLA", boxes({32, 42}))}}));
}

const QString instruction = QStringLiteral(
    "W przypadku niewpłacenia w obowiązującym terminie kwoty z poz.42 lub wpłacenia jej w niepełnej wysokości "
    "niniejsza deklaracja stanowi podstawę do wystawienia tytułu wykonawczego zgodnie z przepisami ustawy z dnia 17 "
    "czerwca 1966 r. o postępowaniu egzekucyjnym w administracji (Dz.U. z 2005 r. Nr 229, poz.1954, ze zm.).");

/// The payer at a flat address, the taxpayer at a Polish or a foreign one.
Node deklaracja()
{
    const FormCode code{"CIT-6R", "CIT-6R (1)", "1", {}, {{"kodPodatku", "CIT"}, {"rodzajZobowiazania", "P"}}};
    const Boxes b(formCursor);
    const Node taxpayer = element("Podmiot2",
        {legalPerson(Schema::Plain, formCursor, "pod_", false),
            element("AdresSiedziby", {address(Schema::Plain, formCursor, "pod_")}).attribute("rodzajAdresu", "RAD")})
                              .attribute("rola", "Podatnik");
    return element("Deklaracja",
        {header(Schema::Plain, code,
             {element("CelZlozenia", f("info_cel")).attribute("poz", "P_7"), period(formCursor),
                 element("KodUrzedu", f("info_uskid"))}),
            flatSubject(Schema::Plain, "Podmiot1", "Płatnik", "dane_", true), taxpayer,
            element("PozycjeSzczegolowe",
                {b.ifSet(32, 35), b.always(36), b.ifSet(37, 37), b.always(38, 40), b.ifSet(41, 41), b.always(42)}),
            element("Pouczenie", Expr(instruction)), element("Oswiadczenie", Expr(statementOfPayer())),
            element("Zalaczniki", {ordzu(Schema::Plain)}).when(count("ORD-ZU") > 0)});
}

std::vector<Read> readDeklaracja()
{
    std::vector<Read> steps{Read::field("Naglowek/KodUrzedu", "info_uskid").identification(),
        Read::set("info_us", taxOfficeName(f("info_uskid"))).identification()};
    append(steps, readFlatSubject(Schema::Plain, "Podmiot1", "dane_", true));
    append(steps,
        {Read::field("Podmiot2/OsobaNiefizyczna/NIP", "pod_nip").identification(),
            Read::field("Podmiot2/OsobaNiefizyczna/PelnaNazwa", "pod_nazwa").identification(),
            Read::present("Podmiot2/AdresSiedziby", readAddress(Schema::Plain, formCursor, "pod_")).identification(),
            Read::field("Naglowek/CelZlozenia", "info_cel"), Read::field("Naglowek/OkresOd", "info_okresod"),
            Read::field("Naglowek/OkresDo", "info_okresdo")});
    append(steps, readBoxes(32, 42));
    steps.push_back(Read::present("Zalaczniki", {readOrdzu(Schema::Plain)}));
    return steps;
}

} // namespace

Form version1()
{
    Form form(info(), mainRecord());
    form.attach(justification("ordzu_02", {.withIds = false, .secondKind = 1}));
    form.rules(rules());
    form.page(returnPage1());
    form.ownXml(ownXml()).companyMapping(XmlMapping(attachments::ownxml::companyTaxpayer()));
    form.ministryXml(MinistryXml().generation({.name = "bez przestrzeni nazw",
        .rootElement = "Deklaracja",
        .writer = deklaracja(),
        .reader = readDeklaracja()}));
    // Stored under the year and month in which the period ends.
    form.periodKey(monthOf("info_okresdo"));
    return form;
}

} // namespace tarvo::forms::cit6r
