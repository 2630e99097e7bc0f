// The settlements of aid in a special economic zone: SSE-R in version 2 of its form and in version 4, which number
// the same concepts differently.
#include "forms/cit8/parts.h"

namespace tarvo::forms::cit8 {

using namespace declaration;

namespace {

/// An intensity in per cent as its N(6,2) box can hold it: a quotient beyond -99.99 or 999.99, which aid far above
/// the costs typed so far gives, is written as the nearest value the box holds, so that typing goes on.
Expr percentage(const Expr& quotient)
{
    return larger(smaller(rounded(quotient, 2), 999.99_dec), -99.99_dec);
}

/// The tax base from the income or loss and what reduces and increases it, in whole units and never below 0.
Expr taxBase(const Expr& income, const Expr& loss, const Expr& reductions, const Expr& increases)
{
    return positive(when(income > 0, rounded(income - reductions + increases),
        when(income == 0 && loss < increases, rounded(increases - (loss + reductions)), 0)));
}

/// The income that would be exempt: its exempt percentage, or the exempt amount as far as the income reaches.
Expr exemptIncome(const Expr& percent, const Expr& amount, const Expr& income)
{
    return when(percent > 0, rounded(percent / 100 * income, 2),
        when(amount > 0 && amount > income, income, when(income == 0, 0, amount)));
}

/// The loss not attributed to the exempt income: the part of the loss outside the exempt percentage.
Expr lossOutsideExemption(const Expr& loss, const Expr& percent)
{
    return when(isSet(loss) && isSet(percent), rounded(loss * (100 - percent) / 100, 2), 0);
}

std::vector<Rule> version2()
{
    const Cursor r("c_sser2");
    const Expr costs = r.sum(36, 38);
    std::vector<Rule> rules{
        r.p(21) = r.p(13) + r.p(15) + r.p(18),
        r.p(22) = r.p(14) + r.p(16) + r.p(19),
        r.p(23) = r.p(17) + r.p(20), // income-tax exemptions have no third column
        r.p(36) = r.p(24) + r.p(27) + r.p(30) + r.p(33),
        r.p(37) = r.p(25) + r.p(28) + r.p(31) + r.p(34),
        r.p(38) = r.p(26) + r.p(29) + r.p(32) + r.p(35),
        (r.p(39) = percentage(r.sum(21, 23) * 100 / costs)).unchangedWhen(costs == 0),
        r.p(41) = rounded(costs * r.p(40) / 100, 2),
        r.p(45) = positive(r.p(43) - r.p(44)),
        r.p(47) = positive(r.p(42) - r.p(46)),
        r.p(48) = positive(r.p(46) - r.p(42)),
        r.p(49) = smaller(r.p(42), r.p(46)),
        r.p(51) = r.p(43) - r.p(50),
    };
    for (const auto& more : {clearEachOther(r.p(53), r.p(54)),
             std::vector<Rule>{
                 r.p(55) = exemptIncome(r.p(53), r.p(54), r.p(51)),
  r.p(56) = r.p(51) - r.p(55),
  r.p(57) = lossOutsideExemption(r.p(52), r.p(53)),
  r.p(60) = positive(r.p(56) + r.p(58) - (r.p(57) + r.p(59))),
  r.p(61) = positive(r.p(57) + r.p(59) - (r.p(56) + r.p(58))),
  r.p(64) = taxBase(r.p(60), r.p(61), r.p(62), r.p(63)),
  r.p(65) = positive(r.p(61) + r.p(62) - (r.p(60) + r.p(63))),
  r.p(69) = r.p(66) - r.p(67),
  r.p(70) = positive(r.p(68) - r.p(69)),
  // What the Zone Fund is owed and what it refunds, never both and never below 0.
                 r.p(72) = positive(r.p(70) - r.p(71)),
  r.p(75) = smaller(positive(r.p(71) - r.p(70)), r.p(74)),
  r.p(76) = r.p(72) + r.p(73) - r.p(75),
  r.p(77) = r.p(73) - r.p(74) - r.p(75),
             }})
        rules.insert(rules.end(), more.begin(), more.end());
    return rules;
}

std::vector<Rule> version4()
{
    const Cursor r("c_sser");
    std::vector<Rule> rules{
        r.p(23) = r.p(15) + r.p(17) + r.p(20),
        r.p(24) = r.p(16) + r.p(18) + r.p(21),
        r.p(25) = r.p(19) + r.p(22),
        r.p(30) = r.sum(26, 29),
        (r.p(31) = percentage(r.sum(23, 25) * 100 / r.p(30))).unchangedWhen(r.p(30) == 0),
        r.p(33) = rounded(r.p(30) * r.p(32) / 100, 2),
        r.p(37) = positive(r.p(35) - r.p(36)),
        r.p(39) = positive(r.p(34) - r.p(38)),
        r.p(40) = positive(r.p(38) - r.p(34)),
        r.p(41) = smaller(r.p(34), r.p(38)),
        r.p(43) = r.p(35) - r.p(42),
    };
    for (const auto& more : {clearEachOther(r.p(45), r.p(46)),
             std::vector<Rule>{
                 r.p(47) = exemptIncome(r.p(45), r.p(46), r.p(43)),
  r.p(48) = r.p(43) - r.p(47),
  r.p(49) = lossOutsideExemption(r.p(44), r.p(45)),
  r.p(52) = positive(r.p(48) + r.p(50) - (r.p(49) + r.p(51))),
  r.p(53) = positive(r.p(49) + r.p(51) - (r.p(48) + r.p(50))),
  r.p(56) = taxBase(r.p(52), r.p(53), r.p(54), r.p(55)),
  r.p(57) = positive(r.p(53) + r.p(54) - (r.p(52) + r.p(55))),
  r.p(61) = r.p(58) - r.p(59),
  r.p(62) = positive(r.p(60) - r.p(61)),
             }})
        rules.insert(rules.end(), more.begin(), more.end());
    return rules;
}

} // namespace

std::vector<Rule> zoneRules()
{
    std::vector<Rule> rules = version2();
    for (const Rule& rule : version4())
        rules.push_back(rule);
    return rules;
}

} // namespace tarvo::forms::cit8
