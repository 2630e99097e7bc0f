// CIT-10R of version 1: the payer, the foreign taxpayer named by its TIN, and six rows of amounts paid whose tax
// follows from the rate typed, less the payer's remuneration; with ORD-ZU, the own document and the company fill.
#include "forms/cit10r/cit10r.h"

#include "forms/attachments/ownxml/elements.h"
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
    form.choices("dane_rodzaj", {{1, "płatnik niebędący osobą fizyczną"}, {2, "osoba fizyczna"}});
    form.text("pod_nip", 30) // 20, the TIN
        .text("pod_krajwydid", 2)
        .text("pod_krajwyd", 50)
        .text("pod_nazwa", 240) // 21
        .text("pod_regon", 14)  // 22
        .text("pod_krajid", 2)  // 23 to 33
        .text("pod_kraj", 50)
        .text("pod_wojewodztwo", 36)
        .text("pod_powiat", 36)
        .text("pod_gmina", 36)
        .text("pod_ulica", 65)
        .text("pod_nrdomu", 9)
        .text("pod_nrlokalu", 10)
        .text("pod_miejscowosc", 56)
        .text("pod_kod", 8)
        .text("pod_poczta", 56)
        .text("pod_inne", 240);
    // Each row of section D: its second box is the rate in whole per cent.
    form.amounts(34, 54);
    for (const int first : rowBoxes)
        form.except(first + 1, FieldType::integer());
    return form;
}

Attachment ordZuSheet()
{
    // The taxpayer is always the second subject, a legal person; its TIN keeps only what the NIP's width takes.
    return forms::ordZu("ordzu_02", {.withIds = false, .kind = 1, .secondKind = 1})
        .copy({"dane_nip", "dane_rodzaj", "dane_nazwa", "dane_regon", "dane_nazwisko", "dane_imie", "dane_dataur",
            "dane_pesel"})
        .copy("danem_nip", f("pod_nip"))
        .copy("danem_nazwa", f("pod_nazwa"))
        .copy("danem_regon", f("pod_regon"));
}

std::vector<Rule> rules()
{
    std::vector<Rule> rules{f("info_us") = taxOfficeName(f("info_uskid")),
        f("dane_kraj") = countryName(f("dane_krajid")), f("pod_kraj") = countryName(f("pod_krajid")),
        f("pod_krajwyd") = countryName(f("pod_krajwydid"))};
    // Each row's tax in whole zloty, halves away from zero.
    for (const int first : rowBoxes)
        rules.push_back(p(first + 2) = rounded(p(first) * p(first + 1) / 100));
    rules.push_back(p(52) = formCursor.sum(Numbers::of({36, 39, 42, 45, 48, 51})));
    // The remuneration may exceed the tax: the amount to pay is then below 0, as typed.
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
    const auto taxpayer =
        joined({{value("NIP", "pod_nip"), named("KRAJWYD", "pod_krajwyd", "pod_krajwydid"), value("NAZWA", "pod_nazwa"),
                    value("REGON", "pod_regon"), named("KRAJ", "pod_kraj", "pod_krajid")},
            addressLines("pod_"), {value("INNE", "pod_inne")}});
    return OwnXml({group("INFO", info), group("DANE", payer::ownElements()).identification(),
        group("PODATNIK", taxpayer).identification(), group("POLA", boxes({34, 54}))});
}

} // namespace

Form version1()
{
    Form form(info(), mainRecord());
    form.attach(ordZuSheet());
    form.rules(rules());
    form.page(declarationPage());
    form.ownXml(ownXml()).companyMapping(payer::companyFill());
    form.ministryXml(ministryXml());
    // Stored under the year and month in which the period ends.
    form.periodKey(monthOf("info_okresdo"));
    return form;
}

} // namespace tarvo::forms::cit10r
