// CIT-ST of version 7 put together: its two kinds of copies, CIT-ST/A and ORD-ZU, the names that follow their codes,
// the own document and the company fill.
#include "forms/citst/citst.h"

#include "forms/attachments/kinds.h"
#include "forms/attachments/ownxml/elements.h"
#include "forms/attachments/ownxml/ownxml.h"
#include "forms/blocks/address.h"
#include "forms/blocks/fields.h"
#include "forms/blocks/ordzu.h"
#include "forms/blocks/subject.h"
#include "forms/citst/parts.h"

namespace tarvo::forms::citst {

using namespace declaration;
using namespace attachments::ownxml;
namespace kinds = forms::attachments;

namespace {

FormInfo info()
{
    return {.type = "CIT-ST",
        .version = 7,
        .variant = 1,
        .group = "CIT",
        .name = "Informacja CIT-ST",
        .description = "Informacja podatnika do ustalenia należnych jednostkom samorządu terytorialnego dochodów z "
                       "tytułu udziału we wpływach z podatku dochodowego od osób prawnych",
        .basis = "Dz.U. z 2007 r., nr 230, poz. 1693",
        .validFrom = QDate(2008, 1, 1),
        .filedElectronically = true,
        // The CIT returns' CIT-ST sheet prints over "citst_07", laid out from its own pages. The first and the
        // further copies of the information filed on its own have pages of their own, and so templates of their own.
        .report = "citst_07_inf",
        .documentName = "Informacja",
        .print = {.duplex = 2, .rotatesBands = true}};
}

/// The municipality of each establishment of a copy is named by its code.
std::vector<Rule> municipalities(const Cursor& copy)
{
    std::vector<Rule> rules;
    for (int n = 1; n <= 18; ++n) {
        const QString prefix = QStringLiteral("zak%1_").arg(n);
        rules.push_back(copy[prefix + "gmina"] = lookup("gmi", copy[prefix + "gminaid"]));
    }
    return rules;
}

std::vector<Rule> names()
{
    std::vector<Rule> rules{
        f("info_us") = taxOfficeName(f("info_uskid")), f("dane_kraj") = countryName(f("dane_krajid"))};
    for (const Cursor& copy : {formCursor, Cursor("c_citst")})
        for (Rule& rule : municipalities(copy))
            rules.push_back(std::move(rule));
    const Cursor citsta("c_citsta");
    for (int n = 1; n <= 5; ++n) {
        const QString prefix = QStringLiteral("zak%1_").arg(n);
        rules.push_back(citsta[prefix + "kraj"] = countryName(citsta[prefix + "krajid"]));
    }
    return rules;
}

void attachKinds(Form& form)
{
    // A further copy repeats the whole header of the first but the manner of filing, which keeps its own 1.
    QStringList header{"info_okresod", "info_okresdo", "info_zalcount", "info_uskid", "info_us", "info_cel",
        "info_nazwisko", "info_data"};
    header << prefixed("dane_", taxpayer()) << prefixed("dane_", addressWithCode()) << "p22";
    form.attach(Attachment(kinds::citstCopy(copyLayout("c_citst", Copy::Further)), "Kolejny egzemplarz CIT-ST")
                    .page(furtherCopyPage())
                    .report("citst_07_kol")
                    .copy(header)
                    .countInto("info_zalcount", 1)
                    .numberInto("info_zalno", 2));

    form.attach(Attachment(kinds::citsta(), "Informacja CIT-ST/A")
                    .page(citstaPage())
                    .report("citsta_05_inf")
                    .copy(prefixed("dane_", taxpayer()))
                    .numberInto("info_zalno"));

    form.attach(ordZu("ORDZU_02_1")
                    .page(ordzuPage())
                    .copy({"dane_nip"})
                    .copy("dane_rodzaj", 1)
                    .copy({"dane_nazwa", "dane_regon"}));
}

/// The office and the person who prepared it, with the taxpayer, are the identification that a duplicate takes.
OwnXml ownXml()
{
    const std::vector<XmlEntry> info{value("OKRESOD", "info_okresod"), value("OKRESDO", "info_okresdo"),
        value("ZALNO", "info_zalno"), value("ZALCOUNT", "info_zalcount"),
        named("US", "info_us", "info_uskid").identification(), value("CEL", "info_cel"), value("SPOSOB", "info_sposob"),
        value("NAZWISKO", "info_nazwisko").identification(), value("DATA", "info_data")};
    const auto taxpayer =
        joined({{value("NIP", "dane_nip"), value("NAZWA", "dane_nazwa"), value("REGON", "dane_regon")},
            addressWithCountry("dane_")});
    return OwnXml({group("INFO", info), group("DANE", taxpayer).identification(), group("POLA", {value("P22", "p22")}),
                      citstEstablishments()})
        .attachmentOrder({"CIT-ST", "CIT-ST/A", "ORD-ZU"})
        .kindsByWholeType();
}

} // namespace

Layout copyLayout(const QString& cursor, Copy copy)
{
    const bool first = copy == Copy::First;
    const auto proposed = [first](const Default& value) { return first ? value : Default(); };
    Layout layout(cursor);
    layout
        .date("info_okresod", proposed(Default::firstDayOfPreviousYear())) // 4
        .date("info_okresdo", proposed(Default::lastDayOfPreviousYear()))  // 5
        .integer("info_zalno", proposed(1))                                // 6
        .integer("info_zalcount", proposed(1))                             // 6
        .text("info_uskid", 4)                                             // 7
        .text("info_us", 120)
        .integer("info_cel", proposed(1))              // 8
        .integer("info_sposob", 1)                     // 9
        .text("info_nazwisko", 120)                    // 167
        .date("info_data", proposed(Default::today())) // 169
        .choices("info_cel", {{1, "złożenie informacji"}, {2, "korekta informacji"}})
        .choices("info_sposob", {{1, "w terminie wpłaty zaliczki na podatek"}, {2, "z zeznaniem CIT-8"}});
    layout.fields("dane_", taxpayer());                                    // 1, 10, 11
    layout.fields("dane_", first ? addressInPoland() : addressWithCode()); // 12 to 21
    // Boxes 23 + 8 (n - 1) onwards; the total of employees is typed, not summed.
    layout.integer("p22").slotFamily("zak{}_", {1, 18}, kinds::citstEstablishment());
    return layout;
}

Form version7()
{
    Form form(info(), copyLayout("c_form", Copy::First));
    attachKinds(form);
    form.rules(names(), purposeFollowsOrdZu());
    form.page(firstCopyPage());
    form.ownXml(ownXml()).companyMapping(XmlMapping(companyTaxpayer()));
    form.ministryXml(ministryXml());
    // Stored under the year and month in which the period ends.
    form.periodKey(monthOf("info_okresdo"));
    return form;
}

} // namespace tarvo::forms::citst
