// The boxes of the CIT-8A return that follow from others: sections E to I, the purpose and the names of the codes
// chosen. The counts of the sheets and the header copies follow from the attachments' own description.
#include "forms/attachments/names.h"
#include "forms/blocks/ordzu.h"
#include "forms/cit8a/parts.h"

namespace tarvo::forms::cit8a {

using namespace declaration;

namespace {

/// Sections E to I. The tax base and the tax are not floored: deductions above the income leave them below 0.
std::vector<Rule> mainReturn()
{
    // The monthly advances when any is declared, else the quarterly ones; with neither there is nothing to compare.
    const Expr declared = p(75) != 0 || p(84) != 0;
    const Expr advances = when(p(75) != 0, p(75), p(84));
    return {
        p(27) = positive(p(25) - p(26)),
        p(28) = positive(p(26) - p(25)),
        p(32) = sum(29, 31),
        p(35) = p(32) + p(34),
        p(36) = p(27) - p(35),
        // What the loss of box 28 does not absorb of the expenses deducted earlier increases the base.
        p(39) = when(p(28) > 0, positive(p(38) - p(28)), p(38)),
        p(40) = p(38) - p(39),
        p(42) = p(39) + p(41),
        p(43) = rounded(p(36) - p(37) + p(42)),
        p(44) = p(28) - p(40),
        p(46) = rounded(p(43) * p(45) / 100, 2),
        p(50) = p(47) + p(49),
        p(51) = rounded(p(46) - p(50)),
        p(75) = sum(52, 74), // 23 months
        p(84) = sum(76, 83), // 8 quarters
        p(85) = when(declared, positive(p(51) - advances), 0),
        p(86) = when(declared, positive(advances - p(51)), 0),
        p(88) = positive(p(51) - p(87)),
        p(89) = positive(p(87) - p(51)),
    };
}

} // namespace

std::vector<Rule> returnRules()
{
    std::vector<Rule> rules = mainReturn();
    for (auto& more : {std::vector<Rule>{f("info_us") = taxOfficeName(f("info_uskid")),
                      f("dane_kraj") = countryName(f("dane_krajid")), f("spol_kraj") = countryName(f("spol_krajid")),
                      purposeFollowsOrdZu()},
             attachments::sheetNames()})
        rules.insert(rules.end(), more.begin(), more.end());
    return rules;
}

} // namespace tarvo::forms::cit8a
