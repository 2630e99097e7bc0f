// The IKE-2 information: the issuing institution, the institution that keeps the account, the saver and the
// payments, with each country's name following its code.
#include "forms/ike2_01/ike2_01.h"

#include "forms/attachments/ownxml/elements.h"
#include "forms/blocks/address.h"
#include "forms/blocks/saver.h"

namespace tarvo::forms::ike2_01 {

using namespace declaration;
using attachments::ownxml::addressWithCountry;
using attachments::ownxml::joined;

namespace {

FormInfo info()
{
    return {.type = "IKE-2",
        .version = 1,
        .variant = 1,
        .group = "Inne",
        .name = "Informacja IKE-2",
        .description = "Informacja o środkach zgromadzonych przez oszczędzającego na indywidualnym koncie emerytalnym",
        .basis = "Dz.U. z 2009 r., nr 115, poz. 968",
        // Still current: no last day.
        .validFrom = QDate(2009, 7, 21),
        .report = "ike2_01",
        .documentName = "Informacja",
        .print = {.duplex = 2}};
}

Layout mainRecord()
{
    Layout form("c_form");
    form.text("info_imie", 30)               // 59
        .text("info_nazwisko", 81)           // 60
        .text("info_funkcja", 240)           // 61
        .date("info_data", Default::today()) // 62
        .text("dane_nip", 13)                // 1
        .text("dane_nazwa", 240)             // 2
        .text("dane_regon", 14)              // 3
        .fields("dane_", addressInPoland())  // 4 to 13
        .text("fina_nazwa", 240)             // 14
        .text("fina_nazwaskr", 70)           // 15
        .text("fina_regon", 14)              // 16
        .fields("fina_", addressInPoland())  // 17 to 26
        .text("fina_ike", 240)               // 27
        .fields("oszc_", saver::fields())    // 28 to 44
        .date("p45")
        .text("p46", 4)
        .currency("p47")
        .text("p48", 240)
        .date("p49")
        .currency("p50")
        .text("p51", 240)
        .date("p52")
        .currency("p53")
        .text("p54", 240)
        .text("p55", 240)
        .date("p56")
        .currency("p57")
        .currency("p58");
    return form;
}

OwnXml ownXml()
{
    // The person responsible and the issuing institution are the identification, which a copy of the fixed parts
    // takes alone.
    const std::vector<XmlEntry> info{value("IMIE", "info_imie"), value("NAZWISKO", "info_nazwisko"),
        value("FUNKCJA", "info_funkcja"), value("DATA", "info_data")};
    const auto issuer = joined({{value("NIP", "dane_nip"), value("NAZWA", "dane_nazwa"), value("REGON", "dane_regon")},
        addressWithCountry("dane_")});
    const auto institution =
        joined({{value("NAZWA", "fina_nazwa"), value("NAZWA_SKR", "fina_nazwaskr"), value("REGON", "fina_regon")},
            addressWithCountry("fina_"), {value("IKE", "fina_ike")}});
    return OwnXml({group("INFO", info).identification(), group("DANE", issuer).identification(),
        group("FINANS", institution), group("OSZCZEDZAJACY", saver::xml()), group("POLA", boxes({45, 58}))});
}

} // namespace

Form version1()
{
    Form form(info(), mainRecord());
    form.rules(f("dane_kraj") = countryName(f("dane_krajid")), f("fina_kraj") = countryName(f("fina_krajid")),
        f("oszc_kraj") = countryName(f("oszc_krajid")));
    form.page(page());
    form.ownXml(ownXml());
    // The issuing institution from the company register: its number, names and seat, nothing of its office.
    form.companyMapping(
        XmlMapping(joined({{value("NIP", "dane_nip"), value("NAZWA", "dane_nazwa"), value("REGON", "dane_regon")},
            addressWithCountry("dane_")})));
    form.periodKey(monthOf("info_data"));
    return form;
}

} // namespace tarvo::forms::ike2_01
