// CIT-10R of version 1: the payer of either kind, the foreign taxpayer with its tax number, the tax of each kind of
// income at its rate in whole zloty, and the total less the payer's remuneration; with ORD-ZU and the own document.
#include "forms/cit10r/cit10r.h"

#include "forms/attachments/ownxml/elements.h"
#include "forms/blocks/address.h"
#include "forms/blocks/ordzu.h"
#include "forms/blocks/payer.h"
#include "forms/cit10r/parts.h"

namespace tarvo::forms::cit10r {

using namespace declaration;
using namespace attachments::ownxml;

namespace {

FormInfo info()
{
    return {.type = "CIT-10R",
        .version = 1,
        .variant = 1,
        .group = "CIT",
        .name = "Deklaracja CIT-10R",
        .description = "Deklaracja o wysokości pobranego zryczałtowanego podatku dochodowego od podatników podatku "
                       "dochodowego od osób prawnych niemających siedziby lub zarządu na terytorium Rzeczypospolitej "
                       "Polskiej",
        .basis = "Dz.U. z 2006 r., nr 243, poz. 1761",
        .validFrom = QDate(2007, 1, 1),
        .filedElectronically = true,
        .report = "cit10r_01",
        .documentName = "Deklaracja",
        .print = {.duplex = 2}};
}

Layout mainRecord()
{
    Layout form("c_form");
    form.date("info_okresod", Default::firstDayOfPreviousYear()) // 4
        .date("info_okresdo", Default::lastDayOfPreviousYear())  // 5
        .text("info_uskid", 4)                                   // 6
        .text("info_us", 120)
        .integer("info_cel", 1)              // 7
        .text("info_nazwisko", 81)           // 55
        .text("info_imie", 30)               // 56
        .date("info_data", Default::today()) // 57
        .choices("info_cel", {{1, "złożenie deklaracji"}, {2, "korekta deklaracji"}});
    payer::addPayer(form); // 1 and 8 to 19
    // The taxpayer abroad, by the tax number and the country that gave it; 20 to 33.
    form.text("pod_nip", 30)
        .text("pod_krajwydid", 2)
        .text("pod_krajwyd", 50)
        .text("pod_nazwa", 240)
        .text("pod_regon", 14);
    form.fields("pod_", addressWithCode()).text("pod_inne", 240);
    form.amounts(34, 54);
    for (const int row : incomeRows)
        form.except(row + 1, FieldType::integer()); // the rate in per cent
    return form;
}

std::vector<Rule> rules()
{
    std::vector<Rule> rules{f("info_us") = taxOfficeName(f("info_uskid")),
        f("dane_kraj") = countryName(f("dane_krajid")), f("pod_kraj") = countryName(f("pod_krajid")),
        f("pod_krajwyd") = countryName(f("pod_krajwydid"))};
    for (const int row : incomeRows)
        rules.push_back(p(row + 2) = rounded(p(row) * p(row + 1) / 100));
    rules.push_back(p(52) = formCursor.sum(Numbers::of({36, 39, 42, 45, 48, 51})));
    // Not floored: a remuneration above the tax leaves it below 0.
    rules.push_back(p(54) = p(52) - p(53));
    rules.push_back(purposeFollowsOrdZu());
    return rules;
}

OwnXml ownXml()
{
    const std::vector<XmlEntry> info{value("OKRESOD", "info_okresod"), value("OKRESDO", "info_okresdo"),
        named("US", "info_us", "info_uskid").identification(), value("CEL", "info_cel"),
        value("NAZWISKO", "info_nazwisko").identification(), value("IMIE", "info_imie").identification(),
        value("DATA", "info_data")};
    const auto taxpayer = joined({{value("NIP", "pod_nip"), named("KRAJWYD", "pod_krajwyd", "pod_krajwydid"),
                                      value("NAZWA", "pod_nazwa"), value("REGON", "pod_regon")},
        addressWithCountry("pod_"), {value("INNE", "pod_inne")}});
    return OwnXml({group("INFO", info), group("DANE", payer::ownElements()).identification(),
        group("PODATNIK", taxpayer).identification(), group("POLA", boxes({34, 54}))});
}

} // namespace

Form version1()
{
    Form form(info(), mainRecord());
    // The payer is the first subject of the justification, the taxpayer abroad the second.
    form.attach(ordZu("ordzu_02", {.withIds = false, .secondKind = 1})
                    .copy({"dane_nip", "dane_rodzaj", "dane_nazwa", "dane_regon", "dane_nazwisko", "dane_imie",
                        "dane_dataur", "dane_pesel"})
                    .copy("danem_nip", f("pod_nip"))
                    .copy("danem_nazwa", f("pod_nazwa"))
                    .copy("danem_regon", f("pod_regon")));
    form.rules(rules());
    form.page(declarationPage());
    form.ownXml(ownXml()).companyMapping(payer::companyFill());
    form.ministryXml(ministryXml());
    // Stored under the year and month in which the period ends.
    form.periodKey(monthOf("info_okresdo"));
    return form;
}

} // namespace tarvo::forms::cit10r
