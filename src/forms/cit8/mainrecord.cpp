// The registry row and the main record `c_form` of the CIT-8 return, field by field as the paper form numbers them.
#include "forms/blocks/address.h"
#include "forms/blocks/subject.h"
#include "forms/cit8/parts.h"

namespace tarvo::forms::cit8 {

using namespace declaration;
using Type = FieldType;

FormInfo info()
{
    return {.type = "CIT-8",
        .version = 21,
        .variant = 1,
        .group = "CIT",
        .name = "Zeznanie CIT-8",
        .description = "Zeznanie o wysokości osiągniętego dochodu (poniesionej straty) przez podatnika podatku "
                       "dochodowego od osób prawnych",
        .basis = "Dz.U. z 2011 r., nr 265, poz. 1575",
        .validFrom = QDate(2007, 1, 1),
        .validTo = QDate(2014, 12, 31),
        .filedElectronically = true,
        .report = "cit8_21",
        .documentName = "Zeznanie",
        .print = {.title = "Zeznanie CIT-8", .duplex = 2, .rotatesBands = true}};
}

// The counts of boxes 22 to 26 are filled from the sheets by attachKinds(), which names these
// fields in countInto(). It also looks up info_nazwisko here to learn its width, so the record has
// to exist before the attachments are added.
Layout mainRecord()
{
    Layout form("c_form");
    // The defaults propose the whole previous calendar year: a return opened in 2013 starts with 1
    // January to 31 December 2012. The end date also decides the month the return is stored under.
    form.date("info_okresod", Default::firstDayOfPreviousYear()) // 4
        .date("info_okresdo", Default::lastDayOfPreviousYear())  // 5
        .text("info_uskid", 4)                                   // 6
        .text("info_us", 120)
        .integer("info_cel", 1)              // 7
        .integer("info_citst")               // 22
        .integer("info_sser")                // 23, both versions together
        .integer("info_cit8o")               // 24
        .integer("info_citd")                // 25
        .integer("info_spr2")                // 26, SPR/MT
        .text("info_nazwisko", 120)          // 101
        .date("info_data", Default::today()) // 103
        .text("info_telefon", 40)            // 104
        .choices("info_cel", {{1, "złożenie zeznania"}, {2, "korekta zeznania"}});
    form.fields("dane_", taxpayer());        // 1, 8, 9
    // Both blocks use the prefix dane_, so their field names must not coincide.
    form.fields("dane_", addressInPoland()); // 10 to 19
    // The amounts call covers the 74 boxes from 27 to 100, and the two exceptions then give boxes
    // 53 and 57 types of their own, since neither holds a sum of money.
    form.integer("dane_zwolnienie", 3)       // 20
        .integer("dane_dokumentacja", 2)     // 21
        .choices("dane_zwolnienie", {{1, "tak"}, {2, "utracił prawo"}, {3, "nie"}})
        .choices("dane_dokumentacja", {{1, "tak"}, {2, "nie"}})
        .amounts(27, 100)
        .except(53, Type::number(6, 2)) // the rate in per cent
        .except(57, Type::text(4));     // the year of the exemption
    return form;
}

} // namespace tarvo::forms::cit8
