// The main record `c_form` of the CIT-2 declaration of 2006 and its own document, as the paper form numbers them.
#include "forms/blocks/narrow.h"
#include "forms/cit2_17/cit2_17.h"

namespace tarvo::forms::cit2_17 {

using namespace declaration;

Layout mainRecord()
{
    Layout form("c_form");
    form.date("info_okresod", narrow::firstDayOfPreviousMonth()) // 4
        .date("info_okresdo", narrow::lastDayOfPreviousMonth())  // 5
        .text("info_uskid", 4)                                   // 6
        .text("info_us", 120)
        .integer("info_cel", 1)              // 7
        .integer("info_citst")               // 50
        .integer("info_ssem")                // 51
        .integer("info_cit2o")               // 52
        .text("info_nazwisko", 120)          // 53
        .date("info_data", Default::today()) // 55
        .text("info_telefon", 40)            // 56
        .choices("info_cel", {{1, "złożenie deklaracji"}, {2, "korekta deklaracji"}});
    // The prefix `dane_` is what ownXml() and the country rule use to find these fields, so it
    // can't change here alone. Box 37 lies inside the range of amounts but holds a rate, and the
    // rule for box 38 divides it by 100: a base of 1000 in box 35 at a rate of 19 gives 1000 * 19
    // / 100 = 190.
    form.fields("dane_", narrow::taxpayer()) // 1, 8 to 18
        .amounts(19, 49)
        .except(37, FieldType::number(6, 2)); // the rate in per cent
    return form;
}

// Entries find their values by field name, so a field renamed in mainRecord() must be renamed here
// too. The box range 19 to 49 repeats the one declared there.
OwnXml ownXml()
{
    const std::vector<XmlEntry> info{value("OKRESOD", "info_okresod"), value("OKRESDO", "info_okresdo"),
        named("US", "info_us", "info_uskid").identification(), value("CEL", "info_cel"), value("CITST", "info_citst"),
        value("SSEM", "info_ssem"), value("CIT2O", "info_cit2o"), value("NAZWISKO", "info_nazwisko").identification(),
        value("DATA", "info_data"), value("TELEFON", "info_telefon").identification()};
    return OwnXml({group("INFO", info), group("DANE", narrow::taxpayerXml("dane_")).identification(),
        group("POLA", boxes({19, 49}))});
}

} // namespace tarvo::forms::cit2_17
