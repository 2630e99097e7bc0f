// The boxes of the CIT-2 declaration of 2006 that follow from others: income, the tax base, the tax and the advance.
#include "forms/cit2_17/cit2_17.h"

namespace tarvo::forms::cit2_17 {

using namespace declaration;

std::vector<Rule> rules()
{
    const Expr revenue = p(19) + p(20);
    return {
        p(22) = positive(revenue - p(21)),
        p(23) = positive(p(21) - revenue),
        p(25) = when(p(23) == 0, p(22) + p(24), when(p(22) == 0 && p(24) > p(23), p(24) - p(23), 0)),
        p(26) = when(p(23) > p(24), p(23) - p(24), 0),
        p(30) = p(27) + p(28) + p(29),
        p(34) = p(32) + p(33),
        p(35) = positive(when(p(25) > 0, rounded(p(25) - (p(30) + p(31)) + p(34)),
            when(p(25) == 0 && p(26) < p(34), rounded(p(34) - (p(26) + p(30))), 0))),
        p(36) = positive(p(26) + p(30) + p(31) - (p(25) + p(34))),
        p(38) = rounded(p(35) * p(37) / 100, 2),
        // Not floored: deductions above the tax leave it below 0, and so may the limitation of box 44.
        p(40) = rounded(p(38) - p(39)),
        p(42) = positive(p(40) - p(41)),
        p(43) = p(41) + p(42),
        p(45) = p(42) - p(44),
        p(47) = rounded(p(46) * p(37) / 100, 2),
        f("info_us") = taxOfficeName(f("info_uskid")),
        f("dane_kraj") = countryName(f("dane_krajid")),
    };
}

} // namespace tarvo::forms::cit2_17
