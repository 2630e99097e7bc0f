// The five tabs of the CIT-8 return of 2006, box by box as the paper form shows them, with the warnings of the
// deductions.
#include "forms/blocks/boxes.h"
#include "forms/blocks/narrow.h"
#include "forms/cit8_20/cit8_20.h"

namespace tarvo::forms::cit8_20 {

using namespace declaration;
using narrow::box;
using narrow::warnAbove;

namespace {

// The format hint shared by the date boxes 4, 5 and 69.
const QString date = QStringLiteral("(dzień - miesiąc - rok)");

// The caption stands by the field, while `title` and `text` make up its explanation: the paper
// form's heading, then an optional note on what to enter. As in the later return, one number
// serves as field and as box number.
Box amount(int number, const QString& caption, const QString& title, const QString& text = {})
{
    return box(p(number), number, caption, title, text).mask(masks::sheetAmount);
}

// For boxes that follow from others, whose values are left to the rules that `version20()`
// attaches. The `text` usually gives the formula, so keep the two in step.
Box computed(int number, const QString& caption, const QString& title, const QString& text = {})
{
    return amount(number, caption, title, text).computed();
}

// Unlike the counts of the later return, these are not marked computed: `version20()` sets up no
// attachment kinds, so there are no sheets to count and the user types the number.
Box count(const QString& field, int number, const QString& caption, const QString& title)
{
    return box(f(field), number, caption, title).mask(masks::attachments);
}

// A choice among buttons. The title is passed on as it stands, which is why the callers write the
// box number into it themselves, as in "7. Cel złożenia formularza".
Box options(const QString& field, int number, const QString& caption, const QStringList& buttons, const QString& title)
{
    Box group = optionBox(f(field), number, caption, buttons);
    // The explanation is set in a step of its own, after which the group itself is returned.
    group.help(title);
    return group;
}

// Sections A, B.1 and B.2 only. The rest of the taxpayer's part, B.3, stands on the last tab with
// the attachments and the statement, so this tab ends before box 19.
Tab taxpayer()
{
    // Identification is given the numbers 1 and 8 and the seat below starts at 9. The next number
    // set by hand is 19, so 9 to 18 are left to the seat.
    std::vector<Item> identification = narrow::identification(1, 8);
    return tab("Dane podatnika",
        {section(" A. Okres, miejsce i cel składania deklaracji",
             {box(f("info_okresod"), 4, "Za okres od", "Za rok podatkowy od", date),
                 box(f("info_okresdo"), 5, "do", "Za rok podatkowy do", date),
                 narrow::taxOffice(6, "6. Urząd skarbowy, do którego adresowane jest zeznanie"),
                 options("info_cel", 7, "Cel formularza", {"złożenie deklaracji", "korekta deklaracji"},
                     "7. Cel złożenia formularza")}),
            section(" B.1 Dane identyfikacyjne podatnika ", std::move(identification)),
            section(" B.2 Adres siedziby podatnika", narrow::seat(9))});
}

// Revenue and costs first give box 33 or 34, which box 35 then corrects into 36 or 37. Box 30 is
// already a net result and may be negative, so it has no costs box of its own, whereas the loss in
// box 35 is entered without a sign. With 34 at 20, a 35 of 50 gives 36 at 30 and 37 at 0; a 35 of
// 5 gives 36 at 0 and 37 at 15.
Tab income()
{
    // The two formulas are mirror images, so at most one of boxes 33 and 34 is above 0. Take 100
    // in box 27, 50 in box 29 and -20 in box 30, against costs of 90 and 60: the sums are 130 and
    // 150, so box 33 is 0 and box 34 is 20.
    const QString formula33 = "Suma kwot z poz. 27, 28, 29 i 30 pomniejszona o sumę kwot z poz. 31 i 32; 0, gdy "
                              "wynik nie jest dodatni.";
    const QString formula34 = "Suma kwot z poz. 31 i 32 pomniejszona o sumę kwot z poz. 27, 28, 29 i 30; 0, gdy "
                              "wynik nie jest dodatni.";
    return tab("Dochód / strata",
        {section(" D. Ustalenie dochodu / straty",
            {amount(27, "Przychody", "Przychody ze źródeł przychodów położonych na terytorium RP",
                 "Bez przychodów, o których mowa w art. 2 ust. 1, art. 21 i 22 ustawy."),
                amount(28, "Przychody uzyskane poza RP", "Przychody ze źródeł przychodów położonych poza terytorium RP",
                    "Przychody rodzajów wymienionych w art. 21 ust. 1 ustawy oraz dywidendy i inne przychody z "
                    "tytułu udziału w zyskach osób prawnych mających siedzibę za granicą."),
                amount(29, "Przychody z udziału w spółce",
                    "Przychody z udziału w spółce niebędącej osobą prawną oraz ze wspólnej własności, wspólnego "
                    "posiadania lub użytkowania rzeczy i praw",
                    "Przychody przypadające na podatnika proporcjonalnie do jego udziału (art. 5 ustawy)."),
                amount(30, "Inne przychody z zagranicy",
                    "Dochód (strata) ze źródeł przychodów położonych za granicą (filia, oddział, zakład itp.) - bez "
                    "przychodów wykazanych w poz. 28",
                    "W przypadku straty kwotę podaje się ze znakiem minus (-)."),
                amount(31, "Koszty uszyskania przychodów z poz. 27 i 28",
                    "Koszty uzyskania przychodów wymienionych w poz. 27 i 28"),
                amount(
                    32, "Koszty uszyskania przychodów z poz. 29", "Koszty uzyskania przychodów wymienionych w poz. 29"),
                computed(33, "Dochód", "Dochód (art. 7 ust. 2 ustawy)", formula33),
                computed(34, "Strata", "Strata (art. 7 ust. 2 ustawy)", formula34),
                amount(35, "Strata podlegająca za granicą odliczeniu",
                    "Strata, o której mowa w art. 7 ust. 3-4a ustawy, oraz strata ze źródeł przychodów z poz. 30, "
                    "podlegające odliczeniu za granicą",
                    "Kwotę straty podaje się bez znaku (-)."),
                computed(36, "Dochód", "Dochód (art. 7 ust. 2 ustawy)",
                    "Gdy poz. 34 wynosi 0: suma kwot z poz. 33 i 35; gdy poz. 34 jest większa od 0, a poz. 35 "
                    "większa od poz. 34: poz. 35 minus poz. 34; w pozostałych przypadkach 0."),
                computed(37, "Strata", "Strata (art. 7 ust. 2 ustawy)",
                    "Gdy poz. 34 jest większa od 0 i większa od poz. 35: poz. 34 minus poz. 35; w pozostałych "
                    "przypadkach 0.")})});
}

// The amounts taken from CIT-8/O, boxes 38, 39, 40 and 44, are typed here by hand, as this return
// carries no such sheet to read them from. Warnings on 39, 40 and 44 stand in for that link by
// comparing each deduction with what is left to deduct from.
Tab taxBase()
{
    // Shared by boxes 39 and 40, which are both measured against the income; box 44 is measured
    // against the tax base and has its own message.
    const QString income = "Odliczenie nie może przekroczyć dochodu!";
    // Built as a named box because `warnAbove()` works on an existing one and its result is not
    // used. The warning has to be attached before the box is copied into the section below; added
    // afterwards, it would not reach the page.
    Box deductions = amount(
        39, "Odliczenia od dochodu", "Razem odliczenia od dochodu", "Należy wpisać kwotę z poz.47 załącznika CIT-8/O.");
    // Exempt income uses up the income first. With 1000 in box 36 and 300 in box 38, the limit for
    // box 39 is 700.
    warnAbove(deductions, p(39), p(36) - p(38), income);
    Box investments = amount(40, "Odliczenia wydatków inwestycyjnych", "Odliczenia z tytułu wydatków inwestycyjnych",
        "Należy wpisać kwotę z poz.50 załącznika CIT-8/O.");
    // Investments come last, after both exempt income and the other deductions. With 1000 in box
    // 36, 300 in 38 and 500 in 39, only 200 is left for box 40.
    warnAbove(investments, p(40), p(36) - (p(38) + p(39)), income);
    Box technologies = amount(44, "Wydatki na technologie i kluby sportowe",
        "Odliczenie zmniejszające podstawę opodatkowania z tytułu wydatków na nabycie nowej technologii oraz na "
        "działalność klubów sportowych",
        "Należy wpisać kwotę z poz.53 załącznika CIT-8/O.");
    // The limit is box 42, the base that remains after the deductions summed in box 41, and not
    // the income itself. An income of 1000 with 800 in box 41 leaves 200 as the most box 44 can
    // take without a warning.
    warnAbove(technologies, p(44), p(42), "Odliczenie nie może przekroczyć podstawy podatku!");
    // The boxes prepared above are placed here by number, so box 44 follows the results in 42 and
    // 43. Deductions can enlarge a loss: 37 at 100, 41 at 200 and 36 at 0 give 43 at 300. A 48 of
    // 100 then brings the loss in box 50 down to 200, provided 42 and 44 are 0.
    return tab("Podstawa podatku",
        {section(" E. Ustalenie podstawy opodatkowania",
            {amount(38, "Dochody wolne", "Razem dochody (przychody) wolne",
                 "Należy wpisać kwotę z poz.18 załącznika CIT-8/O."),
                deductions, investments,
                computed(41, "Razem odliczenia", "Razem dochody (przychody) wolne i odliczenia",
                    "Suma kwot z poz. 38, 39 i 40."),
                computed(42, "Podstawa opodatkowania", "Podstawa opodatkowania",
                    "Poz. 36 minus poz. 41; 0, gdy wynik nie jest dodatni."),
                computed(
                    43, "Strata", "Strata", "Suma kwot z poz. 37 i 41 minus poz. 36; 0, gdy wynik nie jest dodatni."),
                technologies,
                amount(45, "Odliczone wydatki inwestycyjne, do których utracono prawo",
                    "Kwota odliczonych w poprzednich latach wydatków inwestycyjnych - w związku z utratą prawa do "
                    "odliczeń"),
                amount(46, "Dochody ze specjalnej strefy, do których utracono prawo",
                    "Kwota zwolnionych od podatku dochodów uzyskanych z działalności gospodarczej prowadzonej na "
                    "terenie specjalnej strefy ekonomicznej - w związku z utratą prawa do zwolnienia"),
                amount(47, "Odliczone wydatki na nowe technologie, do których utracono prawo",
                    "Kwota odliczonych wydatków z tytułu nabycia nowych technologii - w związku z utratą prawa do "
                    "odliczeń"),
                computed(48, "Razem zwiększenie podstawy",
                    "Razem kwota zwiększająca podstawę opodatkowania / zmniejszająca stratę",
                    "Suma kwot z poz.45, 46 i 47."),
                computed(49, "Podstawa opodatkowania", "Podstawa opodatkowania",
                    "(podaje się po zaokrągleniu do pełnego złotego)"),
                computed(50, "Strata", "Strata",
                    "Suma kwot z poz. 43 i 44 minus suma kwot z poz. 42 i 48; 0, gdy wynik nie jest dodatni.")})});
}

// From the rate to the amount due. The tax to settle is box 54 plus box 56, compared with the
// advances due in box 57 and with those paid in box 60. With 150 in box 54 and 0 in 56, advances
// due of 200 give 58 at 0 and 59 at 50, while 120 paid gives 61 at 30 and 62 at 0.
Tab taxDue()
{
    // The amount is typed from the CIT-8/O sheet, so the limit is both written in the explanation
    // and checked by the warning that follows.
    Box deductions = amount(53, "Odliczenia od podatku", "Odliczenia od podatku",
        "Należy wpisać kwotę z poz.64 załącznika CIT-8/O. Odliczenie nie może przekroczyć podatku z poz.52.");
    // The limit is the tax before deductions: a base of 1000 at 19 per cent gives 190 in box 52,
    // and a larger box 53 would push box 54 below 0.
    warnAbove(deductions, p(53), p(52), "Odliczenie nie może przekroczyć podatku!");
    // Box 57 takes the year's advances as a single typed sum, with no boxes by month or quarter
    // behind it. The rate in box 51 serves box 52 and also box 64, whose tax on the income in box
    // 63 stays outside the formulas of 61 and 62.
    return tab("Rozliczenie podatku",
        {section(" F. Obliczenie należnego podatku",
            {box(p(51), 51, "Stawka", "Stawka podatku - art. 19 ustawy").mask(masks::rate),
                computed(52, "Podatek należny", "Podatek należny według stawki z poz.51, obliczony od kwoty z poz.49"),
                deductions,
                computed(54, "Podatek po odliczeniach",
                    "Podatek należny po odliczeniach za rok podatkowy wykazany w poz.4 i 5",
                    "Od kwoty z poz.52 należy odjąć kwotę z poz.53."),
                box(p(55), 55, "Rok zwolnienia", "55. Rok",
                    "Rok kalendarzowy, w którym podatnik rozpoczął rok podatkowy objęty zwolnieniem, o którym mowa "
                    "w art.25 ust.11-16 ustawy.")
                    .mask(masks::year)
                    .maxLength(4),
                amount(56, "20% podatku",
                    "20% należnego podatku wykazanego w zeznaniu składanym za rok podatkowy objęty zwolnieniem, o "
                    "którym mowa w art.25 ust.11-16 ustawy",
                    "Wypełnia się po zaokrągleniu do pełnego złotego."),
                amount(57, "Należne zaliczki za rok podatkowy", "Kwota należnych zaliczek za rok podatkowy",
                    "Suma należnych zaliczek od początku roku z deklaracji CIT-2 za przedostatni miesiąc roku "
                    "podatkowego, powiększona o zaliczkę należną za ostatni miesiąc. Podatnicy wpłacający zaliczki "
                    "w formie uproszczonej wpisują sumę zaliczek należnych za rok podatkowy."),
                computed(58, "Różnica pomiędzy podatkiem a sumą zaliczek",
                    "Różnica pomiędzy podatkiem należnym a sumą należnych zaliczek za rok podatkowy",
                    "Suma kwot z poz. 54 i 56 minus poz. 57; 0, gdy wynik nie jest dodatni."),
                computed(59, "Różnica pomiędzy sumą zaliczek a podatkiem",
                    "Różnica pomiędzy sumą należnych zaliczek za rok podatkowy a podatkiem należnym",
                    "Poz. 57 minus suma kwot z poz. 54 i 56; 0, gdy wynik nie jest dodatni."),
                amount(60, "Suma wpłaconych zaliczek", "Suma zaliczek wpłaconych przez podatnika",
                    "Jeżeli w poz.19 zaznaczono kwadrat nr 1, nie wypełnia się tej pozycji."),
                computed(61, "Do zapłaty", "Kwota do zapłaty",
                    "Suma kwot z poz. 54 i 56 minus poz. 60; 0, gdy wynik nie jest dodatni."),
                computed(62, "Nadpłata", "Nadpłata",
                    "Poz. 60 minus suma kwot z poz. 54 i 56; 0, gdy wynik nie jest dodatni."),
                amount(63, "Dochody wg art. 17 ustawy",
                    "Dochody podatników, o których mowa w art. 17 ust. 1 ustawy, wydatkowane w ostatnim miesiącu "
                    "roku podatkowego na cele inne niż określone w art. 17 ust. 1b ustawy",
                    "W brzmieniu ustawy z dnia 12 listopada 2003 r.; łącznie z dochodami uzyskanymi i "
                    "niewydatkowanymi."),
                computed(64, "Podatek należny od kwoty z poz. 63",
                    "Podatek należny według stawki z poz.51, obliczony od kwoty z poz.63"),
                amount(65, "Podatek wg art. 39 ustawy", "Kwota podatku naliczona zgodnie z art.39 ust.4 ustawy",
                    "Należy podać kwotę podatku przypadającą do zapłaty za ostatni miesiąc roku podatkowego."),
                amount(66, "Odsetki", "Odsetki, o których mowa w art. 16e ust. 1 pkt 4 i ust. 2 ustawy",
                    "Liczone od dnia zaliczenia do kosztów wydatków na nabycie lub wytworzenie składników majątku "
                    "do dnia, w którym okres ich używania przekroczył rok lub zostały wprowadzone do ewidencji "
                    "środków trwałych albo wartości niematerialnych i prawnych.")})});
}

// Gathers what the other tabs leave out: boxes 19 to 26 from the front of the form and the
// statement from its end, where the numbers pass from 67 to 69 because 68 has no box here. Keep
// "tak" as the first button of box 19, since the explanation of box 60 refers to it as square
// number 1.
Tab additional()
{
    return tab("Informacje dodatkowe",
        {section(" B.3 Dane dodatkowe podatnika",
             {options("dane_zwolnienie", 19, "Zwolnienie", {"tak", "utracił prawo", "nie"},
                  "19. Podatnik korzysta ze zwolnienia, o którym mowa w art.25 ust.11-16 ustawy, (utracił prawo do "
                  "zwolnienia) w roku podatkowym wykazanym w poz.4 i 5"),
                 options("dane_dokumentacja", 20, "Dokumentacja", {"tak", "nie"},
                     "20. Podatnik był obowiązany do sporządzenia dokumentacji, o której mowa w art. 9a ust. 1 "
                     "ustawy")}),
            section(" C. Informacja o załącznikach",
                {count("info_citst", 21, "CIT-ST", "Liczba dołączonych załączników CIT-ST."),
                    count("info_sser", 22, "SSE-R", "Liczba dołączonych załączników SSE-R."),
                    count("info_cit8o", 23, "CIT-8/O", "Liczba dołączonych załączników CIT-8/O."),
                    count("info_citd", 24, "CIT-D", "Liczba dołączonych załączników CIT-D."),
                    count("info_spr1", 25, "Sprawozdanie 1",
                        "25. Sprawozdanie finansowe i dokumenty, o których mowa w art. 27 ust. 2 ustawy"),
                    count("info_spr2", 26, "Sprawozdanie 2",
                        "26. Sprawozdanie o realizacji uznanej metody ustalania ceny transakcyjnej")}),
            section(" J. Oświadczenie osób odpowiedzialnych",
                {box(f("info_nazwisko"), 67, "Imię i nazwisko",
                     "67. Imię i nazwisko osoby odpowiedzialnej za obliczenie podatku")
                        .maxLength(120),
                    box(f("info_data"), 69, "Data", "69. Data wypełnienia zeznania", date),
                    box(f("info_telefon"), 70, "Telefon", "70. Telefon").maxLength(40)})});
}

} // namespace

// The whole page, which `version20()` hands to the form.
Page page()
{
    // Tabs appear in this order, so the additional information comes last although its boxes 19 to
    // 26 precede the income in number.
    return {"pgfForm", {taxpayer(), income(), taxBase(), taxDue(), additional()}};
}

} // namespace tarvo::forms::cit8_20
