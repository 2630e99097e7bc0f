// The five tabs of the CIT-2/O information of 2006, box by box as the paper form shows them.
#include "forms/blocks/boxes.h"
#include "forms/blocks/narrow.h"
#include "forms/cit2o_04/cit2o_04.h"

namespace tarvo::forms::cit2o_04 {

using namespace declaration;
using narrow::box;

namespace {

// The order in which a date is typed, given as the help text of the date boxes 4, 5, 32, 33 and
// 40. Like the strings below, it is an object of namespace scope that may be built at start-up, so
// page() should not be called from the initializer of a global in another source file.
const QString date = QStringLiteral("(dzień - miesiąc - rok)");
// The limits that the help names and the window leaves to the user.
const QString incomeLimit = QStringLiteral(
    "Kwota odliczenia w każdej pozycji oraz suma odliczeń nie mogą przekroczyć kwoty z poz. 25 deklaracji CIT-2 "
    "pomniejszonej o kwotę z poz. 16 informacji CIT-2/O.");
// Differs from the limit above by taking off box 23 as well, because investment outlays come after
// the deductions of section B.2. With 10000 in box 25 of CIT-2, 2000 in box 16 and 3000 in box 23,
// the limit above is 8000 and this one 5000.
const QString investmentLimit = QStringLiteral(
    "Kwota odliczenia w każdej pozycji oraz suma odliczeń nie mogą przekroczyć kwoty z poz. 25 deklaracji CIT-2 "
    "pomniejszonej o sumę kwot z poz. 16 i 23 informacji CIT-2/O.");
// Exceeding this limit shows up in CIT-2, not here: box 40 there is box 38 less box 39 and isn't
// floored, so reductions of 600 against a tax of 500 give -100.
const QString taxLimit = QStringLiteral("Kwota odliczenia w każdej pozycji oraz suma odliczeń nie mogą przekroczyć "
                                        "podatku wykazanego w poz. 38 deklaracji CIT-2.");

// One number both picks the field p(number) and is shown with the box, so the two can't drift
// apart. Use it only for numbers that mainRecord() leaves as amounts; the boxes it excepts as
// texts or dates go through text() or box() instead. Without a fourth argument the box gets an
// empty help text, as box 9 does.
Box amount(int number, const QString& caption, const QString& title, const QString& text = {})
{
    return box(p(number), number, caption, title, text).mask(masks::sheetAmount);
}

// An amount that a rule fills. The numbers passed here are 16, 23, 26, 38 and 43, the same five
// that stand on the left of the rules in version4(); a total added on one side needs its
// counterpart on the other. The help text has no default, so that a caller has to say what the
// total is made of.
Box total(int number, const QString& caption, const QString& title, const QString& text)
{
    return amount(number, caption, title, text).computed();
}

// The width has to agree with the text length that mainRecord() gives the same box: 40 for boxes
// 14, 21, 30, 35 and 36, and 120 for box 39. Titles passed here begin with the box number, while
// those passed to amount() don't.
Box text(int number, const QString& caption, int width, const QString& title)
{
    return box(p(number), number, caption, title).maxLength(width);
}

/// A title typed beside its amount, one label for the row: the label bears the amount's help.
Pair titled(int title, const QString& caption, const QString& titleHelp, Box amount)
{
    // For box 14 the label reads "Inne (podać tytuł) (14):". The second arg() works on the result
    // of the first, so a caption must not itself contain a place marker such as %2. The amount
    // comes by value and is moved into the pair, so it must not be read after that. Inside this
    // function its name hides the function amount().
    return {
        QStringLiteral("%1 (%2):").arg(caption).arg(title), text(title, caption, 40, titleHelp), {}, std::move(amount)};
}

// Boxes 1 and 6 are the numbers that mainRecord() gives to `dane_nip` and `dane_nazwa`. Box 5 does
// more than appear on the form: version4() takes the period key from the month of `info_okresdo`,
// so changing that date moves the document to another month. Both dates start out as the bounds of
// the previous month.
Tab taxpayer()
{
    return tab("Dane podatnika",
        {section(" A. Dane identyfikacyjne podatnika ", narrow::identification(1, 6)),
            section(" Okres",
                {box(f("info_okresod"), 4, "Za okres od", "4. Za okres od", date),
                    box(f("info_okresdo"), 5, "do", "5. Za okres do", date)})});
}

// Box 14 holds a title and is therefore skipped by the rule for box 16, which adds boxes 7 to 13
// and box 15. With 100 in box 7, 50 in box 8 and 25 in box 15 the total is 175. The help asks the
// user to enter it in box 27 of CIT-2, where it becomes part of box 30. A new amount in this
// section needs a place in that rule and in the help of box 16.
Tab exemptIncome()
{
    return tab("Dochody wolne",
        {section(" B.1. Dochody wolne lub zwolnione od podatku",
            {amount(7, "Dochody wolne w części na cele statutowe",
                 "Dochody wolne od podatku na podstawie art. 17 ust. 1 ustawy oraz art. 5 ustawy z dnia 12 listopada "
                 "2003 r. o zmianie ustawy o podatku dochodowym od osób prawnych, w części przeznaczonej na cele "
                 "statutowe lub inne cele wymienione w tych przepisach",
                 "Art. 17 ust. 1 pkt 4, 4a-4d, 4f-4h, 5, 6a i 12 ustawy."),
                amount(8, "Dochody wolne z działalności w specjalnej strefie",
                    "Dochody wolne od podatku na podstawie art. 17 ust. 1 pkt 34 ustawy, uzyskane z działalności "
                    "gospodarczej prowadzonej na terenie specjalnej strefy ekonomicznej",
                    "Wypełniają podatnicy, którzy prawo do zwolnienia nabyli po dniu 31 grudnia 2000 r."),
                amount(9, "Pozostałe dochody wolne wg art.17 ust.1 ustawy",
                    "Pozostałe dochody wolne od podatku na podstawie art. 17 ust. 1 ustawy, z wyjątkiem dochodów "
                    "wykazanych w poz. 7 i 8"),
                amount(10, "Dochody wolne wg art.40 ust.2 ustawy",
                    "Dochody wolne od podatku w zakresie określonym ustawą wymienioną w art.40 ust.2 pkt 3 ustawy"),
                amount(11, "Dochody spółek zarządzających specjalnymi strefami",
                    "Dochody spółek zarządzających specjalnymi strefami ekonomicznymi, zwolnione od podatku na "
                    "podstawie przepisów ustawy z dnia 20 października 1994 r. o specjalnych strefach ekonomicznych"),
                amount(12, "Dochody ze specjalnej strefy bez zmiany zezwoleń",
                    "Dochody z działalności w specjalnej strefie ekonomicznej na podstawie zezwoleń uzyskanych przed "
                    "dniem 1 stycznia 2001 r. przez podatników, którzy nie wystąpili o zmianę zezwolenia"),
                amount(13, "Dochody ze specjalnej strefy ze zmianą zezwoleń",
                    "Dochody z działalności w specjalnej strefie ekonomicznej na podstawie zmienionego zezwolenia, "
                    "w granicach maksymalnej dopuszczalnej pomocy publicznej"),
                titled(14, "Inne (podać tytuł)",
                    "14. Tytuł dotyczący innych dochodów (przychodów) wolnych (zwolnionych) od podatku, w tym na "
                    "podstawie odrębnych ustaw",
                    amount(15, "Inne",
                        "Inne dochody (przychody) wolne (zwolnione) od podatku, w tym na podstawie odrębnych "
                        "ustaw")),
                total(16, "Razem", "Razem dochody wolne",
                    "Suma kwot z poz. 7 do 13 i 15. Kwotę należy wpisać w poz. 27 deklaracji CIT-2.")})});
}

// Two totals and one amount that stands alone. Box 23 adds boxes 17 to 20 and 22, passing over the
// title in box 21: 300 in box 17, 200 in box 18 and 100 in box 22 give 600. Box 26 adds boxes 24
// and 25. Box 27 enters neither, because it goes to box 31 of CIT-2, which that form subtracts
// beside the sum in its box 30. Counting it in box 26 as well would deduct it twice.
Tab deductions()
{
    // Where a limit is appended with +, the adjacent literals join first, so the last one must end
    // in a space or two sentences run together. The Polish letters in these plain literals are
    // decoded by QString as UTF-8, so the source has to stay in that encoding.
    return tab("Odliczenia",
        {section(" B.2. Odliczenia od dochodu",
             {amount(17, "Straty z lat ubiegłych", "Kwota strat z lat ubiegłych podlegająca odliczeniu",
                  "Stratę z lat ubiegłych ustala się zgodnie z art. 7 ust. 5 ustawy: o wysokość straty poniesionej "
                  "w roku podatkowym można obniżyć dochód w najbliższych kolejno po sobie następujących pięciu "
                  "latach podatkowych, z tym że wysokość obniżenia w którymkolwiek z tych lat nie może przekroczyć "
                  "50% kwoty tej straty."),
                 amount(18, "Darowizny wg art.18 ust.1", "Odliczenia darowizn zgodnie z art.18 ust.1 pkt 1 i 7 ustawy",
                     "Łącznie nie więcej niż 10% dochodu z poz. 25 deklaracji CIT-2 pomniejszonego o kwotę z poz. 16 "
                     "informacji CIT-2/O. "
                         + incomeLimit),
                 amount(19, "Inne darowizny", "Odliczenia darowizn na podstawie odrębnych ustaw", incomeLimit),
                 amount(20, "Odliczenia kredytów", "Odliczenia zgodnie z art.18 ust.1 pkt 6 ustawy",
                     "Dotyczy banków: 20% kwoty umorzonych kredytów restrukturyzowanych, zaliczonych do kosztów "
                     "uzyskania przychodów. "
                         + incomeLimit),
                 titled(21, "Inne (podać tytuł)", "21. Tytuł dotyczący innych odliczeń od dochodu",
                     amount(22, "Inne", "Inne odliczenia od dochodu", incomeLimit)),
                 total(23, "Razem odliczenia od dochodu", "Razem odliczenia od dochodu",
                     "Suma kwot z poz. 17 do 20 i 22. Kwotę należy wpisać w poz. 28 deklaracji CIT-2. "
                         + incomeLimit)}),
            section(" C. Odliczenia z tytułu wydatków inwestycyjnych",
                {amount(24, "Wydatki inwestycyjne", "Wydatki inwestycyjne, o których mowa w art.39 ust.4 ustawy",
                     investmentLimit),
                    amount(25, "Dodatkowa obniżka dochodu",
                        "Dodatkowa obniżka dochodu na podstawie § 10 rozporządzenia Rady Ministrów z dnia 24 "
                        "stycznia 1995 r. w sprawie odliczeń od dochodu wydatków inwestycyjnych w gminach o "
                        "szczególnym zagrożeniu wysokim bezrobociem strukturalnym",
                        investmentLimit),
                    total(26, "Razem odliczenia od dochodu", "Razem odliczenia od dochodu",
                        "Suma kwot z poz. 24 i 25. Kwotę należy wpisać w poz. 29 deklaracji CIT-2. "
                            + investmentLimit)}),
            section(" D. Odliczenia od podstawy opodatkowania",
                {amount(27, "Wydatki na działalność klubów sportowych",
                    "Wydatki na działalność klubów sportowych w wysokości nieprzekraczającej 10% dochodu",
                    "Kwotę należy wpisać w poz. 31 deklaracji CIT-2; nie może ona przekroczyć kwoty z poz. 25 "
                    "deklaracji CIT-2 pomniejszonej o kwotę z poz. 30 tej deklaracji.")})});
}

// The rule for box 38 adds only the amounts 28, 29, 31, 34 and 37; the boxes between them describe
// those amounts. The decision number in box 30 and its date in box 32 belong to box 31, the date
// in box 33 and the title in box 35 to box 34, and the title in box 36 to box 37. With 100 in box
// 28, 40 in box 31 and 10 in box 37 the total is 150.
Tab exemptions()
{
    return tab("Zwolnienia",
        {section(" E. Zwolnienia, zaniechania, obniżki i odliczenia od podatku",
            {amount(28, "Odliczenia wg art.20 ustawy", "Odliczenia od podatku zgodnie z art.20 ustawy",
                 "Podatek zapłacony za granicą od dochodów z poz. 20 deklaracji CIT-2, odliczany zgodnie z art. 20 "
                 "ustawy. "
                     + taxLimit),
                amount(29, "Odliczenia wg art.23 ustawy", "Odliczenia od podatku zgodnie z art.23 ustawy", taxLimit),
                text(30, "Numer decyzji Ministra Finansów", 40,
                    "30. Numer decyzji Ministra Finansów w sprawie zwolnienia na podstawie art. 23 ustawy z dnia 14 "
                    "czerwca 1991 r. o spółkach z udziałem zagranicznym"),
                amount(31, "Zwolnienie wg ustawy o spółkach z udziałem zagranicznym",
                    "Zwolnienie na podstawie art. 23 ustawy z dnia 14 czerwca 1991 r. o spółkach z udziałem "
                    "zagranicznym",
                    taxLimit),
                box(p(32), 32, "Data decyzji Ministra Finansów",
                    "32. Data decyzji Ministra Finansów, o której mowa w poz. 30", date),
                box(p(33), 33, "Data rozporządzenia",
                    "33. Data rozporządzenia dotyczącego zaniechania poboru podatku na podstawie rozporządzeń "
                    "Ministra Finansów",
                    date),
                amount(34, "Zaniechanie poboru podatku wg rozporządzeń MF",
                    "Zaniechanie poboru podatku na podstawie rozporządzeń Ministra Finansów", taxLimit),
                text(35, "Tytuł rozporządzenia", 40,
                    "35. Tytuł rozporządzenia  dotyczącego zaniechania poboru podatku na podstawie rozporządzeń "
                    "Ministra Finansów"),
                text(36, "Tytuł obniżki", 40, "36. Tytuł dotyczący obniżki z innych tytułów"),
                amount(37, "Obniżki z innych tytułów", "Obniżki z innych tytułów", taxLimit),
                total(38, "Ogółem zwolnienia i odliczenia od podatku",
                    "Ogółem zwolnienia, zaniechania, obniżki i odliczenia od podatku",
                    "Suma kwot z poz. 28, 29, 31, 34 i 37. Kwotę należy wpisać w poz. 39 deklaracji CIT-2. "
                        + taxLimit)})});
}

// Box 43 is box 41 less box 42, and box 42 is carried over by the user from month to month. With
// 1000 in box 41 and 400 in box 42, box 43 gives 600; the next month box 42 takes 400 + 600 = 1000
// and box 43 falls to 0. Box 44 of this form is for information and enters no rule; it is not the
// box 44 of CIT-2 that the help of box 43 names.
Tab limitations()
{
    return tab("Ograniczenia",
        {section(" F. Ograniczenia poboru zaliczek",
             {text(39, "Numery decyzji", 120,
                  "39. Numer(-y) decyzji organu podatkowego dotyczącej ograniczenia poboru zaliczek"),
                 box(p(40), 40, "Data decyzji",
                     "40. Data(-y) decyzji organu podatkowego dotyczącej ograniczenia poboru zaliczek", date),
                 amount(41, "Kwota wynikająca z decyzji", "Kwota wynikająca z decyzji organu podatkowego"),
                 amount(42, "Kwota zrealizowana w poprzednich miesiącach",
                     "Kwota zrealizowana w poprzednich miesiącach",
                     "Nie więcej niż kwota z poz. 41. Suma kwot z poz. 42 i 43 informacji za poprzedni miesiąc; w "
                     "pierwszej deklaracji roku podatkowego 0."),
                 total(43, "Kwota do zrealizowania w deklaracji", "Kwota do zrealizowania w deklaracji",
                     "Poz. 41 minus poz. 42, nie więcej niż kwota z poz. 42 deklaracji CIT-2. Kwotę należy wpisać w "
                     "poz. 44 deklaracji CIT-2.")}),
            section(" G. Dane informacyjne",
                {amount(44, "Dochody wolne od podatku",
                    "Dochody roku podatkowego i lat poprzednich (także sprzed 1995 r.) wolne od podatku, "
                    "niewydatkowane do końca okresu, za który składana jest informacja",
                    "Art. 25 ust. 4 ustawy.")})});
}

} // namespace

// The only function here visible to other source files; version4() calls it to give the form its
// page. The tabs appear in the order of this list, which follows the box numbers. Each call builds
// the whole page anew.
Page page()
{
    return {"pgfForm", {taxpayer(), exemptIncome(), deductions(), exemptions(), limitations()}};
}

} // namespace tarvo::forms::cit2o_04
