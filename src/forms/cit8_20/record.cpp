// The main record `c_form` of the CIT-8 return of 2006 and its own document, field by field as the paper form has them.
#include "forms/blocks/narrow.h"
#include "forms/cit8_20/cit8_20.h"

namespace tarvo::forms::cit8_20 {

using namespace declaration;

Layout mainRecord()
{
    Layout form("c_form");
    form.date("info_okresod", Default::firstDayOfPreviousYear()) // 4
        .date("info_okresdo", Default::lastDayOfPreviousYear())  // 5
        .text("info_uskid", 4)                                   // 6
        .text("info_us", 120)
        .integer("info_cel", 1)              // 7
        .integer("info_citst")               // 21
        .integer("info_sser")                // 22
        .integer("info_cit8o")               // 23
        .integer("info_citd")                // 24
        .integer("info_spr1")                // 25
        .integer("info_spr2")                // 26
        .text("info_nazwisko", 120)          // 67
        .date("info_data", Default::today()) // 69
        .text("info_telefon", 40)            // 70
        .choices("info_cel", {{1, "złożenie deklaracji"}, {2, "korekta deklaracji"}});
    form.fields("dane_", narrow::taxpayer()); // 1, 8 to 18
    form.integer("dane_zwolnienie", 3)        // 19
        .integer("dane_dokumentacja", 2)      // 20
        .choices("dane_zwolnienie", {{1, "tak"}, {2, "utracił prawo"}, {3, "nie"}})
        .choices("dane_dokumentacja", {{1, "tak"}, {2, "nie"}})
        .amounts(27, 66)
        .except(51, FieldType::number(6, 2)) // the rate in per cent
        .except(55, FieldType::text(4));     // the year of the exemption
    return form;
}

OwnXml ownXml()
{
    // The office, the person, the telephone and the whole taxpayer are the identification, which a copy of the fixed
    // parts takes alone.
    const std::vector<XmlEntry> info{value("OKRESOD", "info_okresod"), value("OKRESDO", "info_okresdo"),
        named("US", "info_us", "info_uskid").identification(), value("CEL", "info_cel"), value("CITST", "info_citst"),
        value("SSER", "info_sser"), value("CIT8O", "info_cit8o"), value("CITD", "info_citd"),
        value("SPR1", "info_spr1"), value("SPR2", "info_spr2"), value("NAZWISKO", "info_nazwisko").identification(),
        value("DATA", "info_data"), value("TELEFON", "info_telefon").identification()};
    std::vector<XmlEntry> taxpayer = narrow::taxpayerXml("dane_");
    taxpayer.push_back(value("ZWOLNIENIE", "dane_zwolnienie"));
    taxpayer.push_back(value("DOKUMENTACJA", "dane_dokumentacja"));
    return OwnXml({group("INFO", info), group("DANE", taxpayer).identification(), group("POLA", boxes({27, 66}))});
}

} // namespace tarvo::forms::cit8_20
