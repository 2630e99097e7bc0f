// What the boxes of CIT-8/O version 8 are called and what their field help says, box by box as the paper form
// numbers them.
#include "forms/cit8o/pages.h"

namespace tarvo::forms::cit8o {

namespace {

// Supplies caption, title and field help for the version 8 boxes as a map keyed by box number. The
// constants hold wording that several boxes share: some serve whole as a box's help, others are
// fragments joined to a box's own words. version8() hands the map unchanged to informationPage(),
// while version 7 looks its boxes up here by their version 8 numbers and then overwrites what
// differs. An edit here therefore also reaches version 7 wherever that version sets no text of its
// own. Box numbers inside the sentences are plain text, so a renumbering has to be carried through
// them by hand.
const QString period = QStringLiteral("(dzień - miesiąc - rok)");
// Help for the deductions of boxes 44 and 48. The ceiling is the income of CIT-8 less the exempt
// income (box 20) and the deducted losses (box 41): with an income of 100 000, 30 000 in box 20
// and 10 000 in box 41, 60 000 is left. The sentence only informs the user; it computes nothing.
// Version 7 numbers these totals differently and so clears the help it inherits from both boxes.
const QString incomeLimit =
    QStringLiteral("Suma odliczanych kwot w poszczególnych pozycjach oraz łączna suma odliczeń nie może przekroczyć "
                   "kwoty dochodu z poz.38 CIT-8 pomniejszonej o sumę kwot z poz.20 i 41 CIT-8/O.");
// Help for boxes 50 and 51. It differs from incomeLimit in the second box subtracted: box 49 is
// the total of the deductions and already contains the losses of box 41, so naming 41 as well
// would count them twice. With an income of 100 000, 30 000 in box 20 and 25 000 in box 49, the
// ceiling is 45 000.
const QString investmentLimit =
    QStringLiteral("Suma odliczanych kwot w poszczególnych pozycjach oraz łączna suma odliczeń nie może przekroczyć "
                   "kwoty z poz.38 CIT-8 pomniejszonej o sumę kwot z poz.20 i 49 CIT-8/O.");
// Help for boxes 54, 55, 57, 60 and 63, the same five amounts that the help of box 64 adds up. The
// ceiling here is the tax, not the income, because these boxes reduce the tax itself. Version 7
// refers to another box of CIT-8 and replaces this help in all five.
const QString taxLimit = QStringLiteral("Suma odliczanych kwot w poszczególnych pozycjach oraz łączna suma odliczeń "
                                        "nie może przekroczyć kwoty podatku z poz.54 CIT-8.");
// Help for boxes 68, 71 and 72. Version 7 words the rounding note differently and sets its own for
// the same three boxes.
const QString wholeZloty = QStringLiteral("(podaje się po zaokrągleniu do pełnych złotych)");
// A sentence fragment, not a full text: it starts at the article so that boxes 56, 57 and 58 can
// each put their own words, ending in "na podstawie " with the space, in front of it. Version 7
// inherits the finished title of box 57 but builds those of 56 and 58 from a copy of its own, as
// this constant is visible only in this file.
const QString foreignParticipation = QStringLiteral(
    "art.23 ustawy z dnia 14 czerwca 1991 r. o spółkach z udziałem zagranicznym (Dz.U. Nr 60, poz.253 ze zm.)");
// The common opening of the titles of boxes 15 and 16, which part ways over whether the taxpayer
// had the permit changed. It ends without a space, so the text appended to it has to begin with
// one.
const QString zonePermits =
    QStringLiteral("Dochody wolne od podatku na podstawie ustawy z dnia 20 października 1994 r. o specjalnych strefach "
                   "ekonomicznych i przepisów wykonawczych do tej ustawy, na podstawie zezwoleń uzyskanych przed dniem "
                   "1 stycznia 2001 r.");
// The common ending of the titles of boxes 15 and 16. It starts with the act in the genitive, so
// an article has to stand before it: box 15 puts "art.6 " there and box 16 "art.5 ". Swapping the
// two would give each group of taxpayers the other's legal basis.
const QString zoneAct = QStringLiteral(
    "ustawy z dnia 2 października 2003 r. o zmianie ustawy o specjalnych strefach ekonomicznych i niektórych ustaw "
    "(Dz.U. Nr 188, poz.1840)");

} // namespace

// Builds a new map on each call, so a caller may change its copy freely, as version 7 does after
// picking its boxes from it. It reads the constants above, which are initialised at program start;
// calling it from the initialiser of a global in another source file could find them not yet
// constructed.
std::map<int, BoxText> textsOfVersion8()
{
    // Each entry is a box number with caption, title and help in the order of BoxText; {} leaves a
    // text empty. Boxes 19 and 48 have no caption because they are the amounts belonging to the
    // titles in 18 and 47. Numbers 21 to 40, the loss table, are left out on purpose, and version
    // 7 relies on a plain lookup miss there. It also needs 1, 4, 5 and 6 to be present, since it
    // fetches them with at(), which throws on a missing key, and needs key 0 to stay unused. The
    // help of a total has to list the boxes its rule adds: box 20 names 8 to 17 and 19, skipping
    // the title in 18. Plain literals become QString as UTF-8, so the file must be saved in that
    // encoding. In a joined text one of the first two operands has to be a QString, because two
    // literals can't be added.
    return {
        {1, {"NIP", "Numer Identyfikacji Podatkowej", {}}},
        {4, {"Za okres od", "Za rok podatkowy od", period}},
        {5, {"do", "Za rok podatkowy do", period}},
        {6, {"Nazwa firmy", "Nazwa pełna", {}}},
        {7, {"REGON", "REGON", {}}},
        {8,
            {"Dochody wolne wg art.17 ust.1 ustawy",
                "Dochody (przychody) wolne od podatku na podstawie art.17 ust.1 ustawy - przeznaczone na cele "
                "statutowe lub inne cele wymienione w tym przepisie (art.17 ust.1 pkt 4a-4p, 4u, 5, 5a, 21, 26, 37, "
                "39, 40 i 42-46)",
                {}}},
        {9,
            {"Dochody wolne w części na cele statutowe",
                "Dochody (przychody) wolne od podatku na podstawie art.17 ust.1 pkt 4 ustawy w części przeznaczonej "
                "na cele statutowe",
                {}}},
        {10,
            {"Dochody organizacji pożytku publicznego",
                "Dochody organizacji pożytku publicznego wolne na podstawie art.17 ust.1 pkt 6c ustawy, w części "
                "przeznaczonej na działalność statutową, z wyłączeniem działalności gospodarczej",
                {}}},
        {11,
            {"Dochody wolne z działalności w specjalnej strefie",
                "Dochody wolne od podatku zgodnie z art.17 ust.1 pkt 34 ustawy, uzyskane z działalności gospodarczej "
                "prowadzonej na terenie specjalnej strefy ekonomicznej",
                "Wypełniają podatnicy, którzy prawo do zwolnienia nabyli po dniu 31 grudnia 2000 r."}},
        {12,
            {"Pozostałe dochody wolne wg art.17 ust.1 ustawy",
                "Pozostałe dochody (przychody) wolne od podatku na podstawie art.17 ust.1 ustawy, z wyjątkiem "
                "wymienionych w poz.8-11",
                {}}},
        {13,
            {"Dochody wolne wg art.40 ust.2 ustawy",
                "Dochody wolne od podatku w zakresie określonym ustawą wymienioną w art.40 ust.2 pkt 3 ustawy", {}}},
        {14,
            {"Dochody spółek zarządzających specjalnymi strefami",
                "Dochody spółek zarządzających specjalnymi strefami ekonomicznymi, wolne od podatku na podstawie "
                "przepisów wykonawczych do ustawy z dnia 20 października 1994 r. o specjalnych strefach ekonomicznych "
                "(Dz.U. Nr 123, poz.600 ze zm.)",
                {}}},
        {15,
            {"Dochody ze specjalnej strefy bez zmiany zezwoleń",
                zonePermits + " przez podatników, którzy nie wystąpili o zmianę zezwoleń - art.6 " + zoneAct, {}}},
        {16,
            {"Dochody ze specjalnej strefy ze zmianą zezwoleń",
                zonePermits
                    + " przez podatników korzystających ze zwolnienia na podstawie zmienionego zezwolenia, którzy nie "
                      "przekroczyli maksymalnej dopuszczalnej pomocy publicznej - art.5 "
                    + zoneAct,
                {}}},
        {17,
            {"Dochody zwolnione wg art.20 ust.3", "Dochody zwolnione od podatku na podstawie art.20 ust.3 ustawy", {}}},
        {18,
            {"Inne (podać tytuł)",
                "Tytuł dotyczący innych dochodów (przychodów) wolnych (zwolnionych) od podatku, w tym na podstawie "
                "odrębnych ustaw",
                {}}},
        {19, {{}, "Inne dochody (przychody) wolne (zwolnione) od podatku, w tym na podstawie odrębnych ustaw", {}}},
        {20, {"Razem", "Razem dochody wolne", "Suma kwot z poz. od 8 do 17 i 19. Kwotę należy wpisać w poz.40 CIT-8."}},
        {41,
            {"Razem straty do odliczenia", "Kwota strat z lat ubiegłych podlegająca odliczeniu",
                "Suma kwot z poz.24, 28, 32, 36 i 40."}},
        {42,
            {"Darowizny wg art.18 ust.1", "Odliczenia darowizn zgodnie z art.18 ust.1 pkt 1 ustawy",
                "Kwota odliczeń z tytułu darowizn na cele wymienione w tym przepisie nie może przekroczyć 10% kwoty "
                "dochodu wykazanego w poz.38 CIT-8 pomniejszonego o kwotę z poz.20 CIT-8/O."}},
        {43,
            {"Darowizny na cele religijne",
                "Odliczenia darowizn na cele kultu religijnego, zgodnie z art.18 ust.1 pkt 7 ustawy",
                "Kwota odliczeń z tytułu darowizn nie może przekroczyć 10% kwoty dochodu wykazanego w poz.38 CIT-8 "
                "pomniejszonego o kwotę z poz.20 CIT-8/O."}},
        {44, {"Inne darowizny", "Odliczenia darowizn na podstawie odrębnych ustaw", incomeLimit}},
        {45,
            {"Ogółem darowizny", "Ogółem odliczenia darowizn",
                "Suma kwot z poz.42, 43 i 44. Suma kwot z poz.42 i 43 nie może przekroczyć 10% kwoty dochodu "
                "wykazanego w poz.38 CIT-8 pomniejszonego o kwotę z poz.20 CIT-8/O - art.18 ust.1a ustawy."}},
        {46,
            {"Odliczenia kredytów", "Odliczenia zgodnie z art.18 ust.1 pkt 6 ustawy",
                "W bankach - 20% kwoty kredytów (pożyczek) umorzonych w związku z realizacją programu "
                "restrukturyzacji na podstawie odrębnych ustaw, zakwalifikowanych do straconych kredytów (pożyczek) "
                "i zaliczonych do kosztów uzyskania przychodów."}},
        {47, {"Inne (podać tytuł)", "Tytuł dotyczący innych odliczeń niż wymienione w poz.42-44 i 46", {}}},
        {48, {{}, "Inne odliczenia niż wymienione w poz.42-44 i 46", incomeLimit}},
        {49,
            {"Razem odliczenia od dochodu", "Razem odliczenia od dochodu",
                "Suma kwot z poz.41, 45, 46 i 48. Kwotę tę należy wpisać w poz.41 CIT-8."}},
        {50, {"Wydatki inwestycyjne", "Wydatki inwestycyjne, o których mowa w art.39 ust.4 ustawy", investmentLimit}},
        {51,
            {"Dodatkowa obniżka dochodu",
                "Dodatkowa obniżka dochodu przysługująca na podstawie §10 rozporządzenia Rady Ministrów z dnia 24 "
                "stycznia 1995 r. w sprawie odliczeń od dochodu wydatków inwestycyjnych i obniżek podatku "
                "dochodowego w gminach o szczególnym zagrożeniu wysokim bezrobociem strukturalnym (Dz.U. Nr 13, "
                "poz.62 ze zm.), w związku z art.6 ust.2 ustawy z dnia 21 listopada 1996 r. o zmianie ustawy o "
                "podatku dochodowym od osób prawnych (Dz.U. Nr 143, poz.662)",
                investmentLimit}},
        {52,
            {"Razem odliczenia od dochodu", "Razem odliczenia od dochodu",
                "Suma kwot z poz.50 i 51. Kwotę tę należy wpisać w poz.42 CIT-8."}},
        {53,
            {"Nabycie nowej technologii", "Wydatki na nabycie nowej technologii",
                "Kwotę tę należy wpisać w poz.46 CIT-8."}},
        {54, {"Odliczenia wg art.20 ustawy", "Odliczenia od podatku zgodnie z art.20 ustawy", taxLimit}},
        {55, {"Inne odliczenia od podatku", "Inne odliczenia od podatku", taxLimit}},
        {56,
            {"Numer decyzji Ministra Finansów",
                "Numer decyzji Ministra Finansów dotyczącej zwolnienia na podstawie " + foreignParticipation, {}}},
        {57,
            {"Zwolnienie wg ustawy o spółkach z udziałem zagranicznym",
                "Zwolnienie na podstawie " + foreignParticipation, taxLimit}},
        {58,
            {"Data decyzji Ministra Finansów",
                "Data decyzji Ministra Finansów dotyczącej zwolnienia na podstawie " + foreignParticipation, {}}},
        {59,
            {"Data rozporządzenia",
                "Data rozporządzenia dotyczącego zaniechania poboru podatku na podstawie rozporządzeń Ministra "
                "Finansów",
                {}}},
        {60,
            {"Zaniechanie poboru podatku wg rozporządzeń MF",
                "Zaniechanie poboru podatku na podstawie rozporządzeń Ministra Finansów", taxLimit}},
        {61,
            {"Tytuł rozporządzenia",
                "Tytuł rozporządzenia dotyczącego zaniechania poboru podatku na podstawie rozporządzeń Ministra "
                "Finansów",
                {}}},
        {62, {"Tytuł obniżki", "Tytuł dotyczący obniżki z innych tytułów", {}}},
        {63, {"Obniżki z innych tytułów", "Obniżki z innych tytułów", taxLimit}},
        {64,
            {"Ogółem zwolnienia i odliczenia od podatku",
                "Ogółem zwolnienia, zaniechania, obniżki i odliczenia od podatku",
                "Suma kwot z poz.54, 55, 57, 60 i 63. Kwotę tę należy wpisać w poz.55 CIT-8."}},
        {65,
            {"Dochody wg art.10 ustawy wykazane w CIT-5 lub CIT-6AR",
                "Dochody (przychody), o których mowa w art.10 ustawy, w wysokości wykazanej w oświadczeniu CIT-5 lub "
                "deklaracji CIT-6AR, przeznaczone na cele statutowe lub inne cele wymienione w art.17 ust.1 ustawy",
                {}}},
        {66,
            {"Dochody wg art.10 ustawy w związku  z art.17 ustawy",
                "Dochody (przychody), o których mowa w art.10 ustawy w związku z art.17 ust.1 pkt 20 ustawy", {}}},
        {67,
            {"Dochody wg art.10 ustawy inne niż w poz.65 i 66",
                "Dochody (przychody), o których mowa w art.10 ustawy, inne niż wymienione w opisie do poz.65 i 66, a "
                "podlegające opodatkowaniu",
                {}}},
        {68,
            {"Pobrany przez płatnika podatek od dochodów z poz.67",
                "Pobrany przez płatnika podatek od dochodów (przychodów) z poz.67, jednak w kwocie niewiększej niż "
                "wykazana w \"Informacji o wysokości pobranego podatku dochodowego\"",
                wholeZloty}},
        {69,
            {"Wpłacony przez podatnika podatek od dochodów z poz.67",
                "Wpłacony bezpośrednio przez podatnika podatek od dochodu z poz.67, jednak w kwocie niewiększej niż "
                "wykazana w deklaracji CIT-6AR",
                {}}},
        {70,
            {"Dochody wolne od podatku",
                "Suma dochodów uzyskanych w roku podatkowym i w latach poprzedzających rok podatkowy, w tym także "
                "dochody uzyskane przed 1995 r. (art.6 ust.2 ustawy z dnia 2 grudnia 1994 r. o zmianie niektórych "
                "ustaw regulujących zasady opodatkowania...- Dz.U. z 1995 r. Nr 5, poz.25), i niewydatkowanych do "
                "końca roku podatkowego - art.25 ust.4 ustawy",
                {}}},
        {71, {"Kwoty wg art.21 ustawy", "Kwoty, o których mowa w art.21 ustawy", wholeZloty}},
        {72, {"Podatek potrącony od wypłat", "Podatek potrącony od wypłat z poz.71 - art.26 ust.1 ustawy", wholeZloty}},
    };
}

} // namespace tarvo::forms::cit8o
