// Tabs "A, C" to "F" of the return: office and purpose, the attachments, the taxpayer, income, tax base and tax due.
#include "forms/blocks/addressboxes.h"
#include "forms/blocks/boxes.h"
#include "forms/blocks/ordzu.h"
#include "forms/cit8/pages/pages.h"

namespace tarvo::forms::cit8 {

using namespace declaration;

namespace {

/// A box of the return's amounts.
Box amount(int number, const QString& caption, const QString& help)
{
    // One number serves as both the record's field and the box number shown, so the box on the
    // screen stays matched to the `p(n)` that the rules read and write.
    return numbered(p(number), number, caption, help).mask(masks::returnAmount);
}

// An amount that follows from other boxes. Every number passed here has its rule in
// `mainReturn()`, for instance box 30 in `p(30) = sum(27, 29)`. The help text tells the same
// calculation in words, so a changed rule needs its help changed with it.
Box computedAmount(int number, const QString& caption, const QString& help)
{
    return amount(number, caption, help).computed();
}

// A box for a field that the record keeps under a name instead of a box number, hence `f(field)`
// beside a separate `number`. The help may be left out, as it is for REGON.
Box text(const QString& field, int number, const QString& caption, int width, const QString& help = {})
{
    // `width` limits the characters typed: 13 for the NIP, 240 for the name, 14 for the REGON.
    return numbered(f(field), number, caption, help).maxLength(width);
}

/// An attachment count, which only adding and deleting sheets changes.
Box attachments(const QString& field, int number, const QString& caption, const QString& help)
{
    // The mask shapes the count and `computed()` keeps it out of the user's hands, so that it
    // agrees with the sheets the return really carries.
    return numbered(f(field), number, caption, help).mask(masks::attachments).computed();
}

// Sections A and C share a tab because B fills one of its own, so the numbers jump from 7 to 22.
// The office box stores only the code `info_uskid`; its name `info_us` follows by a rule in
// `dictionaryNames()`. Purpose and ORD-ZU are tied from both sides: leaving box 7 runs
// `purposeAsksForOrdZu()`, while the rule `purposeFollowsOrdZu()` in `returnRules()` works from
// the sheet back to the purpose.
Tab placeAndPurpose()
{
    return tab("A, C",
        {Label{" Zeznanie CIT-8", {}, {}},
            section(" A. Miejsce i cel składania zeznania",
                {dateBox(f("info_okresOd"), 4, "Za okres od", "Pierwszy dzień roku podatkowego (dzień-miesiąc-rok)."),
                    dateBox(f("info_okresDo"), 5, "do", "Ostatni dzień roku podatkowego (dzień-miesiąc-rok)."),
                    dictionaryBox(
                        f("info_uskid"), 6, "Urząd", "usk", "Urząd skarbowy, do którego adresowane jest zeznanie."),
                    optionBox(f("info_cel"), 7, "Cel formularza", {"złożenie zeznania", "korekta zeznania"},
                        "Korektę zeznania składa się wraz z pisemnym uzasadnieniem przyczyn korekty.")
                        .onLeave(purposeAsksForOrdZu())}),
            section(" C. Informacja o załącznikach",
                {attachments("info_citst", 22, "CIT-ST", "Liczba załączników CIT-ST."),
                    attachments("info_sser", 23, "SSE-R", "Liczba załączników SSE-R."),
                    attachments("info_cit8o", 24, "CIT-8/O", "Liczba załączników CIT-8/O."),
                    attachments("info_citd", 25, "CIT-D", "Liczba załączników CIT-D."),
                    attachments("info_spr2", 26, "Sprawozdanie",
                        "Liczba sprawozdań dotyczących uzgodnionej metody ustalania cen transakcyjnych.")})});
}

// Identification, seat and the two additional answers. Fields here begin with `dane_`, the prefix
// that the own document and the ministry's readers also pass for the address, so renaming one
// means changing those places too. No rule in `mainReturn()` reads boxes 20 and 21: choosing "tak"
// in box 20 neither empties nor locks the boxes whose help says to leave them blank.
Tab taxpayer()
{
    // The address is numbered from 10, right after REGON in 9. The next number set by hand is 20,
    // which leaves 10 to 19 to the address; a different start would make numbers collide or leave
    // a gap.
    std::vector<Item> seat = addressBoxes(formCursor, "dane_", 10, AddressEntry::Typed);
    return tab("B",
        {section(" B.1. Dane identyfikacyjne podatnika ",
             {text("dane_nip", 1, "NIP", 13, "Numer identyfikacji podatkowej podatnika."),
                 text("dane_nazwa", 8, "Nazwa firmy", 240, "Pełna nazwa."), text("dane_regon", 9, "REGON", 14)}),
            section(" B.2. Adres siedziby podatnika", std::move(seat)),
            section(" B.3. Dane dodatkowe podatnika",
                {optionBox(f("dane_zwolnienie"), 20, "Zwolnienie", {"tak", "utracił prawo", "nie"},
                     "Podatnik korzysta ze zwolnienia, o którym mowa w art. 25 ust. 11-16 ustawy, albo utracił prawo "
                     "do niego w roku podatkowym określonym w poz. 4 i 5."),
                    optionBox(f("dane_dokumentacja"), 21, "Dokumentacja", {"tak", "nie"},
                        "Podatnik był obowiązany do sporządzenia dokumentacji, o której mowa w art. 9a ust. 1 "
                        "ustawy.")})});
}

// Section D reaches the result in two steps: boxes 30 to 36 give the plain difference of revenue
// and costs, then box 37 corrects it into 38 and 39. With revenue of 100 and costs of 130, box 35
// is 0 and box 36 is 30. If box 37 is 50, it outweighs the loss and box 38 becomes 20 with 39 at
// 0; if it is 10, box 38 is 0 and box 39 is 20.
Tab income()
{
    return tab("D",
        {section(" D. Przychody, koszty oraz ustalenie dochodu / straty",
            {amount(27, "Przychody",
                 "Przychody ze źródeł położonych na terytorium RP, bez przychodów, o których mowa w art. 2 ust. 1 "
                 "oraz w art. 21 i 22 ustawy."),
                amount(28, "Przychody uzyskane poza RP",
                    "Przychody ze źródeł położonych poza RP rodzajów wymienionych w art. 21 ust. 1 ustawy oraz "
                    "dywidendy i inne przychody z udziału w zyskach zagranicznych osób prawnych."),
                amount(29, "Inne przychody uzyskane poza RP", "Inne przychody ze źródeł położonych poza RP."),
                computedAmount(30, "Razem przychody", "Suma kwot z poz. 27, 28 i 29."),
                amount(31, "Koszty uszyskania przychodów z poz. 27", "Koszty uzyskania przychodów z poz. 27."),
                amount(32, "Koszty uszyskania przychodów z poz. 28", "Koszty uzyskania przychodów z poz. 28."),
                amount(33, "Koszty uszyskania przychodów z poz. 29", "Koszty uzyskania przychodów z poz. 29."),
                computedAmount(34, "Razem koszty uzyskania przychodów", "Suma kwot z poz. 31, 32 i 33."),
                computedAmount(35, "Dochód z art.7 ust.2", "Poz. 30 minus poz. 34; 0, gdy różnica jest ujemna."),
                computedAmount(36, "Strata z art.7 ust.2", "Poz. 34 minus poz. 30; 0, gdy różnica jest ujemna."),
                amount(37, "Strata podlegająca za granicą odliczeniu",
                    "Strata, o której mowa w art. 7 ust. 3-4a ustawy, oraz strata ze źródeł przychodów z poz. 29, "
                    "podlegające odliczeniu za granicą."),
                computedAmount(38, "Dochód",
                    "Gdy poz. 36 wynosi 0: poz. 35 plus poz. 37; gdy poz. 36 jest większa od 0, a poz. 37 większa "
                    "od poz. 36: poz. 37 minus poz. 36; w pozostałych przypadkach 0."),
                computedAmount(39, "Strata",
                    "Gdy poz. 36 jest większa od 0 i większa od poz. 37: poz. 36 minus poz. 37; w pozostałych "
                    "przypadkach 0.")})});
}

// Boxes 40, 41, 42 and 46 come from the CIT-8/O sheet, so to correct them the user edits the
// sheet; only 47, 48 and 49 are typed here. Deductions above the income turn into a loss: 38 at
// 100 and 43 at 300 give 44 at 0 and 45 at 200. With 44 at 700, 46 at 100 and 50 at 50, box 51 is
// 650. With 44 at 0, 45 at 200 and 50 at 350, it is 150, and box 46 plays no part.
Tab taxBase()
{
    return tab("E",
        {section(" E. Ustalenie podstawy opodatkowania",
            {computedAmount(40, "Dochody wolne", "Kwota z poz. 20 załącznika CIT-8/O."),
                computedAmount(41, "Odliczenia od dochodu", "Kwota z poz. 49 załącznika CIT-8/O."),
                computedAmount(42, "Odliczenia wydatków inwestycyjnych", "Kwota z poz. 52 załącznika CIT-8/O."),
                computedAmount(43, "Razem dochody wolne i odliczenia", "Suma kwot z poz. 40, 41 i 42."),
                computedAmount(44, "Podstawa opodatkowania",
                    "Gdy poz. 38 jest większa od 0: poz. 38 minus poz. 43; w pozostałych przypadkach, a także gdy "
                    "różnica jest ujemna, 0."),
                computedAmount(45, "Strata", "Poz. 39 plus poz. 43 minus poz. 38; 0, gdy wynik jest ujemny."),
                computedAmount(46, "Wydatki na technologie",
                    "Kwota z poz. 53 załącznika CIT-8/O (odliczenie wydatków na nowe technologie)."),
                amount(47, "Odliczone wydatki inwestycyjne, do których utracono prawo",
                    "Odliczone w latach poprzednich wydatki inwestycyjne, do których odliczenia podatnik utracił "
                    "prawo."),
                amount(48, "Dochody ze specjalnej strefy, do których utracono prawo",
                    "Dochody wolne z działalności w specjalnej strefie ekonomicznej, do których zwolnienia podatnik "
                    "utracił prawo."),
                amount(49, "Odliczone wydatki na nowe technologie, do których utracono prawo",
                    "Odliczone wydatki na nowe technologie, do których odliczenia podatnik utracił prawo."),
                computedAmount(50, "Razem zwiększenie podstawy", "Suma kwot z poz. 47, 48 i 49."),
                computedAmount(51, "Podstawa opodatkowania", "Po zaokrągleniu do pełnych złotych."),
                computedAmount(
                    52, "Strata", "Poz. 45 plus poz. 46 minus poz. 44 i poz. 50; 0, gdy wynik jest ujemny.")})});
}

Tab taxDue()
{
    return tab("F",
        {section(" F. Obliczenie należnego podatku",
            {numbered(p(53), 53, "Stawka podatku w %", "Stawka podatku określona w art. 19 ustawy, w procentach.")
                    .mask(masks::rate),
                computedAmount(
                    54, "Podatek należny", "Podatek według stawki z poz. 53 od podstawy opodatkowania z poz. 51."),
                computedAmount(
                    55, "Odliczenia od podatku", "Kwota z poz. 64 załącznika CIT-8/O, nie większa niż poz. 54."),
                computedAmount(56, "Podatek po odliczeniach", "Poz. 54 minus poz. 55."),
                // Nothing depends on the year, nor checks it against box 20.
                numbered(p(57), 57, "Rok zwolnienia", "Nie wypełnia się, gdy w poz. 20 zaznaczono \u201etak\u201d.")
                    .mask(masks::year)
                    .maxLength(4)
                    .silent(),
                amount(58, "20% podatku",
                    "20% podatku należnego za rok podatkowy objęty zwolnieniem, o którym mowa w art. 25 ust. 11-16 "
                    "ustawy, po zaokrągleniu do pełnych złotych.")})});
}

} // namespace

// The first five tabs of the page; `returnPage()` appends those of `tabsGToL()` behind them.
std::vector<Tab> tabsAToF()
{
    // The order here is the order on the page, so a new tab goes where the paper form has its
    // section.
    return {placeAndPurpose(), taxpayer(), income(), taxBase(), taxDue()};
}

} // namespace tarvo::forms::cit8
