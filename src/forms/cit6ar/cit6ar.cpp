// CIT-6AR of version 1: the taxpayer and its kind, the tax base in whole zloty from the income less what goes to
// statutory purposes, and the tax at the rate typed; with ORD-ZU, the own document and the company fill.
#include "forms/cit6ar/cit6ar.h"

#include "forms/attachments/ownxml/elements.h"
#include "forms/blocks/address.h"
#include "forms/blocks/ordzu.h"
#include "forms/blocks/subject.h"
#include "forms/cit6ar/parts.h"

namespace tarvo::forms::cit6ar {

using namespace declaration;
using namespace attachments::ownxml;

namespace {

FormInfo info()
{
    return {.type = "CIT-6AR",
        .version = 1,
        .variant = 1,
        .group = "CIT",
        .name = "Deklaracja CIT-6AR",
        .description =
            "Deklaracja o wysokości podatku dochodowego od dochodów z tytułu udziału w zyskach osób prawnych",
        .basis = "Dz.U. z 2011 r., nr 265, poz. 1575",
        .validFrom = QDate(2007, 1, 1),
        .validTo = QDate(2014, 12, 31),
        .filedElectronically = true,
        .report = "cit6ar_01",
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
        .integer("info_rodzaj", 1)           // 8
        .text("info_nazwisko", 81)           // 26
        .text("info_imie", 30)               // 27
        .text("info_telefon", 20)            // 28
        .date("info_data", Default::today()) // 29
        .choices("info_cel", {{1, "złożenie deklaracji"}, {2, "korekta deklaracji"}})
        .choices("info_rodzaj",
            {{1, "spółka, o której mowa w art.25a ustawy"}, {2, "spółka, o której mowa w art.22 ust.4b ustawy"}});
    form.fields("dane_", taxpayer()).fields("dane_", addressInPoland()); // 1 and 9 to 20
    form.amounts(21, 25).except(24, FieldType::integer());               // the rate in per cent
    return form;
}

std::vector<Rule> rules()
{
    return {f("info_us") = taxOfficeName(f("info_uskid")), f("dane_kraj") = countryName(f("dane_krajid")),
        // In whole zloty and never floored: statutory purposes above the income give a base below 0.
        p(23) = rounded(p(21) - p(22)), p(25) = rounded(p(23) * p(24) / 100), purposeFollowsOrdZu()};
}

OwnXml ownXml()
{
    const std::vector<XmlEntry> info{value("OKRESOD", "info_okresod"), value("OKRESDO", "info_okresdo"),
        named("US", "info_us", "info_uskid").identification(), value("CEL", "info_cel"), value("RODZAJ", "info_rodzaj"),
        value("NAZWISKO", "info_nazwisko").identification(), value("IMIE", "info_imie").identification(),
        value("TELEFON", "info_telefon").identification(), value("DATA", "info_data")};
    const auto taxpayer =
        joined({{value("NIP", "dane_nip"), value("NAZWA", "dane_nazwa"), value("REGON", "dane_regon")},
            addressWithCountry("dane_")});
    return OwnXml({group("INFO", info), group("DANE", taxpayer).identification(), group("POLA", boxes({21, 25}))});
}

} // namespace

Form version1()
{
    Form form(info(), mainRecord());
    form.attach(ordZu("ordzu_02_1").copy({"dane_nip", "dane_nazwa", "dane_regon"}));
    form.rules(rules());
    form.page(declarationPage());
    form.ownXml(ownXml()).companyMapping(XmlMapping(companyTaxpayer()));
    form.ministryXml(ministryXml());
    // Stored under the year and month in which the period ends.
    form.periodKey(monthOf("info_okresdo"));
    return form;
}

} // namespace tarvo::forms::cit6ar
