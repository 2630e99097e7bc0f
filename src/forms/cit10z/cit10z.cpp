// CIT-10Z of version 1: the payer of either kind, the titles of its payments, the year's income and tax of each title
// of art. 21 and of the dividends of art. 22, each also month by month over a tax year of up to 23 months; with
// ORD-ZU, the own document and the company fill.
#include "forms/cit10z/cit10z.h"

#include "core/clock.h"
#include "declaration/document.h"
#include "forms/attachments/ownxml/elements.h"
#include "forms/blocks/ordzu.h"
#include "forms/blocks/payer.h"
#include "forms/cit10z/parts.h"

namespace tarvo::forms::cit10z {

using namespace declaration;
using namespace attachments::ownxml;

namespace {

FormInfo info()
{
    return {.type = "CIT-10Z",
        .version = 1,
        .variant = 1,
        .group = "CIT",
        .name = "Deklaracja CIT-10Z",
        .description =
            "Deklaracja o wysokości pobranego przez płatnika zryczałtowanego podatku dochodowego od osób prawnych, od "
            "dochodów (przychodów) osiągniętych przez podatników niemających siedziby lub zarządu na terytorium "
            "Rzeczypospolitej Polskiej",
        .basis = "Dz.U. z 2011 r., nr 265, poz. 1575",
        .validFrom = QDate(2010, 1, 1),
        .validTo = QDate(2014, 12, 31),
        .filedElectronically = true,
        .report = "cit10z_01",
        .documentName = "Deklaracja",
        .print = {.duplex = 2}};
}

Layout mainRecord()
{
    Layout form("c_form");
    form.date("info_okresod", Default([] { return Value(QDate(tarvo::today().year(), 1, 1)); })) // 4
        .date("info_okresdo", Default::today())                                                  // 5
        .text("info_uskid", 4)                                                                   // 6
        .text("info_us", 120)
        .integer("info_cel", 1)    // 7
        .integer("info_tytul1", 0) // 8
        .integer("info_tytul2", 0) // 9
        .text("info_nazwisko", 81)
        .text("info_imie", 30)
        .text("info_oswypel", 120)           // 233
        .text("info_osoblic", 120)           // 234
        .text("info_telefon", 20)            // 237
        .date("info_data", Default::today()) // 236
        .choices("info_cel", {{1, "złożenie deklaracji"}, {2, "korekta deklaracji"}});
    payer::addPayer(form);       // 1 and 10 to 21
    form.text("dane_inne", 240); // 22
    form.amounts(23, dividendMonths.total(Due)).integer("p231").integer("p232");
    return form;
}

void addMonthRules(std::vector<Rule>& rules, const MonthTable& table)
{
    // Every month counts, whatever the length of the tax year that box 231 gives; a remuneration above the tax of
    // its month leaves nothing due for it, and the totals add the months as they are.
    for (int month = 1; month <= MonthTable::months; ++month)
        rules.push_back(
            p(table.box(month, Due)) = positive(p(table.box(month, Tax)) - p(table.box(month, Remuneration))));
    for (const int column : {Income, Tax, Remuneration, Due})
        rules.push_back(table.totalRule(column));
}

std::vector<Rule> rules()
{
    std::vector<Rule> rules{
        f("info_us") = taxOfficeName(f("info_uskid")), f("dane_kraj") = countryName(f("dane_krajid"))};
    rules.push_back(p(35) = formCursor.sum(Numbers::of({23, 25, 27, 29, 31, 33})));
    rules.push_back(p(36) = formCursor.sum(Numbers::of({24, 26, 28, 30, 32, 34})));
    addMonthRules(rules, paymentMonths);
    addMonthRules(rules, dividendMonths);
    rules.push_back(purposeFollowsOrdZu());
    return rules;
}

OwnXml ownXml()
{
    const std::vector<XmlEntry> info{value("OKRESOD", "info_okresod"), value("OKRESDO", "info_okresdo"),
        named("US", "info_us", "info_uskid").identification(), value("CEL", "info_cel"), value("TYTUL1", "info_tytul1"),
        value("TYTUL2", "info_tytul2"), value("NAZWISKO", "info_nazwisko").identification(),
        value("IMIE", "info_imie").identification(), value("OS_WYPEL", "info_oswypel").identification(),
        value("OS_OBLIC", "info_osoblic").identification(), value("TELEFON", "info_telefon").identification(),
        value("DATA", "info_data")};
    const auto payer = joined({payer::ownElements(), {value("INNE", "dane_inne")}});
    return OwnXml({group("INFO", info), group("DANE", payer).identification(), group("POLA", boxes({23, 232}))});
}

} // namespace

Form version1()
{
    Form form(info(), mainRecord());
    form.attach(ordZu("ordzu_02_1", {.secondKind = 1})
                    .copy({"dane_nip", "dane_rodzaj", "dane_nazwa", "dane_regon", "dane_nazwisko", "dane_imie",
                        "dane_dataur", "dane_pesel"}));
    form.rules(rules());
    form.page(declarationPage());
    form.ownXml(ownXml()).companyMapping(payer::companyFill());
    form.ministryXml(ministryXml());
    // A period begun in 2012 or later prints over the later layout; an empty start counts as earlier.
    form.reportWhen("cit10z_01_1", [](const Row& main) { return main["info_okresod"].date() >= QDate(2012, 1, 1); });
    // Stored under the year and month in which the period ends.
    form.periodKey(monthOf("info_okresdo"));
    return form;
}

} // namespace tarvo::forms::cit10z
