// The pages of CIT-8/O: exempt income, losses of past years, deductions from income, the tax base and the tax, and
// the figures on dividends and payments abroad.
#include "forms/attachments/pages/pages.h"
#include "forms/blocks/boxes.h"

namespace tarvo::forms::attachments {

using namespace declaration;

namespace {

const Cursor cit8o("c_cit8o");

// The box number also picks the field, so amount 8 is bound to `p(8)`. The helpers for totals and
// titled amounts build on this one and share its mask.
Box amount(int number, const QString& caption, const QString& help = {})
{
    return numbered(cit8o.p(number), number, caption, help).mask(masks::sheetAmount);
}

/// Typed, but nothing follows from it.
Box stored(Box box)
{
    return box.silent();
}

// The sum is not worked out here; the box only shows a computed field, and the help text tells the
// user which boxes make it up.
Box total(int number, const QString& caption, const QString& help = {})
{
    return amount(number, caption, help).computed();
}

// Takes free text of up to 240 characters. It is silent because no sum depends on a title.
Box title(int number, const QString& caption, const QString& help = {})
{
    return numbered(cit8o.p(number), number, caption, help).maxLength(240).silent();
}

/// A box whose amount is titled in the box before it: the title's label names both.
Pair titled(int number, const QString& caption, const QString& amountHelp)
{
    // Uses two consecutive numbers: `titled(18, ...)` binds the text to box 18 and the amount to
    // box 19, under the label "Inne (podać tytuł) (18):". The next box of the section must
    // therefore start at number + 2. The amount is not silent, since the section's total includes
    // it.
    return Pair{QStringLiteral("%1 (%2):").arg(caption).arg(number), title(number, caption), {},
        amount(number + 1, "Kwota", amountHelp)};
}

// These boxes show values held in the `dane_` and `info_` fields of the sheet rather than in
// numbered `p` fields, and none can be edited here.
Tab identification()
{
    const auto copied = [](const QString& field, int number, const QString& caption, int width,
                            const QString& help = {}) {
        Box box = numbered(cit8o[field], number, caption, help).readOnly();
        // A width of 0 means that no length limit is set, as for the two period dates.
        return width ? box.maxLength(width) : box;
    };
    return tab("A",
        {Label{" Informacja CIT-8/O", {}, {}},
            section(" A. Dane identyfikacyjne podatnika ",
                {copied("dane_nip", 1, "NIP", 13, "Numer identyfikacji podatkowej podatnika."),
                    copied("info_okresOd", 4, "Za okres od", 0, "Dzień-miesiąc-rok."),
                    copied("info_okresDo", 5, "do", 0, "Dzień-miesiąc-rok."),
                    copied("dane_nazwa", 6, "Nazwa firmy", 240, "Pełna nazwa."),
                    copied("dane_regon", 7, "REGON", 14)})});
}

// Box 20 leaves out box 18 because that one holds the title; the amount belonging to it is in box
// 19.
Tab exemptIncome()
{
    return tab("B.1",
        {section(" B.1. Dochody wolne lub zwolnione od podatku",
            {amount(8, "Dochody wolne wg art.17 ust.1 ustawy"), amount(9, "Dochody wolne w części na cele statutowe"),
                amount(10, "Dochody organizacji pożytku publicznego"),
                amount(11, "Dochody wolne z działalności w specjalnej strefie",
                    "Wypełniają wyłącznie podatnicy, którzy uzyskali zwolnienie po 31 grudnia 2000 r."),
                amount(12, "Pozostałe dochody wolne wg art.17 ust.1 ustawy"),
                amount(13, "Dochody wolne wg art.40 ust.2 ustawy"),
                amount(14, "Dochody spółek zarządzających specjalnymi strefami"),
                amount(15, "Dochody ze specjalnej strefy bez zmiany zezwoleń"),
                amount(16, "Dochody ze specjalnej strefy ze zmianą zezwoleń"),
                amount(17, "Dochody zwolnione wg art.20 ust.3"),
                titled(18, "Inne (podać tytuł)", "Kwota dochodu o tytule podanym w poz. 18."),
                total(20, "Razem", "Suma kwot z poz. 8 do 17 i 19.")})});
}

Tab losses()
{
    Grid grid{{"Rok", "Strata", "Odliczona", "Do odliczenia"}, {}};
    // Each number is the first box of a row of four, so the rows cover 21 to 24, 25 to 28 and so
    // on up to 37 to 40. The total then follows in box 41.
    for (const int year : {21, 25, 29, 33, 37}) {
        // Captures the row by reference, which is sound because the lambda is called only within
        // the same pass of the loop.
        const auto cell = [&](int number, const QString& column, const QString& help) {
            return numbered(cit8o.p(number), number, column, help);
        };
        // The year, the loss and the part deducted earlier are silent, as they only document the
        // row. The last column must report its changes, because total 41 adds up those boxes: 24,
        // 28, 32, 36 and 40.
        grid.rows.push_back({QStringLiteral("(%1):").arg(year),
            {stored(cell(year, "Rok", "Rok poniesienia straty.").mask(masks::year).maxLength(4)),
                stored(cell(year + 1, "Strata", "Wysokość straty.").mask(masks::sheetAmount)),
                stored(
                    cell(year + 2, "Odliczona", "Kwota straty odliczona w latach ubiegłych.").mask(masks::sheetAmount)),
                cell(year + 3, "Do odliczenia", "Kwota straty odliczana w roku podatkowym.")
                    .mask(masks::sheetAmount)}});
    }
    return tab("B.2",
        {section(" B.2. Odliczenia od dochodu strat z lat ubiegłych",
            {grid, total(41, "Razem straty do odliczenia", "Suma kwot z poz. 24, 28, 32, 36 i 40.")})});
}

Tab deductions()
{
    // The limits are only told to the user here; these boxes do not enforce them. With 100000 in
    // box 38 of the return and 20000 in box 20, the text allows donations of 10% of 80000, which
    // is 8000.
    const QString donationLimit = "Nie więcej niż 10% kwoty z poz. 38 zeznania pomniejszonej o kwotę z poz. 20.";
    const QString incomeLimit = "Każda kwota i ich suma nie więcej niż kwota z poz. 38 zeznania pomniejszona o kwoty z "
                                "poz. 20 i 41.";
    const QString investmentLimit = "Każda kwota i ich suma nie więcej niż kwota z poz. 38 zeznania pomniejszona o "
                                    "kwoty z poz. 20 i 49.";
    // The totals build on each other across tabs: box 45 sums the donations, and box 49 adds it to
    // the losses of box 41 from tab B.2 and to boxes 46 and 48. Renumbering any of them means
    // changing these help texts too.
    return tab("B.3, C, D",
        {section(" B.3. Odliczenia od dochodu",
             {amount(42, "Darowizny wg art.18 ust.1", donationLimit),
                 amount(43, "Darowizny na cele religijne", donationLimit), amount(44, "Inne darowizny", incomeLimit),
                 total(45, "Ogółem darowizny",
                     "Suma kwot z poz. 42, 43 i 44; poz. 42 i 43 razem nie więcej niż 10% kwoty z poz. 38 zeznania "
                     "pomniejszonej o kwotę z poz. 20."),
                 amount(46, "Odliczenia kredytów",
                     "Wypełniają wyłącznie banki: 20% kwoty umorzonych kredytów restrukturyzowanych, zaliczonych do "
                     "kosztów uzyskania przychodów."),
                 titled(47, "Inne (podać tytuł)", incomeLimit),
                 total(49, "Razem odliczenia od dochodu", "Suma kwot z poz. 41, 45, 46 i 48.")}),
            section(" C. Odliczenia z tytułu wydatków inwestycyjnych",
                {amount(50, "Wydatki inwestycyjne", investmentLimit),
                    amount(51, "Dodatkowa obniżka dochodu", investmentLimit),
                    total(52, "Razem odliczenia od dochodu", "Suma kwot z poz. 50 i 51.")}),
            section(" D. Odliczenia od podstawy opodatkowania", {amount(53, "Nabycie nowej technologii")})});
}

// The decision number, the dates and the titles are silent and stay out of total 64, which takes
// only the amounts in 54, 55, 57, 60 and 63. Titles 56, 61 and 62 are boxes of their own rather
// than `titled` pairs, because their amounts do not all follow directly after them.
Tab taxReliefs()
{
    const QString taxLimit = "Każda kwota i ich suma nie więcej niż podatek z poz. 54 zeznania.";
    return tab("E",
        {section(" E. Zwolnienia, zaniechania, obniżki i odliczenia od podatku",
            {amount(54, "Odliczenia wg art.20 ustawy", taxLimit), amount(55, "Inne odliczenia od podatku", taxLimit),
                title(56, "Nr decyzji Ministra Finansów"),
                amount(57, "Zwolnienie wg ustawy o spółkach z udziałem zagranicznym", taxLimit),
                stored(dateBox(cit8o.p(58), 58, "Data decyzji Ministra Finansów")),
                stored(dateBox(cit8o.p(59), 59, "Data rozporządzenia")),
                amount(60, "Zaniechanie poboru podatku wg rozporządzeń MF", taxLimit),
                title(61, "Tytuł rozporządzenia"), title(62, "Tytuł obniżki"),
                amount(63, "Obniżki z innych tytułów", taxLimit),
                total(64, "Ogółem zwolnienia i odliczenia od podatku", "Suma kwot z poz. 54, 55, 57, 60 i 63.")})});
}

// Every amount here is wrapped in `stored`, since this tab has no total and its figures feed no
// other box of the page.
Tab figures()
{
    // Added only to boxes 68, 71 and 72. It is a hint to the user, as the mask remains the one
    // shared by all amounts.
    const QString whole = "W pełnych złotych.";
    return tab("F",
        {section(" F.1. Dane o dochodach z dywidend",
             {stored(amount(65, "Dochody wg art.10 ustawy wykazane w CIT-5 lub CIT-6AR")),
                 stored(amount(66, "Dochody wg art.10 ustawy w związku  z art.17 ustawy")),
                 stored(amount(67, "Dochody wg art.10 ustawy inne niż w poz.65 i 66")),
                 stored(amount(68, "Pobrany przez płatnika podatek od dochodów z poz.67", whole)),
                 stored(amount(69, "Wpłacony przez podatnika podatek od dochodów z poz.67"))}),
            section(" F.2. Dane o dochodach wolnych od podatku", {stored(amount(70, "Dochody wolne od podatku"))}),
            section(" F.3. Dane o wypłatach zagranicznym osobom prawnym",
                {stored(amount(71, "Kwoty wg art.21 ustawy", whole)),
                    stored(amount(72, "Podatek potrącony od wypłat", whole))})});
}

} // namespace

// The tabs follow the order of the box numbers, from the copied data up to box 72.
Page cit8oPage()
{
    return {"pagCit8o", {identification(), exemptIncome(), losses(), deductions(), taxReliefs(), figures()}};
}

} // namespace tarvo::forms::attachments
