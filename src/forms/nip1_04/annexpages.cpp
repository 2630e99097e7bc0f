// The pages of the two annex kinds: the applicant as the application names them, then the accounts two to a tab or
// the places of business one to a tab.
#include "forms/blocks/boxes.h"
#include "forms/nip1_04/nip1_04.h"

namespace tarvo::forms::nip1_04 {

using namespace declaration;

namespace {

// An empty `text` leaves the help with its title alone. The title is taken as given, so a caller
// who wants the box's number in it has to put it there.
Box titled(const FieldExpr& field, int number, const QString& caption, const QString& title, const QString& text = {})
{
    Box box = numbered(field, number, caption);
    box.help(title, text);
    return box;
}

/// "A": the copies of the applicant, which no one types here.
Tab header(const Cursor& annex, const QString& kind, const QString& nipTitle, const QString& nipText)
{
    const QString person = QStringLiteral("podmiot będący osobą fizyczną");
    // Marks each box as computed, because `attachAnnexes` copies these fields from the
    // application. The NIP box is built apart, since its help differs between the two annexes.
    const auto copied = [&](const QString& field, int number, const QString& caption, const QString& title) {
        return titled(annex[field], number, caption, title, person).computed();
    };
    Box firstName = copied("dane_imie", 2, "Imię", "Pierwsze imię podmiotu");
    Box pesel = copied("dane_pesel", 3, "PESEL", "PESEL podmiotu");
    return tab("A",
        {Label{" Informacja " + kind, {}, {}},
            section(" A. Dane identyfikacyjne podmiotu",
                {titled(annex["dane_nip"], 1, "NIP", nipTitle, nipText).computed(),
                    copied("dane_nazwisko", 2, "Nazwisko", "Nazwisko podmiotu"), firstName,
                    copied("dane_dataur", 2, "Data urodzenia", "Data urodzenia podmiotu"), pesel})});
}

std::vector<Item> account(const Cursor& annex, int slot)
{
    // The header uses the numbers 1 to 3 and each account takes five: slot 1 has 4 to 8, slot 2
    // has 9 to 13 and slot 10 has 49 to 53.
    const int first = 5 * slot - 1;
    const QString prefix = QStringLiteral("bank%1_").arg(slot);
    const QString subject = QStringLiteral("Rachunek %1 - ").arg(slot);
    // The box holds the country's code; the name in bank1_kraj and its fellows follows by the
    // rules of `names`.
    Box land = dictionaryBox(annex[prefix + "krajid"], first, "Kraj banku", "krawyd");
    land.help(subject + "Kraj siedziby banku (oddziału)",
        "(należy podać gdy rachunek jest prowadzony za granicą Rzeczypospolitej Polskiej)");
    return {section(QStringLiteral(" B.%1. Rachunek bankowy").arg(slot),
        {land, titled(annex[prefix + "nazwa"], first + 1, "Nazwa banku", subject + "Pełna nazwa banku (oddziału)"),
            titled(annex[prefix + "posiadacz"], first + 2, "Posiadacz rachunku", subject + "Posiadacz rachunku"),
            titled(annex[prefix + "rachunek"], first + 3, "Numer rachunku", subject + "Pełny numer rachunku"),
            checkBox(annex[prefix + "likwidacja"], first + 4, "Likwidacja rachunku",
                subject + "Czy rachunek został zlikwidowany?")})};
}

std::vector<Item> place(const Cursor& annex, int slot)
{
    // Each place takes twelve numbers after the header's three: slot 1 has 4 to 15, slot 2 has 16
    // to 27 and slot 8 has 88 to 99.
    const int first = 4 + 12 * (slot - 1);
    const QString prefix = QStringLiteral("adr%1_").arg(slot);
    // Slot 2 with offset 1 gives "Miejsce wykonywania działalności 2 - 17. Kraj". The offset must
    // be the one used for the box itself, or the label and the help would show different numbers.
    const auto title = [&](int offset, const QString& name) {
        return QStringLiteral("Miejsce wykonywania działalności %1 - %2. %3").arg(slot).arg(first + offset).arg(name);
    };
    // Takes the offset once for both the box and its title, and titles the help by the caption
    // when no longer name is given.
    const auto line = [&](const QString& field, int offset, const QString& caption, const QString& name = {}) {
        return titled(annex[prefix + field], first + offset, caption, title(offset, name.isEmpty() ? caption : name));
    };
    Box reason = optionBox(
        annex[prefix + "powod"], first, "Powód zgłoszenia", {"wykonywanie działalności", "zakończenie działalności"});
    reason.help(title(0, "Powód zgłoszenia adresu"));
    Box land = dictionaryBox(annex[prefix + "krajid"], first + 1, "Kraj", "kra");
    land.help(title(1, "Kraj"));
    // The box takes 40 characters, though the field keeps 120.
    Box unusual = titled(annex[prefix + "opis"], first + 11, "Adres nietypowy",
        title(11, "Określenie opisowe nietypowego adresu"),
        "W przypadku adresu nietypowego (np. sklep w przejściu podziemnym, działalność na terenie całego kraju) dane "
        "adresowe należy podać z możliwą dokładnością.");
    unusual.maxLength(40);
    // House and flat share one row, whose label shows the house's number alone: 10 in the first
    // place, where the flat is 11.
    return {section(QStringLiteral(" B.%1. Miejsce wykonywania działalności").arg(slot),
        {reason, land, line("wojewodztwo", 2, "Województwo"), line("powiat", 3, "Powiat"), line("gmina", 4, "Gmina"),
            line("ulica", 5, "Ulica"),
            Pair{QStringLiteral("Nr domu / lokalu (%1):").arg(first + 6), line("nrdomu", 6, "Nr domu"), "/",
                line("nrlokalu", 7, "Nr lokalu")},
            line("miejscowosc", 8, "Miejscowość"), line("kod", 9, "Kod pocztowy"), line("poczta", 10, "Poczta"),
            unusual})};
}

} // namespace

// The cursor's name must be the one `accountsKind` gives its record, for the boxes find their
// fields through it.
Page accountsPage()
{
    const Cursor annex("c_nipb");
    std::vector<Tab> tabs{header(annex, "NIP-B", "Numer Identyfikacji Podatkowej (NIP)", {})};
    // Ten accounts make five tabs after "A". The division is a whole one, so `annexAccounts` has
    // to stay even: with eleven, the last account would get no tab.
    for (int pair = 1; pair <= annexAccounts / 2; ++pair) {
        std::vector<Item> items = account(annex, 2 * pair - 1);
        // The second account's items can be moved, since the list is a temporary that lives until
        // the loop ends. The third pair joins accounts 5 and 6 under "B.5, 6".
        for (Item& item : account(annex, 2 * pair))
            items.push_back(std::move(item));
        tabs.push_back(tab(QStringLiteral("B.%1, %2").arg(2 * pair - 1).arg(2 * pair), std::move(items)));
    }
    return {"pagNipb", std::move(tabs)};
}

// Nine tabs: the header and one for each of the `annexPlaces` places, as twelve boxes fill a tab
// that two accounts of five would share.
Page placesPage()
{
    const Cursor annex("c_nipc");
    std::vector<Tab> tabs{header(annex, "NIP-C", "1. Numer Identyfikacji Podatkowej (NIP)",
        "Numer NIP należy podać, gdy informacja jest składana wraz ze zgłoszeniem aktualizacyjnym.")};
    for (int slot = 1; slot <= annexPlaces; ++slot)
        tabs.push_back(tab(QStringLiteral("B.%1").arg(slot), place(annex, slot)));
    return {"pagNipc", std::move(tabs)};
}

} // namespace tarvo::forms::nip1_04
