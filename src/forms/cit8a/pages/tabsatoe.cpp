// Tabs "A" to "E.6-9" of the return: office and purpose, the group, the attachments and the group's figures, income
// and deductions, the tax base and the tax due.
#include "forms/blocks/boxes.h"
#include "forms/blocks/narrow.h"
#include "forms/blocks/ordzu.h"
#include "forms/cit8a/pages/pages.h"

namespace tarvo::forms::cit8a {

using namespace declaration;

namespace {

// Describes the first six tabs as sections and boxes; the only arithmetic here is that of the
// warning limits. A typed amount lives in p(number), and the rules in rules.cpp read it and fill
// the boxes marked computed, so a number changed here must change there too. Results run down the
// tabs: income 27 less deductions 35 gives base 36, which with 37 and 42 becomes 43, is taxed in
// 46 and reduced by 50 to the tax due in 51. Header and address boxes use named fields instead of
// numbers.
const QString tooMuch = QStringLiteral("Zbyt duża suma odliczeń!");
const QString groupName = QStringLiteral("podatkowej grupy kapitałowej");

// For boxes that the return's rules fill: a number passed here needs a rule that assigns it, as
// b(27) = positive(b(25) - b(26)) does for box 27. The help beside it often spells out the same
// arithmetic for the user, so a changed rule needs its text changed as well.
Box computedAmount(int number, const QString& caption, const QString& title, const QString& help = {})
{
    return amount(number, caption, title, help).computed();
}

/// An attachment count, which only adding and deleting sheets changes.
Box attachments(const QString& field, int number, const QString& caption, const QString& title)
{
    // The count is kept in a named header field, which the own document writes as CITST, CITD or
    // SPR2, and not in p(number).
    return numbered(f(field), number, caption).help(title).mask(masks::attachments).computed();
}

// The purpose is handled from two sides: leaving box 7 runs `purposeAsksForOrdZu`, and the rules
// include `purposeFollowsOrdZu`, so a change to this box has to be checked against both. Box 6
// holds the office's code; a rule derives its name in info_us from it.
Tab placeAndPurpose()
{
    return tab("A",
        {Label{" Zeznanie CIT-8A", {}, {}},
            section(" A. Miejsce i cel składania zeznania",
                {dateBox(f("info_okresOd"), 4, "Za okres od").help("Za okres od", "(dzień-miesiąc-rok)"),
                    dateBox(f("info_okresDo"), 5, "do").help("Za okres do", "(dzień-miesiąc-rok)"),
                    dictionaryBox(f("info_uskid"), 6, "Urząd", "usk")
                        .help("Urząd skarbowy, do którego adresowana jest deklaracja",
                            "Ilekroć jest mowa o urzędzie skarbowym - oznacza to urząd skarbowy, którym kieruje "
                            "właściwy dla podatnika naczelnik urzędu skarbowego."),
                    optionBox(f("info_cel"), 7, "Cel formularza", {"złożenie zeznania", "korekta zeznania"})
                        .help("Cel złożenia formularza",
                            "Zgodnie z art.81 Ordynacji podatkowej podatnik może skorygować złożoną deklarację "
                            "poprzez złożenie deklaracji korygującej wraz z dołączonym pisemnym uzasadnieniem "
                            "przyczyn korekty.")
                        .onLeave(purposeAsksForOrdZu())})});
}

// The tax number is box 1 although it stands beside box 8. The seat starts at 9 and the next tab
// goes on at 19, which leaves 9 to 18 for it. `companyFill` writes to the same dane_ fields, so a
// field renamed here must be renamed there.
Tab group()
{
    return tab("B",
        {section(" B.1. Dane identyfikacyjne podatkowej grupy kapitałowej",
             {textBox(f("dane_nip"), 1, "NIP", 13, "Identyfikator podatkowy NIP " + groupName),
                 textBox(f("dane_nazwa"), 8, "Nazwa firmy", 240, "Nazwa pełna " + groupName)}),
            section(" B.2. Adres siedziby podatkowej grupy kapitałowej", seatOf("dane_", 9, groupName))});
}

// No rule of this return reads box 23 or 24, as the computation of income starts at box 25; they
// are silent like the other boxes from which nothing follows.
Tab attachmentsAndFigures()
{
    return tab("C, D",
        {section(" C. Informacja o załącznikach",
             {attachments("info_citst", 19, "CIT-ST", "Liczba dołączonych załączników CIT-ST."),
                 attachments("info_citd", 20, "CIT-D", "Liczba dołączonych załączników CIT-D."),
                 attachments("info_spr2", 21, "Sprawozdanie SPR/MT",
                     "Sprawozdanie o realizacji uznanej metody ustalania ceny transakcyjnej")}),
            section(" D. Informacje dodatkowe podatkowej grupy kapitałowej",
                {optionBox(
                     f("dane_dokumentacja"), 22, "Grupa była obowiązana do sporządzania dokumentacji", {"tak", "nie"})
                        .help("Czy grupa kapitałowa była obowiązana do sporządzenia dokumentacji, o której mowa w "
                              "art.9a ust.1 ustawy"),
                    amount(23, "Łączny kapitał zakładowy spółek",
                        "Łączny kapitał zakładowy spółek wchodzących w skład podatkowej grupy kapitałowej na ostatni "
                        "dzień roku podatkowego")
                        .silent(),
                    amount(24, "Suma przychodów wszystkich spółek",
                        "Suma przychodów wszystkich spółek tworzących podatkową grupę kapitałową - art.1a ust.2 pkt "
                        "4 ustawy")
                        .silent()})});
}

Tab incomeAndDeductions()
{
    // Help for boxes 29 and 30; the tenth is stated here in words and applied in `tenthOfIncome`,
    // so the two must agree.
    const QString tenth = "Kwota odliczeń z tytułu darowizn na cele wymienione w tym przepisie nie może przekroczyć "
                          "10% kwoty dochodu wykazanego w poz.27.";
    const QString notAbove27 = "Suma odliczanych kwot w poszczególnych pozycjach oraz łączna suma odliczeń nie może "
                               "przekroczyć kwoty z poz.27.";
    // The deductions only warn: a tenth of the income for the donations of boxes 29 and 30, the income for all.
    const Expr tenthOfIncome = rounded(p(27) / 10, 2);
    // The two boxes are tested together, not one by one. With 10 000.00 in box 27 the limit is 1
    // 000.00: 600.00 and 400.00 pass, 600.00 and 400.01 warn. An income of 1 234.56 gives 123.456,
    // compared as 123.46.
    const Expr aboveTenth = p(29) + p(30) > tenthOfIncome;
    // Adds the typed boxes; the rules reach the same sum in box 35, through 32 = 29 + 30 + 31 and
    // 35 = 32 + 34. With 10 000 in box 27, entries of 600, 300, 5 000 and 4 200 make 10 100 and
    // warn, although the donations of 900 keep within their tenth.
    const Expr aboveIncome = p(29) + p(30) + p(31) + p(34) > p(27);
    // Either condition can hold without the other, so a donation box carries both, each with its
    // own limit in the message. In a year of loss box 27 is 0, and a positive donation then meets
    // both.
    const auto donation = [&](int number, const QString& caption, const QString& title, const QString& help) {
        return amount(number, caption, title, help)
            .warnWhen(aboveTenth, tooMuch, narrow::limitText(tenthOfIncome))
            .warnWhen(aboveIncome, tooMuch, narrow::limitText(p(27)));
    };
    // Boxes 27 and 28 are one difference taken both ways and floored at 0, so at most one of them
    // is positive: 500 in box 25 and 800 in box 26 give 0 and 300. Box 34 tests 32 + 34 against
    // 27, which is `aboveIncome` with the donations already summed.
    return tab("E.1,2",
        {section(" E.1. Dochód / strata",
             {amount(25, "Suma dochodów spółek",
                  "Suma dochodów spółek wchodzących w skład podatkowej grupy kapitałowej - art.7a ust.1 ustawy"),
                 amount(26, "Suma strat spółek",
                     "Suma strat spółek wchodzących w skład podatkowej grupy kapitałowej - art.7a ust.1 ustawy"),
                 computedAmount(27, "Dochód", "Dochód - art.7a ust.1 ustawy",
                     "Od kwoty z poz.25 należy odjąć kwotę z poz.26. Jeżeli różnica jest liczbą ujemną, należy "
                     "wpisać 0."),
                 computedAmount(28, "Strata", "Strata - art.7a ust.1 ustawy",
                     "Od kwoty z poz.26należy odjąć kwotę z poz.25 Jeżeli różnica jest liczbą ujemną, należy wpisać "
                     "0.")}),
            section(" E.2. Odliczenia od dochodu",
                {donation(29, "Odliczenie darowizn wg art.18 ust.1 pkt 1",
                     "Odliczenia darowizn zgodnie z art.18 ust.1 pkt 1 ustawy", tenth),
                    donation(30, "Odliczenie darowizn na cele religijne",
                        "Odliczenia darowizn na cele kultu religijnego zgodnie z art.18 ust.1 pkt 7 ustawy", tenth),
                    amount(31, "Odliczenie darowizn na podstawie odrębnych ustaw",
                        "Odliczenia darowizn na podstawie odrębnych ustaw", notAbove27)
                        .warnWhen(aboveIncome, tooMuch, narrow::limitText(p(27))),
                    computedAmount(32, "Ogółem odliczenia darowizny", "Ogółem odliczenia darowizn",
                        "Suma kwot z poz.29, 30 i 31. Suma kwot z poz.29 i 30 nie może przekroczyć 10% kwoty "
                        "dochodu w poz.27 - art.18 ust.1a ustawy."),
                    // The title and its amount share one row of the paper form; the amount has no caption of its own.
                    Pair{"Inne odliczenia (33):",
                        textBox(f("p33"), 33, "Inne odliczenia", 240, "Inne odliczenia od dochodu - wymienić tytuł",
                            notAbove27)
                            .silent(),
                        {},
                        amount(34, "Inne odliczenia - kwota", "Inne odliczenia od dochodu", notAbove27)
                            .warnWhen(p(32) + p(34) > p(27), tooMuch, narrow::limitText(p(27)))},
                    computedAmount(
                        35, "Razem odliczenia", "Razem odliczenia od dochodu", "Suma kwot z poz.32 i 34.")})});
}

Tab taxBase()
{
    // Box 38 is split between the loss and the base. With a loss of 300 in box 28 and 500 in box
    // 38, box 39 takes the 200 that the loss does not absorb and box 40 the other 300, so the loss
    // left in 44 is 0. With a loss of 800, box 39 is 0, box 40 is 500 and 44 keeps 300. With no
    // loss, all 500 goes to box 39 and on into 42.
    return tab("E.3-5",
        {section(" E.3. Podstawa opodatkowania",
             {computedAmount(36, "Podstawa opodatkowania", "Podstawa opodatkowania - art.18 ust.1 ustawy",
                 "Od kwoty z poz.27 należy odjąć kwotę z poz.35.")}),
            section(" E.4. Odliczenia od podstawy opodatkowania",
                {amount(37, "Wydatki na nowe technologie", "Wydatki na nabycie nowej technologii",
                    "Kwota z poz.37 nie może przekroczyć kwoty z poz.36.")
                        .warnWhen(p(37) > p(36), tooMuch, narrow::limitText(p(36)))}),
            section(" E.5. Kwoty zwiększające podstawę opodatkowania / zmniejszające stratę",
                {amount(38, "Wydatki odliczone - w związku z utratą prawa do odliczeń",
                     "Kwota odliczonych wydatków - w związku z utratą prawa do odliczeń"),
                    computedAmount(39, "Kwota zwiększająca podstawę opodatkowania",
                        "Kwota odliczonych wydatków - w związku z utratą prawa do odliczeń - Kwota zwiększająca "
                        "podstawę opodatkowania",
                        "Jeżeli kwota z poz.28 jest równa 0, należy wpisać kwotę z poz.38. Jeżeli kwota z poz.28 "
                        "jest dodatnia i mniejsza od kwoty z poz.38, należy od kwoty z poz.38 odjąć kwotę z poz.28. "
                        "Jeżeli kwota z poz.28 jest dodatnia i większa od kwoty z poz.38, należy wpisać 0."),
                    computedAmount(40, "Kwota zmniejszająca stratę",
                        "Kwota odliczonych wydatków - w związku z utratą prawa do odliczeń - Kwota zmniejszająca "
                        "stratę",
                        "Od kwoty z poz.38 należy odjąć kwotę z poz.39."),
                    amount(41, "Dochód osiągnięty poza terytorium RP",
                        "Kwota dochodu osiągniętego poza terytorium RP podlegająca opodatkowaniu łącznie z "
                        "dochodami osiągniętymi na terytorium RP - art.20 ustawy"),
                    computedAmount(42, "Razem kwota zwiększająca podstawę opodatkowania",
                        "Razem kwota zwiększająca podstawę opodatkowania", "Suma kwot z poz.39 i 41.")})});
}

Tab taxDue()
{
    const QString notAbove46 = "Suma odliczanych kwot w poszczególnych pozycjach oraz łączna suma odliczeń nie może "
                               "przekroczyć kwoty podatku z poz.46.";
    // The sum that the rules put into box 50, against the tax before reductions. With 2 345.55 in
    // box 46, entries of 2 000.00 and 345.55 pass, and 0.01 more warns at both boxes.
    const Expr aboveTax = p(47) + p(49) > p(46);
    // Rounding happens at three steps: the base 43 to whole zlotys, the tax 46 to two decimals,
    // the tax due 51 to whole zlotys again. A base of 12 345 at a rate of 19 gives 2 345.55; less
    // 100 in box 50 that is 2 245.55, and box 51 shows 2 246. The rate is a percentage under a
    // mask of its own, so it is not built with `amount`.
    return tab("E.6-9",
        {section(" E.6. Podstawa opodatkowania / strata po uwzględnieniu kwot z E.4. i E.5.",
             {computedAmount(43, "Podstawa opodatkowania", "Podstawa opodatkowania",
                  "(podaje się po zaokrągleniu do pełnych złotych)"),
                 computedAmount(44, "Strata", "Strata", "Od kwoty z poz.28 należy odjąć kwotę z poz.40.")}),
            section(" E.7. Podatek według stawki",
                {numbered(p(45), 45, "Stawka podatku")
                        .help("Stawka podatku - art.19 ustawy", "(podać wysokość stawki)")
                        .mask(masks::rate),
                    Label{"%", {}, {}},
                    computedAmount(
                        46, "Podatek według stawki", "Podatek według stawki z poz.45, obliczony od kwoty z poz.43")}),
            section(" E.8. Zwolnienia, odliczenia i obniżki podatku",
                {amount(47, "Odliczenia od podatku wg art.20", "Odliczenia od podatku zgodnie z art.20 ustawy",
                     "Kwota podatku zapłaconego za granicą od dochodu wykazanego w poz.41.")
                        .warnWhen(aboveTax, tooMuch, narrow::limitText(p(46))),
                    Pair{"Inne obniżki (48):",
                        textBox(
                            f("p48"), 48, "Inne obniżki", 240, "Obniżki z innych tytułów - wymienić tytuł", notAbove46)
                            .silent(),
                        {},
                        amount(49, "Inne obniżki - kwota", "Obniżki z innych tytułów", notAbove46)
                            .warnWhen(aboveTax, tooMuch, narrow::limitText(p(46)))},
                    computedAmount(50, "Ogółem obniżki i odliczenia od podatku",
                        "Ogółem obniżki i odliczenia od podatku", "Suma kwot z poz.47 i 49.")}),
            section(" E.9. Podatek należny",
                {computedAmount(51, "Podatek należny", "Podatek należny za rok podatkowy",
                    "(podaje się po zaokrągleniu do pełnych złotych)")})});
}

} // namespace

// The order of this list is the order of the tabs on the page; `returnPage` appends the later ones
// after it.
std::vector<Tab> tabsAToE()
{
    return {placeAndPurpose(), group(), attachmentsAndFigures(), incomeAndDeductions(), taxBase(), taxDue()};
}

} // namespace tarvo::forms::cit8a
