// The three tabs of CIT-6AR: the place and purpose, the taxpayer with its kind and seat, and the tax base, the tax
// and the statement of the person entitled to file.
#include "forms/blocks/addressboxes.h"
#include "forms/blocks/boxes.h"
#include "forms/blocks/ordzu.h"
#include "forms/cit6ar/parts.h"

namespace tarvo::forms::cit6ar {

using namespace declaration;

namespace {

const QString dayMonthYear = QStringLiteral("(dzień-miesiąc-rok)");
const QString wholeZloty = QStringLiteral("(podaje się po zaokrągleniu do pełnych złotych)");

Box stored(Box box)
{
    return box.silent();
}

Tab placeAndPurpose()
{
    return tab("A",
        {Label{" Deklaracja CIT-6AR", {}, {}},
            section(" A. Miejsce i cel składania deklaracji",
                {stored(dateBox(f("info_okresod"), 4, "Za okres od").help("Za okres od", dayMonthYear)),
                    stored(dateBox(f("info_okresdo"), 5, "do").help("Za okres do", dayMonthYear)),
                    dictionaryBox(f("info_uskid"), 6, "Urząd", "usk")
                        .help("Urząd skarbowy, do którego adresowana jest deklaracja",
                            "Należy wskazać urząd skarbowy, którym kieruje naczelnik urzędu skarbowego właściwy "
                            "dla podatnika."),
                    optionBox(f("info_cel"), 7, "Cel formularza", {"złożenie deklaracji", "korekta deklaracji"})
                        .help("Cel złożenia formularza",
                            "Korektę deklaracji składa się wraz z pisemnym uzasadnieniem przyczyn korekty.")
                        .onLeave(purposeAsksForOrdZu())})});
}

Tab taxpayer()
{
    // The seat is typed; only its country passes its change on, which names it.
    const std::vector<Item> seat = eachBox(addressBoxes(formCursor, "dane_", 11, AddressEntry::Typed), [](Box& box) {
        if (box.kind() != Box::Kind::Dictionary)
            box.silent();
    });
    return tab("B",
        {section(" B.1. Dane identyfikacyjne podatnika ",
             {numbered(f("dane_nip"), 1, "NIP").maxLength(13).help("Identyfikator podatkowy NIP podatnika"),
                 optionBox(f("info_rodzaj"), 8, "Rodzaj podatnika",
                     {"spółka, o której mowa w art.25a ustawy", "spółka, o której mowa w art.22 ust.4b ustawy"}),
                 numbered(f("dane_nazwa"), 9, "Nazwa pełna").maxLength(240),
                 numbered(f("dane_regon"), 10, "REGON").maxLength(14)}),
            section(" B.2. Adres siedziby podatnika", seat)});
}

Tab taxAndStatement()
{
    const auto amount = [](int number, const QString& caption) {
        return numbered(p(number), number, caption).mask(masks::sheetAmount);
    };
    const auto text = [](const QString& field, int number, const QString& caption, int width) {
        return stored(numbered(f(field), number, caption).maxLength(width));
    };
    return tab("C, D, E",
        {section(" C. Ustalenie podstawy opodatkowania",
             {amount(21, "Dochód z tytułu udziału w zyskach osób prawnych"),
                 amount(22, "Dochód przeznaczony na cele statutowe")
                     .help("Kwota dochodu przeznaczonego na cele statutowe lub inne cele określone w art.17 ust.1 "
                           "ustawy"),
                 amount(23, "Podstawa opodatkowania")
                     .computed()
                     .help("Podstawa opodatkowania - art.22 ustawy", wholeZloty)}),
            section(" D. Ustalenie wysokości zobowiązania podatkowego",
                {numbered(p(24), 24, "Stawka podatku")
                        .mask(masks::attachments)
                        .help("Stawka podatku (art.22 ustawy) zastosowana do obliczenia podatku należnego"),
                    Label{"%", {}, {}}, amount(25, "Podatek należny").computed().help("Podatek należny", wholeZloty)}),
            section(" E. Oświadczenie osoby uprawnionej do złożenia deklaracji",
                {text("info_nazwisko", 26, "Nazwisko", 81), text("info_imie", 27, "Imię", 30),
                    text("info_telefon", 28, "Telefon", 20)
                        .help("Telefon służbowy osoby uprawnionej do złożenia deklaracji"),
                    stored(dateBox(f("info_data"), 29, "Data").help("Data sporządzenia deklaracji", dayMonthYear))})});
}

} // namespace

Page declarationPage()
{
    return {"pagForm", {placeAndPurpose(), taxpayer(), taxAndStatement()}};
}

} // namespace tarvo::forms::cit6ar
