// The tabs of section E of the CIT-8B return: income and the losses of past years, deductions and the tax base,
// what increases the base and the tax at the rate, the reductions and the tax due.
#include "forms/blocks/boxes.h"
#include "forms/blocks/narrow.h"
#include "forms/cit8a/pages/pages.h"
#include "forms/cit8b/pages/pages.h"

namespace tarvo::forms::cit8b {

using namespace declaration;
using cit8a::amount;

namespace {

// One heading for all the limits of deductions; the limit itself goes into the text beside it.
const QString tooMuch = QStringLiteral("Zbyt duża suma odliczeń!");

// For boxes whose value follows from others. The help then explains the arithmetic to the user,
// and it has to be kept in step with the computation by hand, as nothing here derives one from the
// other.
Box computedAmount(int number, const QString& caption, const QString& title, const QString& help = {})
{
    return amount(number, caption, title, help).computed();
}

// The free-text name of a deduction, whose amount stands in the next box. It is silent because no
// figure depends on it.
Box title(int number, const QString& caption, const QString& helpTitle, const QString& help)
{
    return numbered(p(number), number, caption).help(helpTitle, help).maxLength(240).silent();
}

/// A difference of two boxes that is entered as 0 when it is not positive.
QString floored(int from, int less)
{
    // `arg` fills the lowest marker left, so the first call sets the box to subtract from and the
    // second the box subtracted. `floored(24, 25)` gives the rule of box 26, and `floored(25, 24)`
    // that of box 27.
    return QStringLiteral("Od kwoty z poz.%1 należy odjąć kwotę z poz.%2. Jeżeli różnica jest liczbą ujemną, należy "
                          "wpisać 0.")
        .arg(from)
        .arg(less);
}

// Boxes 24 to 38. Incomes of 500 and losses of 620 leave 0 in box 26 and 120 in box 27; with the
// figures exchanged it is box 26 that holds 120. Further boxes rely on this split: the limits of
// deductions start from 26, and the increases of the base look at 27.
Tab incomeAndPastLosses()
{
    const QString losses = "Należy wykazać straty z lat ubiegłych wykazane w zeznaniach za te lata.";
    std::vector<Item> past;
    // Years stand in the even boxes 28 to 36 and their amounts in the odd ones after them. The
    // same steps are made when the Ministry document is written, and the help of box 38 lists the
    // five amounts, so another pair would have to be added in all three places. The year is
    // silent, while the amount is not, since box 38 sums it.
    for (int year = 28; year <= 36; year += 2) {
        past.emplace_back(numbered(p(year), year, "Rok straty")
                              .help("Straty z lat ubiegłych - Rok poniesienia straty", losses)
                              .mask(masks::year)
                              .maxLength(4)
                              .silent());
        past.emplace_back(amount(year + 1, "Kwota straty", "Straty z lat ubiegłych - Kwota straty", losses));
    }
    past.emplace_back(computedAmount(38, "Kwota straty z lat ubiegłych podlegająca odliczeniu",
        "Kwota straty z lat ubiegłych podlegająca odliczeniu", "Suma kwot z poz.29, 31, 33, 35 i 37."));
    return tab("E.1,2",
        {section(" E.1. Dochód / strata",
             {amount(24, "Suma dochodów spółek",
                  "Suma dochodów spółek wchodzących w skład podatkowej grupy kapitałowej - art.7a ust.1 ustawy"),
                 amount(25, "Suma strat spółek",
                     "Suma strat spółek wchodzących w skład podatkowej grupy kapitałowej - art.7a ust.1 ustawy"),
                 computedAmount(26, "Dochód", "Dochód - art.7a ust.1 ustawy", floored(24, 25)),
                 computedAmount(27, "Strata", "Strata - art.7a ust.1 ustawy", floored(25, 24))}),
            section(" E.2. Straty z lat ubiegłych zgodnie z art.7 ust.4 ustawy", std::move(past))});
}

// Boxes 39 to 47. The comparisons are built once as expressions over the boxes and shared by the
// boxes they concern, so a donation can draw a warning because of an amount typed in another box.
Tab deductionsAndBase()
{
    const QString tenth = "Kwota odliczeń z tytułu darowizn na cele wymienione w tym przepisie nie może przekroczyć "
                          "10% kwoty dochodu wykazanego w poz.26.";
    const QString notAboveIncome = "Suma odliczanych kwot w poszczególnych pozycjach oraz łączna suma odliczeń nie "
                                   "może przekroczyć kwoty z poz.26 pomniejszonej o kwotę z poz.38.";
    // The deductions only warn: a tenth of the income for the donations of boxes 39 and 40, the income less the
    // losses of past years for all.
    const Expr income = p(26) - p(38);
    // Rounded to the grosz, so that the limit compared is the limit shown: an income of 12345.67
    // gives 1234.57. The tenth is taken from box 26 before the losses of past years are
    // subtracted.
    const Expr tenthOfIncome = rounded(p(26) / 10, 2);
    // The two kinds of donation share a single tenth. The comparison is strict, so donations of
    // exactly the limit pass.
    const Expr aboveTenth = p(39) + p(40) > tenthOfIncome;
    // Adds the typed boxes themselves and leaves out the totals 42 and 45, which would count the
    // same amounts twice.
    const Expr aboveIncome = p(39) + p(40) + p(41) + p(44) > income;
    // Both limits are needed, as either can be the lower one. With 100000 in box 26 and 95000 in
    // box 38 the tenth is 10000, but only 5000 of income is left, so a donation of 6000 breaks the
    // second limit alone. Without past losses the tenth is reached first.
    const auto donation = [&](int number, const QString& caption, const QString& helpTitle) {
        return amount(number, caption, helpTitle, tenth)
            .warnWhen(aboveTenth, tooMuch, narrow::limitText(tenthOfIncome))
            .warnWhen(aboveIncome, tooMuch, narrow::limitText(income));
    };
    // Box 41 has no tenth to keep, only the income. Box 44 reaches the same income limit through
    // the total 42, which stands for 39, 40 and 41. Box 47 is measured against the base in 46,
    // that is, after the losses and all the deductions of E.3 are taken off.
    return tab("E.3-5",
        {section(" E.3. Odliczenia od dochodu",
             {donation(39, "Odliczenie darowizn wg art.18 ust.1 pkt 1",
                  "Odliczenia darowizn zgodnie z art.18 ust.1 pkt 1 ustawy"),
                 donation(40, "Odliczenie darowizn na cele religijne",
                     "Odliczenia darowizn na cele kultu religijnego zgodnie z art.18 ust.1 pkt 7 ustawy"),
                 amount(41, "Odliczenie darowizn na podstawie odrębnych ustaw",
                     "Odliczenia darowizn na podstawie odrębnych ustaw", notAboveIncome)
                     .warnWhen(aboveIncome, tooMuch, narrow::limitText(income)),
                 computedAmount(
                     42, "Ogółem odliczenia darowizny", "Ogółem odliczenia darowizny", "Suma kwot z poz.39, 40 i 41."),
                 Pair{"Inne odliczenia (43):",
                     title(43, "Inne odliczenia", "Inne odliczenia od dochodu - wymienić tytuł", notAboveIncome), {},
                     amount(44, "Inne odliczenia - kwota", "Inne odliczenia od dochodu", notAboveIncome)
                         .warnWhen(p(42) + p(44) > income, tooMuch, narrow::limitText(income))},
                 computedAmount(45, "Razem odliczenia", "Razem odliczenia od dochodu", "Suma kwot z poz.42 i 44.")}),
            section(" E.4. Podstawa opodatkowania",
                {computedAmount(46, "Podstawa opodatkowania", "Podstawa opodatkowania - art.18 ust.1 ustawy",
                    "Od kwoty z poz.26 należy odjąć sumę kwot z poz.38 i 45.")}),
            section(" E.5. Odliczenia od podstawy opodatkowania",
                {amount(47, "Wydatki na nowe technologie", "Wydatki na nabycie nowej technologii",
                    "Kwota nie może przekroczyć kwoty z poz.46.")
                        .warnWhen(p(47) > p(46), tooMuch, narrow::limitText(p(46)))})});
}

// Boxes 48 to 56. The amount in 48 is used up first against the loss in 27, and only the rest
// raises the base, so 49 and 50 together make 48. With 1000 in box 48, a loss of 300 gives 700 in
// 49 and 300 in 50; a loss of 1500 gives 0 and 1000, and leaves 500 in box 54; no loss gives 1000
// and 0.
Tab increasesAndTax()
{
    // The rate in box 55 is typed, not computed, and is not silent, because the tax in box 56
    // follows from it and from the base in 53. The label after it supplies the percent sign, so
    // the box holds the bare number.
    return tab("E.6-9",
        {section(" E.6. Kwoty zwiększające podstawę opodatkowania / zmniejszające stratę",
             {amount(48, "Wydatki odliczone - w związku z utratą prawa do odliczeń",
                  "Kwota odliczonych wydatków - w związku z utratą prawa do odliczeń"),
                 computedAmount(49, "Kwota zwiększająca podstawę opodatkowania",
                     "Kwota odliczonych wydatków - w związku z utratą prawa do odliczeń - Kwota zwiększająca "
                     "podstawę opodatkowania",
                     "Jeżeli kwota z poz.27 jest równa 0, należy wpisać kwotę z poz.48. Jeżeli kwota z poz.27 jest "
                     "dodatnia i mniejsza od kwoty z poz.48, należy od kwoty z poz.48 odjąć kwotę z poz.27. Jeżeli "
                     "kwota z poz.27 jest dodatnia i większa od kwoty z poz.48, należy wpisać 0."),
                 computedAmount(50, "Kwota zmniejszająca stratę",
                     "Kwota odliczonych wydatków - w związku z utratą prawa do odliczeń - Kwota zmniejszająca "
                     "stratę",
                     "Od kwoty z poz.48 należy odjąć kwotę z poz.49."),
                 amount(51, "Dochód osiągnięty poza terytorium RP",
                     "Kwota dochodu osiągniętego poza terytorium RP podlegająca opodatkowaniu łącznie z dochodami "
                     "osiągniętymi na terytorium RP - art.20 ustawy"),
                 computedAmount(52, "Razem kwota zwiększająca podstawę opodatkowania",
                     "Razem kwota zwiększająca podstawę opodatkowania", "Suma kwot z poz.49 i 51.")}),
            section(" E.7. Podstawa opodatkowania / strata po uwzględnieniu kwot z E.5. i E.6.",
                {computedAmount(53, "Podstawa opodatkowania", "Podstawa opodatkowania",
                     "(podaje się po zaokrągleniu do pełnych złotych)"),
                    computedAmount(54, "Strata", "Strata", "Od kwoty z poz.27 należy odjąć kwotę z poz.50.")}),
            section(" E.8. Podatek według stawki",
                {numbered(p(55), 55, "Stawka podatku")
                        .help("Stawka podatku - art.19 ustawy", "(podać wysokość stawki)")
                        .mask(masks::rate),
                    Label{"%", {}, {}},
                    computedAmount(
                        56, "Podatek według stawki", "Podatek według stawki z poz.55, obliczony od kwoty z poz.53")})});
}

// Boxes 57 to 61. The tax in box 56 is the ceiling for all the reductions, as the income is for
// the deductions.
Tab taxDue()
{
    const QString notAboveTax = "Suma odliczanych kwot w poszczególnych pozycjach oraz łączna suma odliczeń nie może "
                                "przekroczyć kwoty podatku z poz.56.";
    // Tests the two reductions together, and both boxes carry the warning. With a tax of 1900,
    // reductions of 1500 and 500 are too much although each fits alone; 1500 and 400 are accepted.
    const Expr aboveTax = p(57) + p(59) > p(56);
    return tab("E.9,10",
        {section(" E.9. Zwolnienia, odliczenia i obniżki podatku",
             {amount(57, "Odliczenia od podatku wg art.20", "Odliczenia od podatku zgodnie z art.20 ustawy",
                  "Kwota podatku zapłaconego za granicą od dochodu wykazanego w poz.51.")
                     .warnWhen(aboveTax, tooMuch, narrow::limitText(p(56))),
                 Pair{"Inne obniżki (58):",
                     title(58, "Inne obniżki", "Obniżki z innych tytułów - wymienić tytuł", notAboveTax), {},
                     amount(59, "Inne obniżki - kwota", "Obniżki z innych tytułów", notAboveTax)
                         .warnWhen(aboveTax, tooMuch, narrow::limitText(p(56)))},
                 computedAmount(60, "Ogółem obniżki i odliczenia od podatku", "Ogółem obniżki i odliczenia od podatku",
                     "Suma kwot z poz.57 i 59.")}),
            section(" E.10. Podatek należny",
                {computedAmount(61, "Podatek należny", "Podatek należny za rok podatkowy",
                    "(podaje się po zaokrągleniu do pełnych złotych)")})});
}

} // namespace

// In the order of the box numbers, 24 to 61, which continues the tabs before and leads to the
// advances from 62.
std::vector<Tab> tabsOfE()
{
    return {incomeAndPastLosses(), deductionsAndBase(), increasesAndTax(), taxDue()};
}

} // namespace tarvo::forms::cit8b
