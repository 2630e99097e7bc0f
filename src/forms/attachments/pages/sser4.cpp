// The pages of SSE-R in version 4 of its form: the filer and the permit, aid and costs, the tax that finances the
// aid, the income and tax in the zone with the zone fund, two partnerships and the lists attached.
#include "forms/attachments/pages/pages.h"
#include "forms/attachments/pages/partnership.h"
#include "forms/attachments/pages/settlement.h"
#include "forms/blocks/boxes.h"

namespace tarvo::forms::attachments {

using namespace declaration;
using namespace settlement;

namespace {

// The cursor of version 4. Box numbers differ from version 2: the tax weighed against the aid is
// box 38 here and 46 there, so numbers in help texts, limits and sums cannot be carried over.
const Cursor sser("c_sser");
// Version 2 has a label of the same name; the unnamed namespace keeps both local to their files,
// as it does typed, sum and the tab functions, so each version can change on its own.
const Label percent{"%", {}, {}};

// Asks for a title, unlike its namesake in version 2, because the help of this version words many
// boxes at greater length than the caption does. An empty title would leave the box the one it
// had.
Box typed(int number, const QString& caption, const QString& title, const QString& help = {})
{
    return amount(sser, number, caption, title, help);
}

// Goes through typed, so field, mask and texts are set the same way and just the computed mark is
// added; the help describes the calculation but does not perform it.
Box sum(int number, const QString& caption, const QString& title, const QString& help = {})
{
    return typed(number, caption, title, help).computed();
}

Tab filerAndPermit()
{
    const auto date = [](int number, const QString& caption, const QString& title) {
        return dateBox(sser.p(number), number, caption).help(title, dayMonthYear).silent();
    };
    // The boxes of part A are computed, not typed. Box 7 shows the kind of tax with both options
    // disabled. Box 8 asks for the size of the enterprise, which matters again in the text of box
    // 43: a large one subtracts, a small or medium one enters the income itself. Boxes 8 and 14
    // are the two in part B that are neither silenced nor computed.
    return tab("A, B",
        {Label{"Rozliczenie SSE-R", {}, {}},
            section("A. Dane składającego",
                {numbered(sser["dane_nip"], 1, "NIP")
                        .help("Identyfikator podatkowy NIP składającego")
                        .maxLength(13)
                        .computed(),
                    dateBox(sser["info_okresOd"], 4, "Za okres od")
                        .help("Za rok podatkowy od", dayMonthYear)
                        .computed(),
                    dateBox(sser["info_okresDo"], 5, "do").help("Za rok podatkowy do", dayMonthYear).computed(),
                    numbered(sser["dane_nazwa"], 6, "Nazwa")
                        .help("Nazwa pełna składającego", "składający niebędący osobą fizyczną")
                        .maxLength(240)
                        .computed()}),
            section("B. Dane dotyczące działalności gospodarczej",
                {optionBox(sser.p(7), 7, "Rodzaj podatku", {"od osób fizycznych", "od osób prawnych"})
                        .help("Rodzaj podatku dochodowego, którego płatnikiem jest składający")
                        .disable(1)
                        .disable(2)
                        .computed(),
                    optionBox(sser.p(8), 8, "Przedsiębiorca", {"mały", "średni", "duży"})
                        .help("Składana informacja dotyczy przedsiębiorcy będącego w dniu wejścia w życie ustawy"),
                    numbered(sser.p(9), 9, "Kod strefy")
                        .help("Kod strefy ekonomicznej, ne terenie której podatnik prowadzi działalność gospodarczą")
                        .maxLength(2)
                        .silent(),
                    numbered(sser.p(10), 10, "Numer zezwolenia").help("Numer zezwolenia").maxLength(40).silent(),
                    date(11, "Data wydania", "Data wydania zezwolenia"),
                    date(12, "Data rozpoczęcia", "Data rozpoczęcia działalności"),
                    date(13, "Data zmiany", "Data zmiany zezwolenia"),
                    optionBox(sser.p(14), 14, "Sektor motoryzacyjny", {"tak", "nie"})
                        .help("Czy podatnik prowadzi działalność w sektorze motoryzacyjnym w rozumieniu art.5 ust.5 "
                              "ustawy?")})});
}

// The totals are boxes 23 to 25, one for each period; the help of box 34 later takes all three off
// the highest aid allowed.
Tab aid()
{
    // The income tax reliefs have no box for the filing year, so their third entry is empty and
    // box 25 adds just 19 and 22. With 100, 50 and 30 in 15, 17 and 20, the help text of box 23
    // gives 180. p20a holds the words for the row of box 20; it is addressed by name and labelled
    // without a number.
    return tab("C.1",
        {section("C.1. Wartość pomocy udzielonej na inwestycje wg zezwolenia sprzed 01.01.2001 r.",
            {periodGrid(sser, {sincePermit2001, taxYear, filingYear},
                 {{"Zwolnienia i preferencje (15):", "Zwolnienia i preferencje w podatku dochodowym", {15, 16, {}},
                      {discounted}},
                     {"Ulgi w pod. od nieruchomości (17):",
                         "Ulgi w podatku od nieruchomości, zgodnie z przepisami ustawy o podatkach i opłatach "
                         "lokalnych",
                         {17, 18, 19}, {discounted}},
                     {"Inne rodzaje pomocy (20):", "Inne", {20, 21, 22}, {discounted}},
                     {"Razem (23):", "Łączna wartość pomocy", {23, 24, 25},
                         {"Suma kwot z poz.15, 17 i 20.", "Suma kwot z poz.16, 18 i 21.", "Suma kwot z poz.19 i 22."},
                         true}}),
                Box(Box::Kind::Text, sser["p20a"])
                    .labelled("Inne rodzaje pomocy:")
                    .help("Inne", "(podać jakie):")
                    .maxLength(40)
                    .silent()})});
}

// Costs form a plain list in this version, one amount for each kind, where version 2 spreads them
// over three periods. The achieved intensity in 31 is computed, the highest one in 32 is typed,
// and 34 holds the aid still open that part D works with.
Tab costsAndIntensity()
{
    const QString excluded = "Należy podać wartość kosztów z wyłączeniem wymienionych w pkt 4.";
    const QString rounded = "(po zaokrągleniu do dwóch miejsc po przecinku)";
    // With no grid to add the period to the titles, box 30 appends it itself, in the same form
    // with " - " between. Its help names the range 26 to 29, so a cost added outside that range
    // would need a new text. By the help of box 34, 1000 in 33 less aid of 300, 200 and 0 leaves
    // 500 before the conversion to the filing deadline.
    return tab("C.2, 3",
        {section("C.2. Koszty kwalifikujące się do objęcia pomocą publiczną",
             {typed(26, "Zakup środków trwałych",
                  "Zakup albo wytworzenie we własnym zakresie środków trwałych lub ich spłata określona w umowie "
                  "leasingu lub innej umowie o podobnym charakterze, z wyłączeniem środków transportu nabywanych przez "
                  "przedsiębiorcę prowadzącego działalność gospodarczą w sektorze transportu, pod warunkiem zaliczenia "
                  "ich - zgodnie z odrębnymi przepisami - do składników majątku podatnika",
                  excluded),
                 typed(27, "Rozbudowa środków trwałych",
                     "Rozbudowa lub modernizacja istniejących środków trwałych, zaliczonych do wartości początkowej "
                     "tych środków trwałych zgodnie z przepisami o podatku dochodowym",
                     excluded),
                 typed(28, "Zakup wartości niematerialnych",
                     "Wytworzenie lub zakup wartości niematerialnych i prawnych związanych z uzyskaniem patentów, "
                     "licencji operacyjnych bądź opatentowanych licencji typu know-how",
                     excluded),
                 typed(29, "Wkłady niepieniężne",
                     "Wkłady niepieniężne wniesione do przedsiębiorstwa przed dniem 01.05.2004 r., spełniające "
                     "kryteria kosztów kwalifikujących się do objęcia pomocą - zgodnie z odrębnymi przepisami",
                     discounted),
                 sum(30, "Razem", "Łączna wartość kosztów - " + sincePermit, "Suma kwot z poz. od 26 do 29.")}),
            section("C.3. Intensywność pomocy",
                {percentage(sser, 31, "Osiągnięta intensywność pomocy", "Osiągnięta intensywność pomocy", rounded)
                        .computed(),
                    percent,
                    percentage(sser, 32, "Maksymalna intensywność pomocy",
                        "Maksymalna intensywność pomocy właściwa dla danego przedsiębiorcy, którego dotyczy "
                        "informacja, określona w art.5 ust.2 i 8 ustawy",
                        "(w przypadku wspólników spółek osobowych, w tym spółek cywilnych maksymalną intensywność "
                        "pomocy należy podać proporcjonalnie do udziałów w zyskach spółki)."),
                    percent, sum(33, "Maksymalna wartość pomocy", "Maksymalna wartość pomocy", rounded),
                    // Typed, although its help describes a computation.
                    typed(34, "Wartość pomocy do wykorzystania", "Wartość pomocy do wykorzystania",
                        "Kwota z poz.33 pomniejszona o sumę poz.23, 24 i 25, a następnie przeliczona na dzień, w "
                        "którym upływa termin złożenia zeznania rocznego. Jeżeli wynik jest liczbą ujemną, należy "
                        "wpisać 0.")})});
}

// Settles how much of the tax the aid can cover, by comparing box 34 with box 38. By the help
// texts, 500 against 200 gives 300 in 39, 0 in 40 and 200 in 41; 200 against 500 gives 0, 300 and
// 200. Either way 39 and 41 add up to box 34, and 40 and 41 to box 38.
Tab financingTax()
{
    // Boxes 35, 36, 38 and 42 are typed, the others computed. Box 42 depends on the comparison
    // above it: its help asks for the full income of box 35 once 39 is above zero, and for 0 when
    // no aid is left in 34.
    return tab("D",
        {section("D. Rozliczenie podatku stanowiącego źródło finansowania",
            {typed(35, "Dochód na podstawie zezwolenia sprzed 01.01.2001 r.",
                 "Dochód osiągnięty z działalności w SSE na podstawie zezwolenia wydanego przed dniem 01.01.2001 r. w "
                 "okresie, za który składana jest niniejsza informacja"),
                typed(36, "Straty nieodliczone w poprzednich latach",
                    "Równowartość strat poniesionych na tej działalności nieodliczonych w informacji SSE-R składanych "
                    "za poprzednie lata podatkowe. Wartość wykazana w poz.36 nie może przekroczyć wartości wykazanej w "
                    "poz.35.",
                    "Należy wpisać kwotę strat nie wykazanych w formularzu SSE-R złożonym za rok poprzedni."),
                sum(37, "Dochód po odliczeniu straty",
                    "Dochód osiągnięty w roku objętym informacją, z działalności w SSE na podstawie zezwolenia "
                    "wydanego "
                    "przed dniem 01.01.2001 r. po odliczenia straty, ustalony w celu określenia wielkości pomocy",
                    "Od kwoty z poz.35 należy odjąć kwotę z poz.36. Jeżeli wynik jest liczbą ujemną, nalezy wpisać "
                    "0."),
                typed(38, "Podatek dla ustalenia wielkości pomocy publicznej",
                    "Podatek od dochodu wykazanego w poz.37 wyliczony w celu ustalenia wielkości pomocy publicznej"),
                sum(39, "Dopuszczalna kwota udzielenia pomocy",
                    "Dopuszczalna kwota udzielenia pomocy po uwzględnieniu rozliczenia podatku za dany rok podatkowy",
                    "Jeżeli kwota z poz.34 jest większa od kwoty z poz.38, należy podać różnicę kwot z poz.34 i 38, a "
                    "wynik stanowi pomoc, jaką przedsiębiorca może uzyskać po uwzględnieniu rozliczenia podatku z "
                    "poz.38. W przeciwnym wypadku wpisać 0."),
                sum(40, "Podatek przekraczający dopuszczalną pomoc",
                    "Kwota podatku przekraczająca dopuszczalną intensywność pomocy",
                    "Jeżeli kwota z poz.34 jest mniejsza od kwoty z poz.38, należy podać różnicę kwot z poz.38 i 34. W "
                    "przeciwnym wypadku należy wpisać 0."),
                sum(41, "Podatek od dochodu zwolnionego",
                    "Podatek od dochodu zwolnionego z tytułu prowadzenia działalności w SSE na podstawie zezwolenia "
                    "wydanego przed dniem 01.01.2001 r.",
                    "Jeżeli kwota z poz.34 jest większa lub równa kwocie wykazanej w poz.38, to neleży wpisać kwotę z "
                    "poz.38. W przeciwnym wypadku wpisać kwotę z poz.34."),
                typed(42, "Kwota dochodu zwolnionego",
                    "Kwota dochodu zwolnionego z tytułu prowadzenia działalności na terenie strefy na podstawie "
                    "zezwolenia wydanego przed dniem 01.01.2001 r.",
                    "Jeżeli kwota z poz.34 jest równa 0, należy wpisać 0. Jeżeli kwota z poz.39 jest większa od 0, "
                    "należy wpisać kwotę z poz.35.")})});
}

Tab zoneIncome()
{
    // Common beginning of the two titles below; it ends in "- " so that the way to give the
    // figure, in per cent or as an amount, can follow.
    const QString asOf2000 = "Wielkość zwolnienia dochodu, jaka przysługiwałaby podatnikowi na podstawie przepisów o "
                             "specjalnych strefach ekonomicznych w brzmieniu obowiązującym w dniu 31 grudnia 2000 r. "
                             "- ";
    // share and exempt have to exist as named boxes before the section is put together, since
    // eitherPercentageOrAmount changes both in place.
    Box share = percentage(sser, 45, "Procentowa wielkość zwolnienia dochodu", asOf2000 + "Podać procentowo",
        "Podaje się jaka część dochodu byłaby zwolniona, jeżeli zwolnienie zostało określone procentowo. W "
        "przeciwnym wypadku wpisuje się 0.");
    Box exempt = typed(46, "Kwotowa wielkość zwolnienia dochodu", asOf2000 + "Podać kwotowo",
        "Podaje się pełną kwotę zwolnienia. Nie wypełnia się równocześnie poz.45.");
    // Covers boxes 45 and 46, the second being derived as first + 1. With 25 in 45 and 0 in 46 the
    // amount is closed; setting 45 back to 0 opens it again.
    eitherPercentageOrAmount(share, exempt, sser, 45);
    // The percentage splits the income in box 43: by the help texts, 25 per cent of 2000 puts 500
    // into 47 and leaves 1500 in 48. The loss in 44 is cut by the same share, so 800 there becomes
    // 600 in 49. The "%" label must stay between share and exempt, or it would follow the amount.
    return tab("E.1, 2",
        {section("E.1. Dane dotyczące działalności w SSE",
             {sum(43, "Dochód w zakresie nieobjętym zwolnieniem",
                  "Dochód osiągnięty w roku podatkowym, w zakresie nieobjętym rozliczeniem pomocy publicznej "
                  "(zwolnieniem), o którym mowa w części D. W przypadku małego lub średniego przedsiębiorcy należy "
                  "wpisać kwotę dochodu osiągniętego z działalności w SSE na podstawie zezwolenia wydanego przed "
                  "dniem 01.01.2001, w okresie za który składana jest niniejsza informacja.",
                  "W przypadku dużego przedsiębiorcy od kwoty z poz.35 należy odjąć kwotę z poz.42."),
                 typed(44, "Strata w roku podatkowym", "Strata osiągnięta w roku podatkowym"), share, percent, exempt,
                 sum(47, "Dochód, jaki byłby zwolniony od podatku",
                     "Dochód, jaki byłby zwolniony od podatku na podstawie przepisów o specjalnych strefach "
                     "ekonomicznych w brzmieniu obowiązującym w dniu 31 grudnia 2000 r.",
                     "Jeżeli liczba z poz.45 jest większa od zera, podaje się iloczyn liczby z poz.45 i kwoty z "
                     "poz.43."),
                 sum(48, "Dochód, jaki nie podlegałby zwolnieniu", "Dochód jaki nie podlegałby zwolnieniu od podatku",
                     "Od kwoty z poz.43 należy odjąć kwotę z poz.47."),
                 sum(49, "Strata nie przypisana do dochodu zwolnionego",
                     "Strata nie przypisana do części źródła dochodu, zwolnionej od podatku",
                     "Wypełnia się, jeżeli kwota z poz.44 jest większa od zera, a podatnikowi przysługiwałoby "
                     "zwolnienie od podatku części dochodu (poz.45). Kwota w tej pozycji odpowiada części straty z "
                     "poz.44, proporcjonalnej do nie podlegającej zwolnieniu części dochodu (iloczyn kwoty z poz.44 i "
                     "współczynnika o wartości 100% minus poz.45).")}),
            section("E.2. Inne dochody / straty",
                {typed(50, "Dochody z działalności innej niż w E.1",
                     "Dochody z działalności innej niż wymieniona w części E.1"),
                    typed(51, "Straty z działalności innej niż w E.1",
                        "Straty z działalności innej niż wymieniona w części E.1")})});
}

// Carries both the tax calculation and the zone fund, which version 2 keeps on two tabs. The chain
// runs from income and loss through reliefs and the base to the tax, then on to the part owed to
// the fund.
Tab taxAndFund()
{
    Box reliefs = typed(54, "Ulgi od dochodu/przychodu", "Ulgi od dochodu/przychodu",
        "Odpowiednio do danych wykazanych w zeznaniu podatkowym, do wysokości kwoty z poz.52.");
    // Holds box 54 against the computed income in box 52. warnAbove words the highest amount
    // itself, from the limit box, so the title given here need not name one.
    warnAbove(reliefs, sser, 54, 52, "Zbyt duża ulga!");
    Box deductions = typed(59, "Odliczenia od podatku", "Odliczenia od podatku",
        "Odpowiednio do danych wykazanych w zeznaniu podatkowym, do wysokości kwoty z poz.58.");
    // Here the limit, the tax in box 58, is itself typed: with 50 there, a deduction of 60 warns
    // and one of 50 does not.
    warnAbove(deductions, sser, 59, 58, "Zbyt duża suma odliczeń!");
    // By the help texts, 1500, 600, 100 and 0 in 48 to 51 give 1000 in 52 and 0 in 53, since a
    // negative difference becomes 0 in either box. In part F, a tax of 190 less deductions of 40
    // gives 150 in 61; with 250 paid in 60, box 62 is 100, and with 100 paid it is 0.
    return tab("E.3, F",
        {section("E.3. Obliczenie podatku",
             {sum(52, "Dochód", "Dochód",
                  "Od sumy kwot z poz.48 i 50 należy odjąć sumę kwot z poz.49 i 51. Jeżeli różnica jest liczbą ujemną "
                  "należy wpisać 0."),
                 sum(53, "Strata przed zmniejszeniami i zwiększeniami", "Strata przed zmniejszeniami i zwiększeniami",
                     "Od sumy kwot z poz.49 i 51 należy odjąć sumę kwot z poz.48 i 50. Jeżeli wynik jest liczbą "
                     "ujemną należy wpisać 0."),
                 reliefs,
                 typed(55, "Zwiększenie podstawy opodatkowania",
                     "Kwota zwiększająca podstawę opodatkowania/zmniejszająca stratę",
                     "Odpowiednio do danych wykazanych w zeznaniu podatkowym."),
                 sum(56, "Podstawa opodatkowania", "Podstawa opodatkowania", "(podaje się w pełnych złotych)"),
                 sum(57, "Strata", "Strata",
                     "Od sumy kwot z poz.53 i 54 należy odjąć sumę kwot z poz.52 i 55. Jeżeli różnica jest liczbą "
                     "ujemną należy wpisać 0."),
                 // Typed: nothing computes the tax from box 56.
                 typed(58, "Podatek", "Podatek obliczony od podstawy opodatkowania z poz.56",
                     "(po zaokrągleniu właściwym dla danego podatku)"),
                 deductions}),
            section("F. Kwota podatku podlegająca przekazaniu na rachunek funduszu strefowego",
                {typed(60, "Zapłacony podatek dochodowy",
                     "Kwota należnego i zapłaconego podatku dochodowego w terminie złożenia deklaracji o wysokości "
                     "osiągniętego dochodu, do której informacja stanowi załącznik",
                     "Wartości wykazywane w części F należy podać według stanu na ostatni dzień roku podatkowego"),
                    sum(61, "Podatek, który podlegałby zapłacie",
                        "Kwota podatku, która podlegałaby zapłacie przy uwzględnieniu zwolnień podatkowych "
                        "wynikających z art.12 w brzmieniu ustawy o SSE obowiązującym w dniu 31 grudnia 2000 r.",
                        "Należy podać różnicę kwot z poz.58 i 59."),
                    sum(62, "Podatek do zgromadzenia na Funduszu Strefowym",
                        "Kwota podatku podlegająca zgromadzeniu na rachunku Funduszu Strefowego za rok podatkowy",
                        "Należy wpisać różnicę kwot z poz.60 i 61. Jeżeli wynik jest liczbą ujemną, należy wpisać "
                        "0.")})});
}

Tab partnershipsAndLists()
{
    // The sheet has room for two partnerships; this text sends the filer to SSE/A for further
    // ones, and the count of those forms stands on the same tab.
    const QString noteG =
        "Część G należy wypełnić w przypadku, gdy podatnik posiada udział przynajmniej w jednej osobowej spółce "
        "handlowej, która prowadzi działalność gospodarczą na terenie SSE, na podstawie zezwolenia wydanego przed "
        "dniem 01.01.2001 r. W przypadku posiadania udziałów w większej liczbie osobowych spółek handlowych, "
        "prowadzących działalność gospodarczą na terenie SSE na podstawie zezwolenia wydanego przed dniem "
        "01.01.2001 r., należy dołączyć załącznik SSE/A.";
    // Takes the place of the default title of partnershipBoxes, which version 2 keeps; the slot's
    // "Spółka 1 - " is still put in front.
    const QString nip = "Identyfikator podatkowy NIP spółki";
    // Takes its field by name, because info_ssea and info_ssera are not reached by box number,
    // although their labels show one.
    const auto count = [](const QString& field, int number, const QString& caption, const QString& title) {
        return numbered(sser[field], number, caption).help(title).mask(masks::sheet).computed();
    };
    // The first numbers lie five apart, 63 and 68, because each partnership fills five boxes; the
    // second ends at 72 and the counts follow at 73. The slot must differ between the two calls,
    // or both sections would show the same sp1_ fields.
    return tab("G, H",
        {section("G.1. Dane spółki i adres siedziby (1)", partnershipBoxes(sser, 1, 63, noteG, nip)),
            section("G.2. Dane spółki i adres siedziby (2)", partnershipBoxes(sser, 2, 68, noteG, nip)),
            section("H. Informacja o załącznikach",
                {count("info_ssea", 73, "SSE/A", "Liczba dołączonych formularzy SSE/A"),
                    count("info_ssera", 74, "SSE-R/A", "Liczba dołączonych formularzy SSE-R/A")})});
}

} // namespace

Page sser4Page()
{
    // The tabs hold boxes 1 to 74 in rising order. The name is "pagSser" without the version,
    // while version 2 uses "pagSser2", which keeps the two pages apart.
    return {"pagSser",
        {filerAndPermit(), aid(), costsAndIntensity(), financingTax(), zoneIncome(), taxAndFund(),
            partnershipsAndLists()}};
}

} // namespace tarvo::forms::attachments
