// The registry row and the main record `c_form` of the CIT-8A return, field by field as the paper form numbers them;
// CIT-8B holds the same header, group and representing company.
#include "forms/blocks/address.h"
#include "forms/cit8a/parts.h"

namespace tarvo::forms::cit8a {

using namespace declaration;
using Type = FieldType;

FormInfo info()
{
    return {.type = "CIT-8A",
        .version = 8,
        .variant = 1,
        .group = "CIT",
        .name = "Zeznanie CIT-8A",
        .description = "Zeznanie o wysokości osiągniętego dochodu (poniesionej straty) przez podatkową grupę "
                       "kapitałową - podatnika podatku dochodowego od osób prawnych",
        .basis = "Dz.U. z 2011 r., nr 265, poz. 1575",
        .validFrom = QDate(2007, 1, 1),
        .filedElectronically = true,
        .report = "cit8a_08",
        .documentName = "Zeznanie",
        // Both sides, and the bands that the templates mark turned.
        .print = {.duplex = 2, .rotatesBands = true}};
}

Layout groupRecord()
{
    Layout form("c_form");
    form.date("info_okresod", Default::firstDayOfPreviousYear()) // 4
        .date("info_okresdo", Default::lastDayOfPreviousYear())  // 5
        .text("info_uskid", 4)                                   // 6
        .text("info_us", 120)
        .integer("info_cel", 1)              // 7
        .integer("info_citst")               // 19
        .integer("info_citd")                // 20
        .integer("info_spr2")                // 21, SPR/MT
        .text("info_nazwisko", 120)          // 103
        .date("info_data", Default::today()) // 105
        .text("info_telefon", 40)            // 106
        .choices("info_cel", {{1, "złożenie zeznania"}, {2, "korekta zeznania"}});
    // The group: 1, 8, then its seat 9 to 18; the main record keeps no REGON.
    form.text("dane_nip", 13).text("dane_nazwa", 240);
    form.fields("dane_", addressInPoland());
    form.integer("dane_dokumentacja", 2) // 22
        .choices("dane_dokumentacja", {{1, "tak"}, {2, "nie"}});
    // The company that represents the group: 91, 92, then its seat 93 to 102.
    form.text("spol_nip", 13).text("spol_nazwa", 240);
    form.fields("spol_", addressInPoland());
    return form;
}

Layout mainRecord()
{
    Layout form = groupRecord();
    form.amounts(23, 90)
        .except(33, Type::text(240))    // the title of other deductions from income
        .except(45, Type::number(6, 2)) // the rate in per cent
        .except(48, Type::text(240));   // the title of other reductions of the tax
    return form;
}

} // namespace tarvo::forms::cit8a
