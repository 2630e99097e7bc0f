// CIT-11R of version 1: the taxpayer with its seat, the income spent on other purposes than the statutory ones, the
// date of that expense and the tax at the rate typed in whole zloty; with ORD-ZU, the own document and the company
// fill.
#include "forms/cit11r/cit11r.h"

#include "forms/attachments/ownxml/elements.h"
#include "forms/blocks/address.h"
#include "forms/blocks/ordzu.h"
#include "forms/blocks/subject.h"
#include "forms/cit11r/parts.h"

namespace tarvo::forms::cit11r {

using namespace declaration;
using namespace attachments::ownxml;

namespace {

FormInfo info()
{
    return {.type = "CIT-11R",
        .version = 1,
        .variant = 1,
        .group = "CIT",
        .name = "Deklaracja CIT-11R",
        .description = "Deklaracja o wysokości podatku dochodowego od dochodów z dywidend oraz innych przychodów z "
                       "tytułu udziału w zyskach osób prawnych, wydatkowanych na inne cele niż wymienione w "
                       "oświadczeniu CIT-5 lub deklaracji CIT-6AR",
        .basis = "Dz.U. z 2011 r., nr 265, poz. 1575",
        .validFrom = QDate(2007, 1, 1),
        .validTo = QDate(2014, 12, 31),
        .filedElectronically = true,
        .report = "cit11r_01",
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
        .text("info_nazwisko1", 120)         // 24
        .text("info_nazwisko2", 120)         // 25
        .text("info_telefon", 20)            // 28
        .date("info_data", Default::today()) // 27
        .choices("info_cel", {{1, "złożenie deklaracji"}, {2, "korekta deklaracji"}});
    form.fields("dane_", taxpayer()).fields("dane_", addressInPoland()); // 1 and 8 to 19
    form.amounts(20, 23)
        .except(21, FieldType::date())     // the date of the expense
        .except(22, FieldType::integer()); // the rate in per cent
    return form;
}

std::vector<Rule> rules()
{
    return {f("info_us") = taxOfficeName(f("info_uskid")), f("dane_kraj") = countryName(f("dane_krajid")),
        p(23) = rounded(p(20) * p(22) / 100), purposeFollowsOrdZu()};
}

OwnXml ownXml()
{
    const std::vector<XmlEntry> info{value("OKRESOD", "info_okresod"), value("OKRESDO", "info_okresdo"),
        named("US", "info_us", "info_uskid").identification(), value("CEL", "info_cel"),
        value("NAZWISKO1", "info_nazwisko1").identification(), value("NAZWISKO2", "info_nazwisko2").identification(),
        value("TELEFON", "info_telefon").identification(), value("DATA", "info_data")};
    const auto taxpayer =
        joined({{value("NIP", "dane_nip"), value("NAZWA", "dane_nazwa"), value("REGON", "dane_regon")},
            addressWithCountry("dane_")});
    return OwnXml({group("INFO", info), group("DANE", taxpayer).identification(), group("POLA", boxes({20, 23}))});
}

} // namespace

Form version1()
{
    Form form(info(), mainRecord());
    // The taxpayer is the sheet's first subject; the second keeps its defaults.
    form.attach(ordZu("ordzu_02_1", {.kind = 1, .secondKind = 1}).copy({"dane_nip", "dane_nazwa", "dane_regon"}));
    form.rules(rules());
    form.page(declarationPage());
    form.ownXml(ownXml()).companyMapping(XmlMapping(companyTaxpayer()));
    form.ministryXml(ministryXml());
    // Stored under the year and month in which the period ends.
    form.periodKey(monthOf("info_okresdo"));
    return form;
}

} // namespace tarvo::forms::cit11r
