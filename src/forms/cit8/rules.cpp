// The boxes of the CIT-8 return that follow from others: sections D to K, the totals of CIT-8/O that the return
// takes over, and the names of the codes chosen.
#include "forms/attachments/kinds.h"
#include "forms/attachments/names.h"
#include "forms/blocks/ordzu.h"
#include "forms/cit8/parts.h"

namespace tarvo::forms::cit8 {

using namespace declaration;

namespace {

const Cursor cit8o("c_cit8o");

/// Sections D to K of the return. Boxes 40, 41, 42, 46 and 55 are those of the CIT-8/O sheet, 0 without one.
std::vector<Rule> mainReturn()
{
    const Expr tax = p(56) + p(58);
    const Expr advances = p(82) + p(91);
    return {
        p(30) = sum(27, 29),
        p(34) = sum(31, 33),
        p(35) = positive(p(30) - p(34)),
        p(36) = positive(p(34) - p(30)),
        p(38) = when(p(36) == 0, p(35) + p(37), when(p(36) > 0 && p(37) > p(36), p(37) - p(36), 0)),
        p(39) = when(p(36) > 0 && p(36) > p(37), p(36) - p(37), 0),
        p(40) = cit8o.p(20),
        p(41) = cit8o.p(49),
        p(42) = cit8o.p(52),
        p(43) = sum(40, 42),
        p(44) = positive(p(38) - p(43)),
        p(45) = positive(p(39) + p(43) - p(38)),
        p(46) = cit8o.p(53),
        p(50) = sum(47, 49),
        // Box 46 is deducted only from an income.
        p(51) = positive(when(
            p(44) > 0, rounded(p(44) - p(46) + p(50)), when(p(44) == 0 && p(45) < p(50), rounded(p(50) - p(45)), 0))),
        p(52) = positive(p(45) + p(46) - (p(44) + p(50))),
        p(54) = rounded(p(51) * p(53) / 100, 2),
        p(55) = cit8o.p(64),
        // Not floored: deductions above the tax leave it below 0.
        p(56) = rounded(p(54) - p(55)),
        p(82) = sum(59, 81), // 23 months
        p(91) = sum(83, 90), // 8 quarters
        p(92) = positive(tax - advances),
        p(93) = positive(advances - tax),
        p(95) = positive(tax - p(94)),
        p(96) = positive(p(94) - tax),
        p(98) = rounded(p(97) * p(53) / 100),
    };
}

std::vector<Rule> dictionaryNames()
{
    std::vector<Rule> rules{
        f("info_us") = taxOfficeName(f("info_uskid")),
        f("dane_kraj") = countryName(f("dane_krajid")),
    };
    for (Rule& rule : attachments::sheetNames())
        rules.push_back(std::move(rule));
    return rules;
}

} // namespace

std::vector<Rule> returnRules()
{
    std::vector<Rule> rules = attachments::cit8oTotals(cit8o);
    for (const auto& more : {mainReturn(), dictionaryNames(), std::vector<Rule>{purposeFollowsOrdZu()}})
        rules.insert(rules.end(), more.begin(), more.end());
    return rules;
}

} // namespace tarvo::forms::cit8
