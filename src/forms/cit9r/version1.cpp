// CIT-9R of version 1: the foreign enterprise and the maritime agency, the revenue in its currency and in zloty at the
// rate typed, and the tax due less the advance, or the overpayment; with ORD-ZU, the own document and the company
// fill.
#include "forms/attachments/ownxml/elements.h"
#include "forms/blocks/address.h"
#include "forms/blocks/ordzu.h"
#include "forms/cit9r/cit9r.h"
#include "forms/cit9r/parts.h"

namespace tarvo::forms::cit9r {

using namespace declaration;
using namespace attachments::ownxml;
using Type = FieldType;

namespace {

FormInfo info()
{
    return {.type = "CIT-9R",
        .version = 1,
        .variant = 1,
        .group = "CIT",
        .name = "Deklaracja CIT-9R",
        .description = "Deklaracja o wysokości przychodu za wywóz ładunków i pasażerów przyjętych do przewozu w porcie "
                       "polskim, uzyskanego przez zagraniczne przedsiębiorstwo żeglugi handlowej od zagranicznych "
                       "zleceniodawców",
        .basis = "Dz.U. z 2006 r., nr 243, poz. 1761",
        .validFrom = QDate(2007, 1, 1),
        .validTo = QDate(2009, 12, 31),
        .filedElectronically = true,
        .report = "cit9r_01",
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
        .text("info_nazwisko", 81)           // 41
        .text("info_imie", 30)               // 42
        .date("info_data", Default::today()) // 43
        .choices("info_cel", {{1, "złożenie deklaracji"}, {2, "korekta deklaracji"}});
    // The enterprise abroad, 1 and 8 to 20, then the maritime agency, 30 to 40.
    form.text("dane_nip", 13).text("dane_nazwa", 240).text("dane_regon", 14);
    form.fields("dane_", addressWithCode()).text("dane_inne", 240);
    form.text("pod_nazwa", 240).fields("pod_", addressWithCode());
    form.currency("p21").text("p22", 240).text("p23", 3).amounts(24, 29);
    return form;
}

std::vector<Rule> rules()
{
    return {f("info_us") = taxOfficeName(f("info_uskid")), f("dane_kraj") = countryName(f("dane_krajid")),
        f("pod_kraj") = countryName(f("pod_krajid")),
        // In whole zloty; the typed tax less the advance, or what was paid above it.
        p(25) = rounded(p(21) * p(24)), p(28) = positive(p(27) - p(26)), p(29) = positive(p(26) - p(27)),
        purposeFollowsOrdZu()};
}

OwnXml ownXml()
{
    const std::vector<XmlEntry> info{value("OKRESOD", "info_okresod"), value("OKRESDO", "info_okresdo"),
        named("US", "info_us", "info_uskid").identification(), value("CEL", "info_cel"),
        value("NAZWISKO", "info_nazwisko").identification(), value("IMIE", "info_imie").identification(),
        value("DATA", "info_data")};
    const auto taxpayer =
        joined({{value("NIP", "dane_nip"), value("NAZWA", "dane_nazwa"), value("REGON", "dane_regon")},
            addressWithCountry("dane_"), {value("INNE", "dane_inne")}});
    const auto agency = joined({{value("NAZWA", "pod_nazwa")}, addressWithCountry("pod_")});
    return OwnXml({group("INFO", info), group("DANE", taxpayer).identification(),
        group("AGENCJA", agency).identification(), group("POLA", boxes({21, 29}))});
}

} // namespace

Form version1()
{
    Form form(info(), mainRecord());
    form.attach(ordZu("ordzu_02", {.withIds = false, .secondKind = 1}).copy({"dane_nip", "dane_nazwa", "dane_regon"}));
    form.rules(rules());
    form.page(declarationPage1());
    form.ownXml(ownXml()).companyMapping(XmlMapping(companyTaxpayer()));
    form.ministryXml(ministryXml1());
    // Stored under the year and month in which the period ends.
    form.periodKey(monthOf("info_okresdo"));
    return form;
}

} // namespace tarvo::forms::cit9r
