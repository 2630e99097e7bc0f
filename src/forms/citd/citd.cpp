// CIT-D of version 3 on its own: the main record with the donors and donees of the sheet that the CIT-8 return
// carries, the names of the codes, ORD-ZU, the own document and the company fill.
#include "forms/citd/citd.h"

#include "forms/attachments/kinds.h"
#include "forms/attachments/ownxml/elements.h"
#include "forms/attachments/ownxml/ownxml.h"
#include "forms/blocks/address.h"
#include "forms/blocks/ordzu.h"
#include "forms/blocks/subject.h"
#include "forms/citd/parts.h"

namespace tarvo::forms::citd {

using namespace declaration;
using namespace attachments::ownxml;
using Type = FieldType;

namespace {

// Assembles the definition of the form: version3() builds it from the metadata and the record
// layout, then hangs the attachment ORD-ZU, the rules, the page and the two XML documents on it.
// The pieces meet through field names given as strings. mainRecord() declares them, while the
// rules, the own document, the copies into ORD-ZU and the period key refer to them. A field
// renamed in the layout therefore has to be renamed in those places as well, and in the pages and
// the Ministry document.
FormInfo info()
{
    return {.type = "CIT-D",
        .version = 3,
        .variant = 1,
        .group = "CIT",
        .name = "Informacja CIT-D",
        .description =
            "Informacja podatnika podatku dochodowego od osób prawnych o otrzymanych/przekazanych darowiznach",
        .basis = "Dz.U. z 2011 r., nr 265, poz. 1575",
        .validFrom = QDate(2007, 1, 1),
        .validTo = QDate(2014, 12, 31),
        .filedElectronically = true,
        .report = "citd_03",
        .documentName = "Informacja"};
}

// The number at the end of a line is the box that the pages give the field. The lengths 81 and 30
// of the surname and first name are repeated in statement().
Layout mainRecord()
{
    Layout form("c_form");
    form.date("info_okresod", Default::firstDayOfPreviousYear()) // 4
        .date("info_okresdo", Default::lastDayOfPreviousYear())  // 5
        .integer("info_zalno", 1)                                // 6
        .integer("info_zalcount", 1)                             // 6
        .text("info_uskid", 4)                                   // 7
        .text("info_us", 120)
        .integer("info_zezn", 1)             // 8
        .integer("info_cel", 1)              // 9
        .integer("info_rodzaj", 1)           // 10
        .text("info_nazwisko", 81)           // 120
        .text("info_imie", 30)               // 121
        .date("info_data", Default::today()) // 122
        .choices("info_zezn", {{1, "dotyczy podatnika nieskładającego zeznania"}, {2, "stanowi załącznik do zeznania"}})
        .choices("info_cel", {{1, "złożenie informacji"}, {2, "korekta informacji"}})
        .choices("info_rodzaj",
            {{1, "wyłącznie otrzymujący darowiznę"},
                {2, "wyłącznie przekazujący darowiznę i korzystający z odliczenia"},
                {3, "otrzymujący oraz przekazujący darowiznę i korzystający z odliczenia"}});
    form.fields("dane_", taxpayer());        // 1, 11, 12
    form.fields("dane_", addressInPoland()); // 13 to 22
    // The slots give the prefixes dar1_ to dar3_, which the pages, the rules and the XML rely on.
    // The total p23 is typed: names() holds no rule that sums the donors' amounts into it.
    form.currency("p23").slotFamily("dar{}_", {1, 3}, attachments::citdDonor());
    // The purposes of the donations received, a ticked box a 1.
    form.family("p{}", {60, 74}, Type::integer()).slotFamily("obd{}_", {1, 3}, attachments::citdDonee());
    return form;
}

/// The names of the office and of every country whose code the pages take; the donees' country of taxation has
/// none.
std::vector<Rule> names()
{
    std::vector<Rule> rules{
        f("info_us") = taxOfficeName(f("info_uskid")), f("dane_kraj") = countryName(f("dane_krajid"))};
    for (const char* slot : {"dar{}_", "obd{}_"})
        for (int n = 1; n <= 3; ++n) {
            // For the slot "dar{}_" and n = 2 the prefix is "dar2_", and the rule pushed below
            // names dar2_kraj from dar2_krajid. The two loops add six rules to the two above.
            const QString prefix = numbered(QLatin1String(slot), n);
            rules.push_back(f(prefix + "kraj") = countryName(f(prefix + "krajid")));
        }
    return rules;
}

OwnXml ownXml()
{
    // The office and the person are marked as identification, as is the whole group DANE below.
    // The period, the purpose, the kind and the date describe this one filing and stay unmarked.
    const std::vector<XmlEntry> info{value("OKRESOD", "info_okresod"), value("OKRESDO", "info_okresdo"),
        value("ZALNO", "info_zalno"), value("ZALCOUNT", "info_zalcount"),
        named("US", "info_us", "info_uskid").identification(), value("ZEZN", "info_zezn"), value("CEL", "info_cel"),
        value("RODZAJ", "info_rodzaj"), value("NAZWISKO", "info_nazwisko").identification(),
        value("IMIE", "info_imie").identification(), value("DATA", "info_data")};
    const auto taxpayer =
        joined({{value("NIP", "dane_nip"), value("NAZWA", "dane_nazwa"), value("REGON", "dane_regon")},
            addressWithCountry("dane_")});
    return OwnXml(
        {group("INFO", info), group("DANE", taxpayer).identification(), citdDonors(), citdDonees(), citdBoxes()});
}

} // namespace

Form version3()
{
    Form form(info(), mainRecord());
    // The taxpayer's number, name and REGON go over under their own field names, while dane_rodzaj
    // receives the fixed value 1.
    form.attach(ordZu("ordzu_02_1", {.narrowNames = true})
                    .copy({"dane_nip"})
                    .copy("dane_rodzaj", 1)
                    .copy({"dane_nazwa", "dane_regon"}));
    form.rules(names(), purposeFollowsOrdZu());
    form.page(informationPage());
    form.ownXml(ownXml()).companyMapping(XmlMapping(companyTaxpayer()));
    form.ministryXml(ministryXml());
    // Stored under the year and month in which the tax year ends.
    form.periodKey(monthOf("info_okresdo"));
    return form;
}

} // namespace tarvo::forms::citd
