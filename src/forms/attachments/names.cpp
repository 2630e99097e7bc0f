/*
 * Builds the rules that fill a name field from the code field beside it. Single fields get their
 * rule directly, while numbered slots go through `slotNames`, which repeats one rule over a range
 * and takes the lookup as a parameter. `sheetNames` joins both into one flat list.
 */
#include "forms/attachments/names.h"

namespace tarvo::forms::attachments {

using namespace declaration;

namespace {

/// One rule for each numbered slot of a sheet: the name of the slot's code.
std::vector<Rule> slotNames(const Cursor& sheet, const QString& slot, const Numbers& numbers, const QString& name,
    const QString& code, const std::function<Expr(const Expr&)>& lookup)
{
    std::vector<Rule> rules;
    // For `dar{}_` and number 2 the rule sets `dar2_kraj` from `dar2_krajid`, so a slot depends on
    // its own code alone.
    for (const int number : numbers)
        rules.push_back(sheet[numbered(slot, number) + name] = lookup(sheet[numbered(slot, number) + code]));
    return rules;
}

} // namespace

std::vector<Rule> sheetNames()
{
    const Cursor citd("c_citd");
    const Cursor citst("c_citst");
    const Cursor citsta("c_citsta");
    const Cursor sprmt("c_sprmt");
    const auto municipality = [](const Expr& code) { return lookup("gmi", code); };

    std::vector<Rule> rules{
        sprmt["podm_kraj"] = countryName(sprmt["podm_krajid"]),
        sprmt["adre_kraj"] = countryName(sprmt["adre_krajid"]),
    };
    // The ranges include both ends: 3 + 3 + 18 + 5 slot rules follow the two of SPR/MT, 31 in all.
    for (const auto& names : {slotNames(citd, "dar{}_", {1, 3}, "kraj", "krajid", countryName),
             slotNames(citd, "obd{}_", {1, 3}, "kraj", "krajid", countryName),
             slotNames(citst, "zak{}_", {1, 18}, "gmina", "gminaid", municipality),
             slotNames(citsta, "zak{}_", {1, 5}, "kraj", "krajid", countryName)})
        rules.insert(rules.end(), names.begin(), names.end());
    return rules;
}

} // namespace tarvo::forms::attachments
