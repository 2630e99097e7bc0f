// CIT-8/O of version 7, for the tax year 2006: version 8 without REGON and the exemption of art.20 ust.3, with a
// second deduction and a total in section D, its boxes numbered as its own paper form numbers them.
#include "forms/cit8o/cit8o.h"
#include "forms/cit8o/documents.h"
#include "forms/cit8o/pages.h"

namespace tarvo::forms::cit8o {

using namespace declaration;
using Type = FieldType;

namespace {

// Assembles the version 7 form from its description, its record, its totals and its page. Most
// wording is borrowed from version 8: inVersion8() translates a box number, texts() copies what it
// finds there and then overwrites the parts that cite other boxes, other acts or other limits.
// version7() joins the pieces, passing the finished texts and the box numbers of each section to
// informationPage(). The same numbers recur in the record, the totals, the texts and the page, so
// a change to one of them has to be made in all four.
FormInfo info()
{
    return {.type = "CIT-8/O",
        .version = 7,
        .variant = 0,
        .group = "CIT",
        .name = "Informacja CIT-8O",
        .description = description(),
        .validFrom = QDate(2006, 1, 1),
        .validTo = QDate(2006, 12, 31),
        .report = "cit8o_07",
        .documentName = "Informacja",
        .reportsEveryExit = true};
}

Layout mainRecord()
{
    Layout form("c_form");
    // Boxes 7 to 72 are declared as amounts in one sweep, and the exceptions then give the titles,
    // the decision number and the dates their own types. A box that takes words or a date but has
    // no exception here would stay an amount. The text lengths also reach the page, which takes
    // the maximum length of its fields from this layout.
    form.date("info_okresod", Default::firstDayOfPreviousYear())
        .date("info_okresdo", Default::lastDayOfPreviousYear())
        .text("dane_nip", 13)
        .text("dane_nazwa", 120)
        .amounts(7, 72)
        .except(16, Type::text(40))
        .except(45, Type::text(120))
        .except(56, Type::text(40))
        .except(58, Type::date())
        .except(59, Type::date())
        .except(61, Type::text(120))
        .except(62, Type::text(120));
    // The year boxes of the five loss rows. A row takes four boxes, so row n starts at 19 + 4 * (n
    // - 1): row 5 starts at 35 and ends at 38, just before the total in 39. The other three boxes
    // of a row remain amounts.
    for (const int year : {19, 23, 27, 31, 35})
        form.except(year, Type::text(4));
    return form;
}

std::vector<Rule> totals()
{
    // Totals that feed another total are listed before it: 39 and 43 come ahead of 47. With 1000
    // in 39, 200 in 43, nothing in 44 and 50 in 46, box 47 gets 1250. Box 39 adds the last box of
    // each loss row, and 64 names its boxes singly because titles and dates lie between them.
    return {
        p(18) = sum(7, 15) + p(17), // box 16 is the title of box 17
        p(39) = formCursor.sum(Numbers::of({22, 26, 30, 34, 38})),
        p(43) = sum(40, 42),
        p(47) = p(39) + p(43) + p(44) + p(46),
        p(50) = sum(48, 49),
        p(53) = sum(51, 52),
        p(64) = formCursor.sum(Numbers::of({54, 55, 57, 60, 63})),
    };
}

/// The box of version 8 that a box of version 7 stands for; 0 for the two boxes of section D that version 8 dropped.
int inVersion8(int box)
{
    // Version 8 has REGON as box 7, which moves the exemptions up by one: box 7 here is box 8
    // there.
    if (box >= 7 && box <= 15)
        return box + 1;
    // The exemption of art.20 ust.3, box 17 of version 8, adds a second step, so 15 maps to 16 but
    // 16 maps to 18.
    if (box >= 16 && box <= 51)
        return box + 2;
    // These two extra boxes use up the shift of two, which is why numbers from 54 on agree in both
    // versions. The 0 works as a miss because the version 8 map has no such key.
    if (box == 52 || box == 53)
        return 0;
    return box;
}

std::map<int, BoxText> texts()
{
    const std::map<int, BoxText> version8 = textsOfVersion8();
    std::map<int, BoxText> texts;
    for (const int box : {1, 4, 5, 6})
        texts[box] = version8.at(box);
    // The loss table's boxes are described by its columns.
    for (int box = 7; box <= 72; ++box)
        if (const auto counterpart = version8.find(inVersion8(box)); counterpart != version8.end())
            texts[box] = counterpart->second;

    // Both helpers change one part of an entry and leave the inherited rest alone. They go through
    // operator[], which creates an empty entry for an unknown box instead of failing, so a
    // mistyped number goes unnoticed.
    const auto title = [&](int box, const QString& title) { texts[box].title = title; };
    const auto help = [&](int box, const QString& help) { texts[box].help = help; };
    const QString taxLimit = "Suma odliczanych kwot w poszczególnych pozycjach oraz łączna suma odliczeń nie może "
                             "przekroczyć kwoty podatku z poz.52 CIT-8.";
    // The version 8 sentence with this version's numbers: the totals 20 and 49 are 18 and 47 here,
    // and box 38 of CIT-8 is 36.
    const QString investmentLimit = "Suma odliczanych kwot w poszczególnych pozycjach oraz łączna suma odliczeń nie "
                                    "może przekroczyć kwoty z poz.36 CIT-8 pomniejszonej o sumę kwot z poz.18 i 47 "
                                    "CIT-8/O.";
    const QString baseLimit = "Kwoty odliczeń oraz suma tych kwot nie może przekroczyć kwoty z poz.42 CIT-8.";
    const QString foreignParticipation =
        "art.23 ustawy z dnia 14 czerwca 1991 r. o spółkach z udziałem zagranicznym (Dz.U. Nr 60, poz.253 ze zm.)";

    // In this version the titles of the identification boxes and of the boxes holding words or
    // dates begin with the box number; those of amounts do not.
    title(1, "1. Numer Identyfikacji Podatkowej");
    title(4, "4. Za rok podatkowy od");
    title(5, "5. Za rok podatkowy do");
    title(6, "6. Nazwa pełna");
    title(7,
        "Dochody (przychody) wolne od podatku na podstawie art.17 ust.1 ustawy oraz w związku z art.5 ustawy z dnia "
        "12 listopada 2003 r. o zmianie ustawy o podatku dochodowym od osób prawnych oraz niektórych innych ustaw "
        "(Dz. U. Nr 202, poz.1957), przeznaczone na cele statutowe lub inne cele wymienione w tych przepisach "
        "(art.17 ust.1 pkt 4a-4r, 4u, 5, 5a, 6a, 6b, 7, 8, 21, 26, 33, 35 i 39)");
    title(8,
        "Dochody (przychody) wolne od podatku na podstawie art.17 ust.1 ustawy w części przeznaczonej na cele "
        "statutowe");
    title(11,
        "Pozostałe dochody (przychody) wolne od podatku na podstawie art.17 ust.1 ustawy oraz w związku z art.5 "
        "ustawy z dnia 12 listopada 2003 r. o zmianie ustawy o podatku dochodowym od osób prawnych oraz niektórych "
        "innych ustaw (Dz. U. Nr 202, poz.1957, ze zm.), z wyjątkiem wymienionych w poz.7-10");
    title(16,
        "16. Tytuł dotyczący innych dochodów (przychodów) wolnych (zwolnionych) od podatku, w tym na podstawie "
        "odrębnych ustaw");
    help(18, "Suma kwot z poz. od 7 do 15 i 17. Kwotę należy wpisać w poz.38 CIT-8.");
    help(39, "Suma kwot z poz.22, 26, 30, 34 i 38.");
    texts[40].caption = "Darowizny na działalność pożytku publicznego";
    title(40,
        "Odliczenia darowizn na cele określone w art.4 ustawy z dnia 24 kwietnia 2003 r. o działalności pożytku "
        "publicznego i o wolontariacie (Dz. U. Nr 96, poz.873 ze zm.), zgodnie z art.18 ust.1 pkt 1 ustawy");
    help(40,
        "Kwota odliczeń z tytułu darowizn na cele wymienione w tym przepisie nie może przekroczyć 10% kwoty dochodu "
        "wykazanego w poz.36 CIT-8 pomniejszonego o kwotę z poz.18 CIT-8/O.");
    help(41,
        "Kwota odliczeń z tytułu darowizn nie może przekroczyć 10% kwoty dochodu wykazanego w poz.36 CIT-8 "
        "pomniejszonego o kwotę z poz.18 CIT-8/O.");
    title(42, "Odliczenia darowizn na podstawie innych ustaw");
    // Clears the inherited limit, which cites boxes 20 and 41. In this version those numbers
    // belong to a loss and to a donation. Box 46 is cleared for the same reason.
    help(42, {});
    help(43,
        "Suma kwot z poz.40, 41 i 42. Suma kwot z poz.40 i 41 nie może przekroczyć 10% kwoty dochodu wykazanego w "
        "poz.36 CIT-8 pomniejszonego o kwotę z poz.18 CIT-8/O - art.18 ust.1a ustawy.");
    title(45, "45. Tytuł dotyczący innych odliczeń niż wymienione w poz.39-44");
    title(46, "Inne odliczenia niż wymienione w poz.39-44");
    help(46, {});
    help(47, "Suma kwot z poz.39, 43, 44 i 46. Kwotę tę należy wpisać w poz.39 CIT-8.");
    help(48, investmentLimit);
    help(49, investmentLimit);
    help(50, "Suma kwot z poz.48 i 49. Kwotę tę należy wpisać w poz.40 CIT-8.");
    help(51, baseLimit);
    // Boxes 52 and 53 have no counterpart to inherit from, so all three of their texts are given
    // here.
    texts[52] = {"Wydatki na działalność klubów sportowych",
        "Wydatki na działalność klubów sportowych w wysokości nieprzekraczającej 10% dochodu", baseLimit};
    texts[53] = {"Razem kwota zmniejszająca podstawę opodatkowania", "Razem kwota zmniejszająca podstawę opodatkowania",
        "Suma kwot z poz.51 i 52. Kwotę tę należy wpisać w poz.44 CIT-8."};
    // These are the five amounts added in box 64. Their inherited help cites box 54 of CIT-8,
    // where this version needs 52.
    for (const int box : {54, 55, 57, 60, 63})
        help(box, taxLimit);
    texts[55].caption = "Odliczenia wg art.23 ustawy";
    title(55, "Odliczenia od podatku zgodnie z art.23 ustawy");
    title(56, "56. Numer decyzji Ministra Finansów dotyczącej zwolnienia na podstawie " + foreignParticipation);
    title(58, "58. Data decyzji Ministra Finansów dotyczącej zwolnienia na podstawie " + foreignParticipation);
    title(59,
        "59. Data rozporządzenia dotyczącego zaniechania poboru podatku na podstawie rozporządzeń Ministra Finansów");
    title(61,
        "61. Tytuł rozporządzenia dotyczącego zaniechania poboru podatku na podstawie rozporządzeń Ministra "
        "Finansów");
    title(62, "62. Tytuł dotyczący obniżki z innych tytułów");
    help(64, "Suma kwot z poz.54, 55, 57, 60 i 63. Kwotę tę należy wpisać w poz.53 CIT-8.");
    texts[65].caption = "Dochody wg art.10 ustawy wykazane w CIT-5 lub CIT-6A";
    title(65,
        "Dochody (przychody), o których mowa w art.10 ustawy, w wysokości wykazanej w oświadczeniu CIT-5 lub "
        "deklaracji CIT-6A, przeznaczone na cele statutowe lub inne cele wymienione w art.17 ust.1 ustawy");
    help(68, "(podaje się po zaokrągleniu do pełnego złotego)");
    title(69,
        "Wpłacony bezpośrednio przez podatnika podatek od dochodu z poz.67, jednak w kwocie niewiększej niż wykazana "
        "w deklaracji CIT-6A");
    help(71, "Podaje się po zaokrągleniu do pełnego złotego.");
    help(72, "Podaje się po zaokrągleniu do pełnego złotego.");
    return texts;
}

} // namespace

Form version7()
{
    Form form(info(), mainRecord());
    form.rules(totals());
    const Layout& layout = form.main();
    // Amounts that directly follow a title, 17 and 46, are not listed, as the page derives them
    // from the title's number. The loss rows are likewise given only by their first year box.
    form.page(informationPage({.layout = &layout,
        .texts = texts(),
        .exemptIncome = {7, 8, 9, 10, 11, 12, 13, 14, 15},
        .exemptTitle = 16,
        .exemptTotal = 18,
        .firstLossYear = 19,
        .lossTotal = 39,
        .donations = {40, 41, 42},
        .donationTotal = 43,
        .credits = 44,
        .deductionTitle = 45,
        .deductionTotal = 47,
        .investments = {48, 49},
        .investmentTotal = 50,
        .taxBase = {51, 52},
        .taxBaseTotal = 53,
        .regon = false}));
    // Version 7 has no Ministry document: a stored row without its own document reads nothing.
    form.ownXml(ownXml({7, 72}, false)).companyMapping(companyFill(false));
    form.periodKey(monthOf("info_okresdo"));
    return form;
}

} // namespace tarvo::forms::cit8o
