// The boxes of the CIT-8 return of 2006 that follow from others: income and loss, the tax base and the tax due.
#include "forms/cit8_20/cit8_20.h"

namespace tarvo::forms::cit8_20 {

using namespace declaration;

std::vector<Rule> rules()
{
    const Expr revenue = p(27) + p(28) + p(29) + p(30);
    const Expr costs = p(31) + p(32);
    const Expr tax = p(54) + p(56);
    return {
        p(33) = positive(revenue - costs),
        p(34) = positive(costs - revenue),
        p(36) = when(p(34) == 0, p(33) + p(35), when(p(34) > 0 && p(35) > p(34), p(35) - p(34), 0)),
        p(37) = when(p(34) > 0 && p(34) > p(35), p(34) - p(35), 0),
        p(41) = p(38) + p(39) + p(40),
        p(42) = positive(p(36) - p(41)),
        p(43) = positive(p(37) + p(41) - p(36)),
        p(48) = p(45) + p(46) + p(47),
        p(49) = positive(when(
            p(42) > 0, rounded(p(42) - p(44) + p(48)), when(p(42) == 0 && p(43) < p(48), rounded(p(48) - p(43)), 0))),
        p(50) = positive(p(43) + p(44) - (p(42) + p(48))),
        p(52) = rounded(p(49) * p(51) / 100, 2),
        // Not floored: deductions above the tax leave it below 0.
        p(54) = rounded(p(52) - p(53)),
        p(58) = positive(tax - p(57)),
        p(59) = positive(p(57) - tax),
        p(61) = positive(tax - p(60)),
        p(62) = positive(p(60) - tax),
        p(64) = rounded(p(63) * p(51) / 100, 2),
        f("info_us") = taxOfficeName(f("info_uskid")),
        f("dane_kraj") = countryName(f("dane_krajid")),
    };
}

} // namespace tarvo::forms::cit8_20
