// CIT-6R of version 2: the payer and the taxpayer, the income from shares in the payer's profits and the table of the
// payer's months, with ORD-ZU, the own document and the company fill.
#include "declaration/document.h"
#include "forms/attachments/ownxml/elements.h"
#include "forms/cit6r/cit6r.h"
#include "forms/cit6r/parts.h"
#include "forms/cit6r/subjects.h"

#include "core/clock.h"

namespace tarvo::forms::cit6r {

using namespace declaration;
using namespace attachments::ownxml;
using Type = FieldType;

namespace {

FormInfo info()
{
    return {.type = "CIT-6R",
        .version = 2,
        .variant = 1,
        .group = "CIT",
        .name = "Deklaracja CIT-6R",
        .description =
            "Deklaracja o wysokości pobranego przez płatnika zryczałtowanego podatku dochodowego od osób "
            "prawnych, od dochodów (przychodów) osiągniętych przez podatnika mającego siedzibę lub zarząd na "
            "terytorium Rzeczypospolitej Polskiej",
        .basis = "Dz.U. z 2011 r., nr 265, poz. 1575",
        .validFrom = QDate(2010, 1, 1),
        .validTo = QDate(2014, 12, 31),
        .filedElectronically = true,
        .report = "cit6r_02",
        .documentName = "Deklaracja"};
}

Layout mainRecord()
{
    Layout form("c_form");
    form.date("info_okresod", Default([] { return Value(QDate(tarvo::today().year(), 1, 1)); })) // 4
        .date("info_okresdo", Default::today())                                                  // 5
        .text("info_uskid", 4)                                                                   // 6
        .text("info_us", 120)
        .integer("info_cel", 1) // 7
        .text("info_nazwisko", 81)
        .text("info_imie", 30)
        .text("info_oswypel", 120)           // 138
        .text("info_osoblic", 120)           // 139
        .text("info_telefon", 20)            // 142
        .date("info_data", Default::today()) // 141
        .choices("info_cel", {{1, "złożenie deklaracji"}, {2, "korekta deklaracji"}});
    addSubjects(form);
    form.amounts(32, months2.total(Due)).integer("p137");
    return form;
}

std::vector<Rule> rules()
{
    std::vector<Rule> rules = subjectNames();
    rules.push_back(p(37) = sum(32, 36));
    // Not floored: statutory purposes above the income leave the base below 0.
    rules.push_back(p(39) = p(37) - p(38));
    // Every month counts, whatever the length of the tax year that box 137 gives.
    for (int month = 1; month <= MonthTable::months; ++month)
        rules.push_back(
            p(months2.box(month, Due)) = positive(p(months2.box(month, Tax)) - p(months2.box(month, Remuneration))));
    for (const int column : {Base, Tax, Remuneration, Due})
        rules.push_back(months2.totalRule(column));
    rules.push_back(purposeFollowsOrdZu());
    return rules;
}

OwnXml ownXml()
{
    const std::vector<XmlEntry> info{value("OKRESOD", "info_okresod"), value("OKRESDO", "info_okresdo"),
        named("US", "info_us", "info_uskid").identification(), value("CEL", "info_cel"),
        value("NAZWISKO", "info_nazwisko").identification(), value("IMIE", "info_imie").identification(),
        value("OS_WYPEL", "info_oswypel").identification(), value("OS_OBLIC", "info_osoblic").identification(),
        value("TELEFON", "info_telefon").identification(), value("DATA", "info_data")};
    return OwnXml(joined({{group("INFO", info)}, subjectEntries(), {group("POLA", boxes({32, 137}))}}));
}

} // namespace

Form version2()
{
    Form form(info(), mainRecord());
    // The payer is the first subject of the justification, the taxpayer the second.
    form.attach(justification("ordzu_02_1", {.secondKind = 1, .secondId = 1}));
    form.rules(rules());
    form.page(returnPage2());
    form.ownXml(ownXml()).companyMapping(XmlMapping(companyTaxpayer()));
    form.ministryXml(ministryXml2());
    // A period begun in 2012 or later prints over the later layout; an empty start counts as earlier.
    form.reportWhen("cit6r_02_1", [](const Row& main) { return main["info_okresod"].date() >= QDate(2012, 1, 1); });
    // Stored under the year and month in which the period ends.
    form.periodKey(monthOf("info_okresdo"));
    return form;
}

} // namespace tarvo::forms::cit6r
