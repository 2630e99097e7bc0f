// The four tabs of CIT-6R version 1: the place, purpose and statement, the payer, the taxpayer, and the tax base
// with the tax due.
#include "forms/blocks/boxes.h"
#include "forms/cit6r/parts.h"
#include "forms/cit6r/subjects.h"

namespace tarvo::forms::cit6r {

using namespace declaration;

namespace {

const QString dayMonthYear = QStringLiteral("(dzień-miesiąc-rok)");
const QString wholeZloty = QStringLiteral("(podaje się po zaokrągleniu do pełnych złotych)");

Box stored(Box box)
{
    return box.silent();
}

Tab placePurposeAndStatement()
{
    const auto text = [](const QString& field, int number, const QString& caption, int width, const QString& title) {
        return stored(numbered(f(field), number, caption).maxLength(width).help(title));
    };
    return tab("A, F",
        {Label{" Deklaracja CIT-6R", {}, {}}, section(" A. Miejsce i cel składania deklaracji", placeAndPurpose()),
            section(" F. Oświadczenie osoby uprawnionej do złożenia deklaracji",
                {text("info_nazwisko", 43, "Nazwisko", 81, "Nazwisko"), text("info_imie", 44, "Imię", 30, "Imię"),
                    text(
                        "info_telefon", 45, "Telefon", 20, "Telefon służbowy osoby uprawnionej do złożenia deklaracji"),
                    stored(dateBox(f("info_data"), 46, "Data").help("Data sporządzenia deklaracji", dayMonthYear))})});
}

Tab taxAndDue()
{
    const auto amount = [](int number, const QString& caption, const QString& title, const QString& help = {}) {
        return numbered(p(number), number, caption).mask(masks::sheetAmount).help(title, help);
    };
    const auto computed = [&](int number, const QString& caption, const QString& title, const QString& help) {
        return amount(number, caption, title, help).computed();
    };
    return tab("D, E",
        {section(" D. Ustalenie podstawy opodatkowania",
             {amount(32, "Dochód przeznaczony na podwyższenie kapitału zakładowego",
                  "Dochód przeznaczony na podwyższenie kapitału zakładowego lub funduszu udziałowego oraz dochód "
                  "stanowiący rownowartość kwot przekazanych na ten kapitał (fundusz) z innych kapitałów (funduszy) "
                  "osoby prawnej (art.10 ust.1 pkt 4 ustawy)"),
                 amount(33, "Dywidendy lub udział w zyskach",
                     "Wypłacone dywidendy lub kwota udziału w zyskach osób prawnych"),
                 amount(34, "Udział w zyskach osób prawnych wg art.10 ust.1",
                     "Dochód z udziału w zyskach osób prawnych, o którym mowa w art.10 ust.1 pkt 6 ustawy"),
                 amount(35, "Inne dochody z tytułu udziału w zyskach",
                     "Inne dochody (przychody) z tytułu udziału w zyskach osób prawnych (art.10 ust.1 ustawy)",
                     "Inne niż wymienione w poz.34."),
                 computed(36, "Razem dochód z tytułu udziału w zyskach",
                     "Razem dochód (przychód) z tytułu udziału w zysku osoby prawnej będącej płatnikiem",
                     "Suma kwot z poz.32, 33, 34 i 35."),
                 amount(37, "Dochód przeznaczony na cele statutowe",
                     "Kwota dochodu (przychodu) przeznaczonego na cele statutowe lub inne cele określone w art.17 "
                     "ust.1 ustawy w wysokości wykazanej w oświadczeniu podatnika zawartym w formularzu CIT-5"),
                 computed(
                     38, "Podstawa opodatkowania", "Podstawa opodatkowania - art.22 ust.1 i 2 ustawy", wholeZloty)}),
            section(" E. Ustalenie wysokości zobowiązania podatkowego",
                {numbered(p(39), 39, "Stawka podatku")
                        .mask(masks::attachments)
                        .help("Stawka podatku (art.22 ustawy) zastosowana do obliczenia podatku należnego od kwoty z "
                              "poz.38"),
                    Label{"%", {}, {}}, computed(40, "Podatek należny", "Podatek należny", wholeZloty),
                    amount(41, "Wynagrodzenie potrącone z tytułu terminowego płacenia podatku",
                        "Kwota potrąconego wynagrodzenia z tytułu terminowego wpłacenia podatku z poz.40 - zgodnie z "
                        "art.28 ustawy - Ordynacja podatkowa",
                        "Jeżeli nie potrącono wynagrodzenia, należy wpisać 0."),
                    computed(42, "Kwota podatku do zapłaty", "Kwota podatku do zapłaty",
                        "Od kwoty z poz.40 należy odjąć kwotę z poz.41.")})});
}

} // namespace

Page returnPage1()
{
    return {"pagForm",
        {placePurposeAndStatement(), payerTab("Numer Identyfikacji Podatkowej płatnika"),
            taxpayerTab("Numer Identyfikacji Podatkowej podatnika"), taxAndDue()}};
}

} // namespace tarvo::forms::cit6r
