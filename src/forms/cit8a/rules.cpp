// The boxes of a group's return that follow from others, CIT-8A's and in its numbering CIT-8B's: sections E to I,
// the purpose and the names of the codes chosen. The counts of the sheets and the header copies follow from the
// attachments' own description.
#include "forms/attachments/names.h"
#include "forms/blocks/ordzu.h"
#include "forms/cit8a/parts.h"

namespace tarvo::forms::cit8a {

using namespace declaration;

namespace {

/// Sections E to I. The tax base and the tax are not floored: deductions above the income leave them below 0.
std::vector<Rule> mainReturn(const Numbering& numbering)
{
    const auto b = [&](int onCit8a) { return p(numbering.box(onCit8a)); };
    // The monthly advances when any is declared, else the quarterly ones; with neither there is nothing to compare.
    const Expr declared = b(75) != 0 || b(84) != 0;
    const Expr advances = when(b(75) != 0, b(75), b(84));
    std::vector<Rule> rules{
        b(27) = positive(b(25) - b(26)),
        b(28) = positive(b(26) - b(25)),
    };
    Expr deductions = b(35);
    if (numbering.pastLosses) {
        // The losses of past years, each beside its year.
        rules.push_back(p(38) = p(29) + p(31) + p(33) + p(35) + p(37));
        deductions = p(38) + b(35);
    }
    const int months = numbering.box(52);
    const int quarters = numbering.box(76);
    for (Rule& rule : std::vector<Rule>{
             b(32) = b(29) + b(30) + b(31),
             b(35) = b(32) + b(34),
             b(36) = b(27) - deductions,
             // What the loss does not absorb of the expenses deducted earlier increases the base.
             b(39) = when(b(28) > 0, positive(b(38) - b(28)), b(38)),
             b(40) = b(38) - b(39),
             b(42) = b(39) + b(41),
             b(43) = rounded(b(36) - b(37) + b(42)),
             b(44) = b(28) - b(40),
             b(46) = rounded(b(43) * b(45) / 100, 2),
             b(50) = b(47) + b(49),
             b(51) = rounded(b(46) - b(50)),
             b(75) = sum(months, months + 22),    // 23 months
             b(84) = sum(quarters, quarters + 7), // 8 quarters
             b(85) = when(declared, positive(b(51) - advances), 0),
             b(86) = when(declared, positive(advances - b(51)), 0),
             b(88) = positive(b(51) - b(87)),
             b(89) = positive(b(87) - b(51)),
         })
        rules.push_back(std::move(rule));
    return rules;
}

} // namespace

std::vector<Rule> returnRules(const Numbering& numbering)
{
    std::vector<Rule> rules = mainReturn(numbering);
    for (auto& more : {std::vector<Rule>{f("info_us") = taxOfficeName(f("info_uskid")),
                      f("dane_kraj") = countryName(f("dane_krajid")), f("spol_kraj") = countryName(f("spol_krajid")),
                      purposeFollowsOrdZu()},
             attachments::sheetNames()})
        rules.insert(rules.end(), more.begin(), more.end());
    return rules;
}

} // namespace tarvo::forms::cit8a
