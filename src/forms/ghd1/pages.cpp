// The pages of GHD-1: place and purpose, the entity, the computation and settlement of the surcharges, and the
// statement of the person entitled to file.
#include "forms/blocks/addressboxes.h"
#include "forms/blocks/boxes.h"
#include "forms/blocks/ordzu.h"
#include "forms/ghd1/parts.h"

#include <map>

namespace tarvo::forms::ghd1 {

using namespace declaration;

namespace {

// Makes an amount box on the field of the same number, so the number on the form and the field
// cannot drift apart. A caller adds the computed mark where rules() assigns the field.
Box amount(int number, const QString& caption, const QString& title, const QString& help = {})
{
    return described(numbered(p(number), number, caption).mask(masks::sheetAmount), title, help);
}

// Tab A: the period, the customs authority and the purpose. Leaving the purpose box runs
// purposeAsksForOrdZu(), the counterpart on the page of the purposeFollowsOrdZu() entry in
// rules().
Tab placeAndPurpose()
{
    // The hyphen of the mask is shown, not stored: the field holds the six digits.
    Box period(Box::Kind::Text, f("info_okres"));
    // The label is written by hand because one field covers two numbers of the paper form, 4 and
    // 5. A stored 201003 appears as 2010-03.
    period.labelled("Okres (4,5):").mask("9999-99").help("Rok - miesiąc (RRRR-MM)");
    return tab("A",
        {Label{" Informacja GHD-1", {}, {}},
            section(" A. Miejsce i cel składania informacji",
                {period,
                    textBox(f("info_organ"), 6, "Organ", 240, "Organ, do którego składana jest informacja").silent(),
                    textBox(f("info_organid"), 7, "Nr ident. organu", 240,
                        "Numer identyfikacyjny organu, do którego składana jest informacja",
                        "Wykaz numerów identyfikacyjnych urzędów celnych jest dostępny na stronach internetowych "
                        "Ministerstwa Finansów i izb celnych oraz w urzędach celnych.")
                        .silent(),
                    described(
                        optionBox(f("info_cel"), 8, "Cel formularza", {"złożenie informacji", "korekta informacji"})
                            .onLeave(purposeAsksForOrdZu()),
                        "Cel złożenia formularza")})});
}

// Tab B: the entity's identification in boxes 1, 9 and 10, the same three fields that ordZu()
// copies to the attachment, and its address from box 11 on.
Tab entity()
{
    // Every help title is the box's subject followed by "podmiotu".
    const std::map<QString, QString> subjects{{"dane_krajid", "Kraj"}, {"dane_wojewodztwo", "Województwo"},
        {"dane_powiat", "Powiat"}, {"dane_gmina", "Gmina"}, {"dane_ulica", "Ulica"}, {"dane_nrdomu", "Nr domu"},
        {"dane_nrlokalu", "Nr lokalu"}, {"dane_miejscowosc", "Miejscowość"}, {"dane_kod", "Kod pocztowy"},
        {"dane_poczta", "Poczta"}};
    // The country stays the one address box that is not silenced here, because rules() derives
    // dane_kraj from dane_krajid and has to follow its changes. The map is read with at(), which
    // throws for an unknown key, so a field added to the shared address block needs an entry
    // above.
    const auto seat = eachBox(addressBoxes(formCursor, "dane_", 11, AddressEntry::Typed), [&](Box& box) {
        box.help(subjects.at(box.field().name()) + " podmiotu");
        if (box.field().name() != u"dane_krajid")
            box.silent();
    });
    return tab("B",
        {section(" B.1. Dane identyfikacyjne podmiotu",
             {textBox(f("dane_nip"), 1, "NIP", 13, "Numer Identyfikacji Podatkowej podmiotu"),
                 textBox(f("dane_nazwa"), 9, "Nazwa pełna", 240, "Nazwa pełna podmiotu"),
                 textBox(f("dane_regon"), 10, "REGON", 14, "Numer identyfikacyjny REGON podmiotu")}),
            section(" B.2. Adres siedziby podmiotu", seat)});
}

// Tab C, D: the three games with their surcharges, the total and the settlement. The page only
// displays the results; the arithmetic is in rules().
Tab surcharges()
{
    // One help text for the base of all three games; each row also takes it over from its base
    // box.
    const QString base = QStringLiteral(
        "Podstawą dopłaty jest suma wpłaconych stawek oraz cen losów lub innych dowodów udziału w grze, zgodnie z "
        "art. 80 ust. 1 ustawy o grach hazardowych.");
    // A game's row: its base, its rate as the form prints it, with no box of its own, and its surcharge.
    const auto game = [&](int number, const QString& name, const QString& rate) {
        // A game uses three consecutive numbers: 21 is the base, 22 the printed rate and 23 the
        // surcharge.
        const Box baseBox = amount(number, name, name + " - Podstawa dopłaty", base);
        // Labelled with its number alone, as the row already names the game. The offset of 2 has
        // to match rules(), where p(23) comes from p(21).
        const Box surcharge = described(Box(Box::Kind::Text, p(number + 2))
                                            .labelled(QStringLiteral("(%1):").arg(number + 2))
                                            .mask(masks::sheetAmount)
                                            .computed(),
            name + " - Kwota dopłat");
        // The empty second cell leaves room for the rate, which is placed at column index 1,
        // counted from zero. The rate is mere text: changing "25%" here does not change the
        // calculation, so rules() must be changed with it.
        return Grid::Row{QStringLiteral("%1 (%2):").arg(name).arg(number), {baseBox, std::nullopt, surcharge},
            baseBox.help(), {{1, rate}}};
    };
    // Boxes 33 and 34 are never both above zero. With 500 in box 30, 100 in 31 and 300 in 32, box
    // 33 shows 100 and box 34 shows 0; with 450 in box 32 they show 0 and 50. The overpayment in
    // box 31 is not computed: it is box 34 of the previous period's information.
    return tab("C, D",
        {section(" C. Obliczenie kwoty dopłat",
             {Grid{{"Podstawa", "Stawka", "Dopłaty"},
                  {game(21, "Gry liczbowe", "25%"), game(24, "Loterie pieniężne", "10%"),
                      game(27, "Gra telebingo", "10%")}},
                 amount(30, "Razem kwota dopłat", "Razem kwota dopłat", "Suma kwot z poz. 23, 26 i 29.").computed()}),
            section(" D. Rozliczenie dopłat",
                {amount(31, "Nadpłata wpłat dziennych z ostatniej informacji",
                     "Nadpłata wpłat dziennych z ostatnio złożonej informacji",
                     "Kwota z poz. 34 informacji złożonej za poprzedni okres."),
                    amount(32, "Wpłaty dopłat za okres, którego dotyczy informacja",
                        "Wpłaty dopłat za okres, którego informacja dotyczy",
                        "Suma wpłat dziennych dopłat dokonanych za okres, którego dotyczy informacja."),
                    amount(33, "Kwota do zapłaty", "Kwota do zapłaty",
                        "Kwota z poz. 30 pomniejszona o sumę kwot z poz. 31 i 32; 0, gdy różnica jest ujemna.")
                        .computed(),
                    amount(34, "Nadpłata do rozliczenia w następnym okresie",
                        "Nadpłata wpłat dziennych do rozliczania w następnym okresie rozliczeniowym",
                        "Suma kwot z poz. 31 i 32 pomniejszona o kwotę z poz. 30; 0, gdy różnica jest ujemna.")
                        .computed()})});
}

// Tab E: the person who signs, with contact data and date. The surname comes first, following the
// numbers 35 and 36, although the record lists the first name before it. All five boxes are
// silent; the calculations in rules() use none of them.
Tab statement()
{
    return tab("E",
        {section(" E. Oświadczenie osoby uprawnionej do złożenia informacji",
            {textBox(f("info_nazwisko"), 35, "Nazwisko", 81, "Nazwisko").silent(),
                textBox(f("info_imie"), 36, "Imię", 30, "Imię").silent(),
                textBox(f("info_telefon"), 37, "Telefon", 40, "Telefon kontaktowy").silent(),
                textBox(f("info_email"), 38, "Adres email", 127, "Adres e-mail").silent(),
                described(dateBox(f("info_data"), 39, "Data").silent(), "Data sporządzenia informacji",
                    "(dzień - miesiąc - rok)")})});
}

} // namespace

// The tabs appear in the order of this list, which follows parts A to E of the form.
Page page()
{
    return {"pagForm", {placeAndPurpose(), entity(), surcharges(), statement()}};
}

} // namespace tarvo::forms::ghd1
