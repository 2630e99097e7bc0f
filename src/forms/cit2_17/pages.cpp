// The five tabs of the CIT-2 declaration of 2006, box by box as the paper form shows them, with the warnings of the
// deductions.
#include "forms/blocks/boxes.h"
#include "forms/blocks/narrow.h"
#include "forms/cit2_17/cit2_17.h"

namespace tarvo::forms::cit2_17 {

using namespace declaration;
using narrow::box;
using narrow::warnAbove;

namespace {

// Help text of the date boxes 4, 5 and 55.
const QString date = QStringLiteral("(dzień - miesiąc - rok)");
// Belongs to box 31 alone: it is shown both by the check on that box itself and by `reachesIncome`
// on the boxes that lead to the income.
const QString aboveIncome = QStringLiteral("Odliczenie nie może przekroczyć dochodu!");
// The paper form's own wording for boxes 28 and 29.
const QString aboveIncomes = QStringLiteral("Odliczenia nie może przekroczyć dochodu!");
// Shown wherever box 39 is compared with box 38, on the deduction itself as well as through
// `reachesTax`.
const QString aboveTax = QStringLiteral("Odliczenie nie może przekroczyć podatku!");

// One number serves both as the field and as the number shown, so the two can't differ. Boxes
// whose field has a name instead of a number call `box` directly.
Box amount(int number, const QString& caption, const QString& title, const QString& text = {})
{
    return box(p(number), number, caption, title, text).mask(masks::sheetAmount);
}

// The same box as `amount`, marked as computed. Nothing in this file works out its value; the help
// texts only describe the result, so a change of calculation has to be made in both places.
Box computed(int number, const QString& caption, const QString& title, const QString& text = {})
{
    return amount(number, caption, title, text).computed();
}

/// What computing boxes 25 and 38 warns of, shown after each box from which they follow: sports clubs above the
/// income, and deductions above the tax.
Box& reachesIncome(Box& box)
{
    // With 500 in box 31 and 300 in box 25 the warning appears. The limit is the whole income,
    // whereas the check on box 31 itself first takes off box 30. Returning the box by reference
    // lets this call be nested inside `reachesTax`.
    return warnAbove(box, p(31), p(25), aboveIncome);
}
Box& reachesTax(Box& box)
{
    // Compares two boxes of the fourth tab although it hangs on boxes of other tabs too: with 120
    // in box 39, lowering the base until box 38 falls to 100 brings up the warning at the box just
    // changed.
    return warnAbove(box, p(39), p(38), aboveTax);
}

// None of these boxes takes part in the totals, so none gets a warning. The purpose is a variable
// of its own because its help is set in a separate statement.
Tab taxpayer()
{
    Box purpose = optionBox(f("info_cel"), 7, "Cel formularza", {"złożenie deklaracji", "korekta deklaracji"});
    purpose.help("7. Cel złożenia formularza");
    return tab("Dane podatnika",
        {section(" A. Okres, miejsce i cel składania deklaracji",
             {box(f("info_okresod"), 4, "Za okres od", "4. Za okres od", date),
                 box(f("info_okresdo"), 5, "do", "5. Za okres do", date),
                 narrow::taxOffice(6, "6. Urząd skarbowy, do którego adresowana jest deklaracja"), purpose}),
            section(" B.1 Dane identyfikacyjne podatnika ", narrow::identification(1, 8)),
            section(" B.2 Adres siedziby podatnika", narrow::seat(9))});
}

Tab income()
{
    std::vector<Item> boxes;
    // Each box is copied out of the list, whose elements are constant, since attaching a warning
    // changes the box. Both warnings are needed: these entries lead to the income in box 25 and
    // from there, by way of the base in box 35, to the tax in box 38.
    for (Box revenue : {amount(19, "Przychody", "Przychody"),
             amount(20, "Przychody uzyskane poza RP", "Przychody uzyskane poza terytorium RP"),
             amount(21, "Koszty uzyskania przychodów", "Koszty uzyskania przychodów")})
        boxes.emplace_back(reachesTax(reachesIncome(revenue)));
    boxes.emplace_back(computed(22, "Dochód", "Dochód"));
    boxes.emplace_back(computed(23, "Strata", "Strata"));
    // Held in a variable because the warning helpers take a reference to a modifiable box, which a
    // temporary can't bind to.
    Box loss =
        amount(24, "Strata w związku z art. 7 ustawy", "Strata w związku z postanowieniami art. 7 ust. 3-4a ustawy");
    boxes.emplace_back(reachesTax(reachesIncome(loss)));
    // By the text, 500 in box 22, 0 in box 23 and 100 in box 24 give 600 here. With 0 in box 22,
    // 400 in box 23 and 1000 in box 24 it is again 600, and box 26 stays 0.
    boxes.emplace_back(computed(25, "Dochód", "Dochód",
        "Gdy poz. 23 wynosi 0: suma kwot z poz. 22 i 24; gdy poz. 22 wynosi 0, a poz. 24 jest większa od poz. 23: "
        "poz. 24 minus poz. 23; w pozostałych przypadkach 0."));
    // The opposite case: 1000 in box 23 and 400 in box 24 give a loss of 600, while box 25 is 0.
    boxes.emplace_back(computed(26, "Strata", "Strata",
        "Gdy poz. 23 jest większa od poz. 24: poz. 23 minus poz. 24; w pozostałych przypadkach 0."));
    return tab("Dochód / strata", {section(" C. Ustalenie dochodu / straty", std::move(boxes))});
}

// The six entered boxes are variables first, so that their warnings can be attached before they
// are placed in the sections. The computed ones carry none and are written in place.
Tab taxBase()
{
    Box exempt =
        amount(27, "Dochody wolne", "Dochody (przychody) wolne", "Należy wpisać kwotę z poz. 16 załącznika CIT-2/O.");
    Box deductions = amount(28, "Odliczenia od dochodu", "Odliczenia od dochodu",
        "Należy wpisać kwotę z poz. 23 załącznika CIT-2/O; odliczenie nie może przekroczyć kwoty z poz. 25 "
        "pomniejszonej o kwotę z poz. 27.");
    // With 1000 in box 25 and 300 in box 27, up to 700 is left for this deduction.
    warnAbove(deductions, p(28), p(25) - p(27), aboveIncomes);
    Box investments =
        amount(29, "Odliczenia z tytułu wydatków inwestycyjnych", "Odliczenia z tytułu wydatków inwestycyjnych",
            "Należy wpisać kwotę z poz. 26 załącznika CIT-2/O; odliczenie nie może przekroczyć kwoty z poz. 25 "
            "pomniejszonej o sumę kwot z poz. 27 i 28.");
    // What box 28 has used is no longer available: with 1000 of income, 300 in box 27 and 500 in
    // box 28, the limit is 200.
    warnAbove(investments, p(29), p(25) - (p(27) + p(28)), aboveIncomes);
    Box clubs = amount(31, "Odliczenia z tytułu wydatków na kluby sportowe",
        "Odliczenie zmniejszające podstawę opodatkowania z tytułu wydatków na działalność klubów sportowych",
        "Należy wpisać kwotę z poz. 27 załącznika CIT-2/O; odliczenie nie może przekroczyć kwoty z poz. 25 "
        "pomniejszonej o kwotę z poz. 30.");
    // Box 30 is the sum of boxes 27 to 29, so sports clubs come last. With 1000 of income and 900
    // in box 30, anything over 100 is reported.
    warnAbove(clubs, p(31), p(25) - p(30), aboveIncome);
    Box lostInvestments = amount(32, "Odliczone wydatki inwestycyjne, do których utracono prawo",
        "Kwota odliczonych w poprzednich latach wydatków inwestycyjnych - w związku z utratą prawa do odliczeń");
    Box lostZone = amount(33, "Dochody ze specjalnej strefy, do których utracono prawo",
        "Kwota zwolnionych od podatku dochodów uzyskanych z działalności gospodarczej prowadzonej na terenie "
        "specjalnej strefy ekonomicznej - w związku z utratą prawa do zwolnienia");
    // The paper form's caption of box 33 ends with a blank.
    lostZone.labelled("Dochody ze specjalnej strefy, do których utracono prawo (33): ");
    // Goes through pointers so that the variables themselves are changed. It has to run before the
    // sections are put together, because the braces there copy the boxes and a warning attached
    // later would not reach the tab. All six alter the base, through box 30, box 31 or box 34, and
    // with it the tax.
    for (Box* feeding : {&exempt, &deductions, &investments, &clubs, &lostInvestments, &lostZone})
        reachesTax(*feeding);
    // Three cases for boxes 35 and 36, by their texts. Income 1000, 600 in box 30, 100 in box 31
    // and 50 in box 34: base 350, loss 0. No income, a loss of 200, 100 in box 30 and 500 in box
    // 34: base 200, loss 0. The same with a loss of 700: base 0, as box 26 is not below box 34,
    // and loss 300.
    return tab("Podstawa podatku",
        {section(" D.1. Dochody wolne i odliczenia od dochodu",
             {exempt, deductions, investments,
                 computed(30, "Razem dochody wolne i odliczenia", "Razem dochody (przychody) wolne i odliczenia",
                     "Suma kwot z poz. 27, 28 i 29.")}),
            section(" D.2. Odliczenia od podstawy opodatkowania", {clubs}),
            section(" D.3. Kwoty zwiększające podstawę opodatkowania",
                {lostInvestments, lostZone,
                    computed(34, "Razem kwota zwiększająca podstawę",
                        "Razem kwota zwiększająca podstawę opodatkowania / zmniejszająca stratę",
                        "Suma kwot z poz. 32 i 33.")}),
            section(" D.4. Podstawa opodatkowania",
                {computed(35, "Podstawa opodatkowania", "Podstawa opodatkowania",
                     "Podaje się po zaokrągleniu do pełnego złotego. Gdy poz. 25 jest większa od 0: poz. 25 minus "
                     "suma kwot z poz. 30 i 31 plus poz. 34; gdy poz. 25 wynosi 0, a poz. 26 jest mniejsza od poz. "
                     "34: poz. 34 minus suma kwot z poz. 26 i 30; w pozostałych przypadkach, a także gdy wynik jest "
                     "ujemny, 0."),
                    computed(36, "Strata", "Strata",
                        "Suma kwot z poz. 26, 30 i 31 minus suma kwot z poz. 25 i 34; 0, gdy wynik nie jest "
                        "dodatni.")})});
}

Tab taxDue()
{
    // The rate enters both box 38 and box 47, but only the former limits a deduction, so
    // `reachesTax` is the only warning it needs.
    Box rate = box(p(37), 37, "Stawka", "Stawka podatku wg art. 19 ustawy").mask(masks::rate);
    reachesTax(rate);
    Box deductions = amount(39, "Odliczenia od podatku", "Odliczenia od podatku",
        "Należy wpisać kwotę z poz. 38 załącznika CIT-2/O; odliczenie nie może przekroczyć podatku z poz. 38.");
    // The same comparison as in `reachesTax`, here on the deduction being entered.
    warnAbove(deductions, p(39), p(38), aboveTax);
    // An example through sections E and F: tax of 100 less 30 of deductions gives 70 in box 40.
    // With 50 of earlier advances, box 42 is 20 and box 43 is 70; a limitation of 5 leaves 15 to
    // pay. If the earlier advances were 90, box 42 would be 0 and box 43 would stay at 90. Box 43
    // is what next month's declaration takes into box 41, which is entered by hand here.
    return tab("Rozliczenie podatku",
        {section(" E. Obliczenie należnego podatku",
             {rate,
                 computed(
                     38, "Podatek należny", "Podatek należny według stawki z poz. 37, obliczony od kwoty z poz. 35"),
                 deductions,
                 computed(40, "Podatek po odliczeniach", "Podatek należny po odliczeniach",
                     "Podaje się po zaokrągleniu do pełnego złotego: poz. 38 minus poz. 39.")}),
            section(" F. Ustalenie zobowiązania podatkowego",
                {amount(41, "Suma zaliczek za poprzednie miesiące", "Suma należnych zaliczek za poprzednie miesiące",
                     "Należy wpisać kwotę z poz. 43 deklaracji za poprzedni miesiąc; w pierwszej deklaracji roku "
                     "podatkowego 0."),
                    computed(42, "Należna zaliczka", "Należna zaliczka wynikająca z niniejszej deklaracji",
                        "Poz. 40 minus poz. 41; 0, gdy wynik jest ujemny."),
                    computed(43, "Suma zaliczek od początku roku", "Suma należnych zaliczek od początku roku",
                        "Suma kwot z poz. 41 i 42."),
                    amount(44, "Ograniczenie poboru zaliczek",
                        "Kwota ograniczenia poboru zaliczek do zrealizowania w deklaracji",
                        "Należy wpisać kwotę z poz. 43 załącznika CIT-2/O."),
                    computed(45, "Do zapłaty", "Zaliczka po ograniczeniu poboru - kwota do zapłaty",
                        "Od kwoty z poz. 42 należy odjąć kwotę z poz. 44.")}),
            section(" G. Inne zobowiązania podatkowe",
                {amount(46, "Dochody wg art. 17 ustawy",
                     "Dochody podatników, o których mowa w art. 17 ust. 1 ustawy, wydatkowane na cele inne niż "
                     "określone w art. 17 ust. 1b ustawy",
                     "Łącznie z dochodami uzyskanymi i niewydatkowanymi do końca 1994 r. (art. 17 ust. 1 pkt 4 i "
                     "ust. 1b ustawy)."),
                    computed(47, "Podatek należny od kwoty z poz. 46",
                        "Podatek należny według stawki z poz. 37, obliczony od kwoty z poz. 46"),
                    amount(48, "Podatek wg art. 39 ustawy", "Kwota podatku naliczona zgodnie z art. 39 ust. 4 ustawy",
                        "Należy podać kwotę podatku przypadającą do zapłaty za ostatni miesiąc okresu "
                        "sprawozdawczego."),
                    amount(49, "Odsetki", "Odsetki, o których mowa w art. 16e ustawy",
                        "Od wydatków na nabycie lub wytworzenie składników majątku, liczone do dnia, w którym okres "
                        "ich używania przekroczył rok lub zostały wprowadzone do ewidencji środków trwałych.")})});
}

Tab additional()
{
    // The attachment counts live in named fields, hence `f` instead of `p`, and use the mask for
    // counts instead of that for amounts.
    const auto count = [](const QString& field, int number, const QString& caption, const QString& title) {
        return box(f(field), number, caption, title).mask(masks::attachments);
    };
    // The three counts are ordinary entries, not marked as computed. Name and telephone have
    // limits of 120 and 40 characters.
    return tab("Informacje dodatkowe",
        {section(" H. Informacja o załącznikach",
             {count("info_citst", 50, "CIT-ST", "Liczba dołączonych załączników CIT-ST"),
                 count("info_ssem", 51, "SSE-M", "Liczba dołączonych załączników SSE-M"),
                 count("info_cit2o", 52, "CIT-2/O", "Liczba dołączonych załączników CIT-2/O")}),
            section(" I. Oświadczenie osób odpowiedzialnych",
                {box(f("info_nazwisko"), 53, "Imię i nazwisko",
                     "53. Imię i nazwisko osoby odpowiedzialnej za obliczenie podatku")
                        .maxLength(120),
                    box(f("info_data"), 55, "Data", "55. Data wypełnienia deklaracji", date),
                    box(f("info_telefon"), 56, "Telefon", "56. Telefon").maxLength(40)})});
}

} // namespace

// The order here is the order of the tabs. The warnings refer to boxes by number, not by place, so
// they go on working across tabs if a section is moved.
Page page()
{
    return {"pgfForm", {taxpayer(), income(), taxBase(), taxDue(), additional()}};
}

} // namespace tarvo::forms::cit2_17
