// The pages of SSE-R in version 2 of its form: the filer and the permit, aid and costs by period, the tax that
// finances the aid, the income and tax in the zone, the zone fund, two partnerships and the lists attached.
#include "forms/attachments/pages/pages.h"
#include "forms/attachments/pages/partnership.h"
#include "forms/attachments/pages/settlement.h"
#include "forms/blocks/boxes.h"

namespace tarvo::forms::attachments {

using namespace declaration;
using namespace settlement;

namespace {

// The cursor of version 2; version 4 uses c_sser, so a box copied between the two must change its
// cursor as well as its number.
const Cursor sser2("c_sser2");

// A box the filer fills in. The number is used twice, for the field and for the label, so
// renumbering a box also moves it to another field. The empty title leaves the box the title it
// starts with.
Box typed(int number, const QString& caption, const QString& help = {})
{
    return amount(sser2, number, caption, {}, help);
}

// Differs from typed only in being marked computed. No formula is attached at this point: the help
// text words the calculation for the filer and has to be kept in step with it.
Box sum(int number, const QString& caption, const QString& help = {})
{
    return typed(number, caption, help).computed();
}

const Label percent{"%", {}, {}};

Tab filerAndPermit()
{
    const auto date = [](int number, const QString& caption) {
        return dateBox(sser2.p(number), number, caption, dayMonthYear).silent();
    };
    // Nothing in part A is typed: identity and period are computed boxes. In part B both options
    // of the kind of tax are disabled, so the answer can be read but not chosen, and box 6a is
    // addressed by its field name because 6a is not a whole number. Of the boxes the filer fills
    // in here, only the question about the motor sector is not silenced.
    return tab("A, B",
        {Label{" Rozliczenie SSE-R", {}, {}},
            section(" A. Dane składającego",
                {numbered(sser2["dane_nip"], 1, "NIP").maxLength(13).computed(),
                    dateBox(sser2["info_okresod"], 4, "Za okres od", dayMonthYear).computed(),
                    dateBox(sser2["info_okresdo"], 5, "do", dayMonthYear).computed(),
                    numbered(sser2["dane_nazwa"], 6, "Nazwa").maxLength(240).computed()}),
            section(" B. Dane dotyczące działalności gospodarczej",
                {optionBox(sser2["p6a"], "6a", "Rodzaj podatku", {"od osób fizycznych", "od osób prawnych"})
                        .disable(1)
                        .disable(2)
                        .computed(),
                    numbered(sser2.p(7), 7, "Kod strefy").maxLength(2).silent(),
                    numbered(sser2.p(8), 8, "Numer zezwolenia").maxLength(40).silent(), date(9, "Data wydania"),
                    date(10, "Data rozpoczęcia"), date(11, "Data zmiany"),
                    optionBox(sser2.p(12), 12, "Sektor motoryzacyjny", {"tak", "nie"})})});
}

Tab aid()
{
    const QStringList periods{sincePermit2001, taxYear, filingYear};
    // The first row has no box for the filing year, hence the empty third entry, and that column's
    // total adds two amounts, not three: 17 and 20 go into 23, whereas 13, 15 and 18 go into 21.
    // The words naming the other kinds of aid stand below the grid as p18a, because periodGrid
    // makes amounts only.
    return tab("C.1",
        {section(" C.1. Wartość pomocy udzielonej na inwestycje wg zezwolenia sprzed 01.01.2001 r.",
            {periodGrid(sser2, periods,
                 {{"Zwolnienia i preferencje (13):", "Zwolnienia i preferencje w podatku dochodowym", {13, 14, {}},
                      {discounted}},
                     {"Ulgi w pod. od nieruchomości (15):", "Ulgi w podatku od nieruchomości", {15, 16, 17},
                         {discounted}},
                     {"Inne rodzaje pomocy (18):", "Inne", {18, 19, 20}, {discounted}},
                     {"Razem (21):", "Łączna wartość pomocy", {21, 22, 23},
                         {"Suma kwot z poz.13, 15 i 18.", "Suma kwot z poz.14, 16 i 19.", "Suma kwot z poz.17 i 20."},
                         true}}),
                Box(Box::Kind::Text, sser2["p18a"])
                    .labelled("Inne rodzaje pomocy:")
                    .help("Inne rodzaje pomocy")
                    .maxLength(40)
                    .silent()})});
}

Tab costsAndIntensity()
{
    const QString excluded = "Należy podać wartość kosztów z wyłączeniem wymienionych w pkt 4.";
    // The first period starts with the permit here, not on 01.01.2001 as in the aid grid, so the
    // two lists of periods are not interchangeable.
    const QStringList periods{sincePermit, taxYear, filingYear};
    const QString rounded = "(po zaokrągleniu do dwóch miejsc po przecinku)";
    // Numbers run across the rows, so a column steps by three: 24, 27, 30 and 33 add up to 36.
    // Non-cash contributions carry the help text on discounting instead of the one on exclusions.
    // Box 42 is typed, although its help words a calculation; with 1000 in 41 and aid of 300, 200
    // and 0 in 21 to 23, that text starts from 500 before discounting.
    return tab("C.2, 3",
        {section(" C.2. Koszty kwalifikujące się do objęcia pomocą publiczną",
             {periodGrid(sser2, periods,
                 {{"Zakup środków trwałych (24):", "Zakup albo wytworzenie we własnym zakresie środków trwałych",
                      {24, 25, 26}, {excluded}},
                     {"Rozbudowa środków trwałych (27):", "Rozbudowa lub modernizacja istniejących środków trwałych",
                         {27, 28, 29}, {excluded}},
                     {"Zakup wartości niemater. (30):", "Wytworzenie lub zakup wartości niematerialnych i prawnych",
                         {30, 31, 32}, {excluded}},
                     {"Wkłady niepieniężne (33):", "Wkłady niepieniężne", {33, 34, 35}, {discounted}},
                     {"Razem (36):", "Łączna wartość kosztów", {36, 37, 38},
                         {"Suma kwot z poz.24, 27, 30 i 33.", "Suma kwot z poz.25, 28, 31 i 34.",
                             "Suma kwot z poz.26, 29, 32 i 35."},
                         true}})}),
            section(" C.3. Intensywność pomocy",
                {percentage(sser2, 39, "Osiągnięta intensywność pomocy", {}, rounded).computed(), percent,
                    percentage(sser2, 40, "Maksymalna intensywność pomocy"), percent,
                    sum(41, "Maksymalna wartość pomocy", rounded),
                    typed(42, "Wartość pomocy do wykorzystania",
                        "Kwota z poz.41 pomniejszona o sumę poz.21, 22 i 23, a następnie zdyskontowana na dzień, w "
                        "którym upływa termin złożenia zeznania rocznego. Jeżeli wynik jest liczbą ujemną, należy "
                        "wpisać 0.")})});
}

// Weighs the aid still available, box 42, against the tax in box 46. By the help texts, 500
// against 300 gives 200 in 47, 0 in 48 and 300 in 49; 300 against 500 gives 0, 200 and 300. Box 49
// is thus the smaller of the two, and at most one of 47 and 48 is above zero.
Tab financingTax()
{
    return tab("D",
        {section(" D. Rozliczenie podatku stanowiącego źródło finansowania",
            {typed(43, "Dochód na podstawie zezwolenia sprzed 01.01.2001 r."),
                typed(44, "Straty nieodliczone w poprzednich latach"),
                sum(45, "Dochód po odliczeniu straty",
                    "Od kwoty z poz.43 należy odjąć kwotę z poz.44. Jeżeli wynik jest liczbą ujemną, nalezy wpisać "
                    "0."),
                typed(46, "Podatek dla ustalenia wielkości pomocy publicznej"),
                sum(47, "Dopuszczalna kwota udzielenia pomocy",
                    "Jeżeli kwota z poz.42 jest większa od kwoty z poz.46, należy podać różnicę kwot z poz.42 i 46, a "
                    "wynik stanowi pomoc, jaką przedsiębiorca może uzyskać po uwzględnieniu rozliczenia podatku z "
                    "poz.46. W przeciwnym wypadku wpisać 0."),
                sum(48, "Podatek przekraczający dopuszczalną pomoc",
                    "Jeżeli kwota z poz.42 jest mniejsza od kwoty z poz.46, należy podać różnicę kwot z poz.46 i 42. W "
                    "przeciwnym wypadku należy wpisać 0."),
                sum(49, "Podatek od dochodu zwolnionego",
                    "Jeżeli kwota z poz.42 jest większa lub równa kwocie wykazanej w poz.46, to neleży wpisać kwotę z "
                    "poz.46. W przeciwnym wypadku wpisać kwotę z poz.42."),
                typed(50, "Kwota dochody zwolnionego",
                    "Jeżeli kwota z poz.42 jest równa 0, należy wpisać 0. Jeżeli kwota z poz.47jest większa od 0, "
                    "należy wpisać kwotę z poz.43.")})});
}

Tab zoneIncome()
{
    Box share = percentage(sser2, 53, "Procentowa wielkość zwolnienia dochodu", {},
        "Podaje się jaka część dochodu byłaby zwolniona, jeżeli zwolnienie zostało określone procentowo. W "
        "przeciwnym wypadku wpisuje się 0.");
    Box exempt = typed(54, "Kwotowa wielkość zwolnienia dochodu",
        "Podaje się pełną kwotę zwolnienia. Nie wypełnia się równocześnie poz.53.");
    // 53 is the percentage and the amount is taken to be the next number, so the two boxes must
    // stay consecutive. The link is set before the section below takes the boxes up.
    eitherPercentageOrAmount(share, exempt, sser2, 53);
    // By the help texts, 20 per cent in 53 and 1000 in 51 give 200 in 55 and 800 in 56, and a loss
    // of 500 in 52 leaves 400 in 57. Box 51 itself rests on 43 and 50 from the tab before.
    return tab("E.1, 2",
        {section(" E.1. Dane dotyczące działalności w SSE",
             {sum(51, "Dochód w zakresie nieobjętym zwolnieniem", "Od kwoty z poz.43 należy odjąć kwotę z poz.50."),
                 typed(52, "Strata w roku podatkowym"), share, percent, exempt,
                 sum(55, "Dochód, jaki byłby zwolniony od podatku",
                     "Jeżeli kwota z poz.53 jest większa od zera, podaje się iloczyn liczby z poz.53 i kwoty z "
                     "poz.51."),
                 sum(56, "Dochód, jaki nie podlegałby zwolnieniu", "Od kwoty z poz.51 należy odjąć kwotę z poz.55."),
                 sum(57, "Strata nie przypisana do dochodu zwolnionego",
                     "Wypełnia się, jeżeli kwota z poz.52 jest większa od zera, a podatnikowi przysługiwałoby "
                     "zwolnienie od podatku części dochodu (poz.53). Kwota w tej pozycji odpowiada części straty z "
                     "poz.52, proporcjonalnej do nie podlegającej zwolnieniu części dochodu (iloczyn kwoty z poz.52 i "
                     "współczynnika o wartości 100% minus poz.53).")}),
            section(" E.2. Inne dochody / straty",
                {typed(58, "Dochody z działalności innej niż w E.1"),
                    typed(59, "Straty z działalności innej niż w E.1")})});
}

Tab taxComputation()
{
    Box reliefs = typed(62, "Ulgi od dochodu/przychodu",
        "Odpowiednio do danych wykazanych w zeznaniu podatkowym, do wysokości kwoty z poz.60.");
    // The numbers must match the box passed: the condition reads boxes 62 and 60 through the
    // cursor, not through reliefs. With 950.50 in box 60, a relief of 951 warns and 950.50 does
    // not.
    warnAbove(reliefs, sser2, 62, 60, "Ulga nie może przekroczyć dochodu!");
    Box deductions = typed(67, "Odliczenia od podatku",
        "Odpowiednio do danych wykazanych w zeznaniu podatkowym, do wysokości kwoty z poz.66.");
    warnAbove(deductions, sser2, 67, 66, "Odliczenie nie może przekroczyć podatku!");
    // Income and loss mirror each other: by the help texts 60 takes 56 and 58 less 57 and 59, and
    // 61 the reverse, each with zero as its floor. With 800, 400, 100 and 0 in 56 to 59, box 60 is
    // 500 and box 61 is 0.
    return tab("E.3",
        {section(" E.3. Obliczenie podatku",
            {sum(60, "Dochód",
                 "Od sumy kwot z poz.56 i 58 należy odjąć sumę kwot z poz.57 i 59. Jeżeli różnica jest liczbą ujemną "
                 "należy wpisać 0."),
                sum(61, "Strata przed zmniejszeniami i zwiększeniami",
                    "Od sumy kwot z poz.57 i 59 należy odjąć sumę kwot z poz.56 i 58. Jeżeli wynik jest liczbą "
                    "ujemną należy wpisać 0."),
                reliefs, typed(63, "Zwiększenie podstawy opodatkowania"),
                sum(64, "Podstawa opodatkowania", "(podaje się w pełnych złotych)"),
                sum(65, "Strata",
                    "Od sumy kwot z poz.61 i 62 należy odjąć sumę kwot z poz.60 i 63. Jeżeli różnica jest liczbą "
                    "ujemną należy wpisać 0."),
                typed(66, "Podatek"), deductions})});
}

Tab zoneFund()
{
    // Box 72 is what is still to be paid over and 75 what was paid in excess, so their help texts
    // exclude each other. With 300 in 70, advances of 100 in 71 give 200 in 72; advances of 500
    // give 0 there and 200 in 75, provided 74 holds at least that much.
    return tab("F, G",
        {section(" F. Kwota podatku podlegająca przekazaniu na rachunek funduszu strefowego",
             {typed(68, "Zapłacony podatek dochodowy"),
                 sum(69, "Podatek, który podlegałby zapłacie", "Należy podać różnicę kwot z poz.66 i 67."),
                 sum(70, "Podatek do zgromadzenia na Funduszu Strefowym",
                     "Należy wpisać różnicę kwot z poz.68 i 69. Jeżeli wynik jest liczbą ujemną, należy wpisać 0."),
                 typed(71, "Zaliczki na podatek dochodowy"),
                 sum(72, "Podatek do przekazania na Fundusz Strefowy",
                     "Należy podać różnicę kwot z poz.70 i 71. Jeżeli różnica jest liczbą ujemną, należy wpisać 0. Nie "
                     "wypełnia się jednocześnie poz.75.")}),
            section(" G. Rozliczenie zgromadzonych przez podatnika środków na nowe inwestycje",
                {typed(73, "Środki zgromadzone w Funduszu Strefowym"),
                    typed(74, "Środki przekazane na finansowanie nowych inwestycji"),
                    sum(75, "Środki stanowiące nadpłatę",
                        "Nie wypełnia się jednocześnie poz.72. Należy podać różnicę kwot z poz.71 i 70, jednak nie "
                        "więcej niż kwota z poz.74."),
                    sum(76, "Łączna kwota środków w Funduszu Strefowym",
                        "Należy podać sumę kwot z poz.72 i 73 pomniejszoną o kwotę z poz.75."),
                    sum(77, "Pozostała kwota w Funduszu Strefowym", "Należy podać różnicę kwot z poz.73, 74 i 75.")})});
}

Tab partnershipsAndLists()
{
    const QString partH = "Część H należy wypełnić w przypadku, gdy podatnik posiada udział przynajmniej w jednej "
                          "osobowej spółce handlowej, która prowadzi działalność gospodarczą na terenie SSE, na "
                          "podstawie zezwolenia wydanego przed dniem 01.01.2001 r. W przypadku posiadania udziałów w "
                          "większej liczbie takich spółek należy dołączyć załącznik SSE/A.";
    // The counts are computed, so the filer does not type how many forms are attached.
    const auto count = [](const QString& field, int number, const QString& caption, const QString& title) {
        return numbered(sser2[field], number, caption).help(title).mask(masks::sheet).computed();
    };
    // Each partnership takes five numbers, 78 to 82 and 83 to 87, so the counts go on at 88.
    // Another block in between would shift them.
    return tab("H, I",
        {section(" H.1. Dane spółki i adres siedziby (1)", partnershipBoxes(sser2, 1, 78, partH)),
            section(" H.2. Dane spółki i adres siedziby (2)", partnershipBoxes(sser2, 2, 83, partH)),
            section(" I. Informacja o załącznikach",
                {count("info_ssea", 88, "SSE/A", "Liczba dołączonych formularzy SSE/A"),
                    count("info_ssera", 89, "SSE-R/A", "Liczba dołączonych formularzy SSE-R/A")})});
}

} // namespace

Page sser2Page()
{
    // The tabs follow the parts of the form, and the calculations run the same way: box 69 on the
    // fund's tab, for instance, rests on 66 and 67 of the tab before.
    return {"pagSser2",
        {filerAndPermit(), aid(), costsAndIntensity(), financingTax(), zoneIncome(), taxComputation(), zoneFund(),
            partnershipsAndLists()}};
}

} // namespace tarvo::forms::attachments
