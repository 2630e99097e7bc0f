// Tabs "G" to "L" of the return: the advances by month and by quarter, the settlement, other liabilities and the
// statement of the person responsible.
#include "forms/blocks/boxes.h"
#include "forms/cit8/pages/pages.h"

namespace tarvo::forms::cit8 {

using namespace declaration;

namespace {

// Shared by the monthly advances and box 94. It is advice to the user only: the rules sum these
// boxes whatever box 20 says. The quarters have a text of their own, since theirs also depends on
// part G.
const QString exempt = QStringLiteral("Nie wypełnia się, gdy w poz. 20 zaznaczono \u201etak\u201d.");

// The help may be left out, as it is for boxes 97 and 100, whose captions stand alone.
Box amount(int number, const QString& caption, const QString& help = {})
{
    return numbered(p(number), number, caption, help).mask(masks::returnAmount);
}

// As on the earlier tabs, the numbers passed here have their rules in `mainReturn()`, including
// the totals 82 and 91 that `advances()` adds.
Box computedAmount(int number, const QString& caption, const QString& help = {})
{
    return amount(number, caption, help).computed();
}

/// The typed months or quarters and their total below them.
std::vector<Item> advances(int first, int count, const QString& stem, const QString& help)
{
    // The series takes the numbers from `first` on and the total takes the next one: 59 and 23
    // give boxes 59 to 81 with the total in 82. The rules name those same ranges outright, so a
    // changed count must be changed there as well.
    std::vector<Item> boxes = series(formCursor, first, count, stem, masks::returnAmount, help);
    boxes.emplace_back(computedAmount(first + count, "Razem", help));
    return boxes;
}

Tab months()
{
    return tab(
        "G", {section(" G. Należne zaliczki miesięczne wg art.25 ust.1 i 1a", advances(59, 23, "Miesiąc", exempt))});
}

// The settlement adds the totals 82 and 91 together, so advances entered both by month and by
// quarter would count twice. That is why the help asks for this section to stay empty once part G
// is filled.
Tab quarters()
{
    return tab("H",
        {section(" H. Należne zaliczki kwartalne wg art.25 ust.1b i 1c",
            advances(83, 8, "Kwartał",
                "Nie wypełnia się, gdy w poz. 20 zaznaczono \u201etak\u201d lub wypełniono część G."))});
}

Tab settlement()
{
    return tab("I, J, K",
        {section(" I. Różnica pomiędzy podatkiem należnym a należnymi zaliczkami",
             {computedAmount(92, "Różnica pomiędzy podatkiem a sumą zaliczek",
                  "Suma kwot z poz. 56 i 58 pomniejszona o kwotę z poz. 82 lub 91; 0, gdy wynik jest ujemny."),
                 computedAmount(93, "Różnica pomiędzy sumą zaliczek a podatkiem",
                     "Kwota z poz. 82 lub 91 pomniejszona o sumę kwot z poz. 56 i 58; 0, gdy wynik jest ujemny.")}),
            section(" J. Kwota do zapłaty / nadpłata",
                {amount(94, "Suma wpłaconych zaliczek", exempt),
                    computedAmount(95, "Do zapłaty",
                        "Suma kwot z poz. 56 i 58 pomniejszona o kwotę z poz. 94; 0, gdy wynik jest ujemny."),
                    computedAmount(96, "Nadpłata",
                        "Kwota z poz. 94 pomniejszona o sumę kwot z poz. 56 i 58; 0, gdy wynik jest ujemny.")}),
            section(" K. Inne zobowiązania podatkowe",
                {amount(97, "Dochody wg art. 17 ustawy"),
                    computedAmount(98, "Podatek należny od kwoty z poz. 97",
                        "Podatek według stawki z poz. 53 od kwoty z poz. 97."),
                    amount(99, "Podatek wg art. 39 ustawy", "Podatek należny za ostatni miesiąc roku podatkowego.")
                        .silent(),
                    amount(100, "Odsetki").silent()})});
}

// The name and the telephone count as identification in the own document, so a copy of a
// declaration takes them along, while the date does not go with them.
Tab statement()
{
    // Box 102, the signature, has no box on the screen.
    return tab("L",
        {section(" L. Oświadczenie osób odpowiedzialnych",
            {numbered(f("info_nazwisko"), 101, "Imię i nazwisko",
                 "Imię i nazwisko osoby odpowiedzialnej za obliczenie podatku.")
                    .maxLength(120),
                dateBox(f("info_data"), 103, "Data", "Data wypełnienia zeznania (dzień-miesiąc-rok)."),
                numbered(f("info_telefon"), 104, "Telefon", "Podpis, pieczęć i telefon osoby wymienionej w poz. 101.")
                    .maxLength(40)
                    .silent()})});
}

} // namespace

// The closing tabs in page order, which `returnPage()` adds after "F".
std::vector<Tab> tabsGToL()
{
    return {months(), quarters(), settlement(), statement()};
}

} // namespace tarvo::forms::cit8
