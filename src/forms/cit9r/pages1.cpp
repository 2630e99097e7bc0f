// The four tabs of CIT-9R version 1: the place and purpose, the enterprise abroad, the revenue and the tax, and the
// maritime agency with the statement of the persons responsible.
#include "forms/blocks/addressboxes.h"
#include "forms/blocks/boxes.h"
#include "forms/blocks/ordzu.h"
#include "forms/cit9r/parts.h"

namespace tarvo::forms::cit9r {

using namespace declaration;

namespace {

// Builds the single page of the form from boxes bound to the record's fields. A box either passes
// its change on or is silent, and those that the formulas in version1.cpp start from, such as the
// office, the countries and the typed amounts, have to pass it on. Boxes marked computed() show
// what those formulas give; the arithmetic is in the rules, and the help texts only describe it to
// the user. Each tab is built by its own function, and declarationPage1() sets them side by side.
const QString dayMonthYear = QStringLiteral("(dzień-miesiąc-rok)");
const QString wholeZloty =
    QStringLiteral("Kwoty przychodu, zaliczki i należnego podatku podaje się po zaokrągleniu do pełnych złotych.");

// For a field that is just kept: none of the formulas in version 1's rules() starts from it. If
// such a field later feeds a formula, the wrapper has to go, or the result would not follow what
// is typed.
Box stored(Box box)
{
    return box.silent();
}

/// A seat of ten boxes titled by its owner: only the country passes its change on, which names it.
std::vector<Item> seat(const QString& prefix, int first, const QString& owner)
{
    return eachBox(addressBoxes(formCursor, prefix, first, AddressEntry::Typed), [&](Box& box) {
        // The title is cut at its first bracket before the owner is added, so a title such as
        // "Kraj (kod)" becomes "Kraj podatnika"; a title without a bracket is kept whole.
        box.help(box.help().title.section(u'(', 0, 0).trimmed() + u' ' + owner);
        // The Dictionary kind is how the country is recognised. Were it silent too, dane_kraj or
        // pod_kraj could go on showing the country chosen before.
        if (box.kind() != Box::Kind::Dictionary)
            box.silent();
    });
}

Tab placeAndPurpose()
{
    // The office is not wrapped in stored(), since a rule sets info_us from its code. The purpose
    // has its own step on leaving, which ties it to the ORD-ZU attachment.
    return tab("A",
        {Label{" Deklaracja CIT-9R", {}, {}},
            section(" A. Miejsce i cel składania deklaracji",
                {stored(dateBox(f("info_okresod"), 4, "Za okres od").help("Za okres od", dayMonthYear)),
                    stored(dateBox(f("info_okresdo"), 5, "do").help("Za okres do", dayMonthYear)),
                    dictionaryBox(f("info_uskid"), 6, "Urząd", "usk")
                        .help("Urząd skarbowy, do którego adresowana jest deklaracja",
                            "Ilekroć jest mowa o urzędzie skarbowym - oznacza to urząd skarbowy, którym kieruje "
                            "właściwy według siedziby Morskiej Agencji naczelnik urzędu skarbowego"),
                    optionBox(f("info_cel"), 7, "Cel formularza", {"złożenie deklaracji", "korekta deklaracji"})
                        .help("Cel złożenia formularza",
                            "Zgodnie z art.81 Ordynacji podatkowej podatnik może skorygować złożoną deklarację "
                            "poprzez złożenie deklaracji korygującej wraz z dołączonym pisemnym uzasadnieniem "
                            "przyczyn korekty.")
                        .onLeave(purposeAsksForOrdZu())})});
}

Tab taxpayer()
{
    // Ten boxes from 10 take the numbers up to 19, so the further markings come next as 20. A
    // different count of address boxes would make the numbers collide or leave a gap.
    std::vector<Item> address = seat("dane_", 10, "podatnika");
    address.emplace_back(
        stored(textBox(f("dane_inne"), 20, "Inne oznaczenia", 240, "Inne niezbędne oznaczenia podatnika")));
    // These three stay out of stored(): version1() names the same fields to be copied into ORD-ZU.
    return tab("B",
        {section(" B.1. Dane identyfikacyjne podatnika ",
             {textBox(f("dane_nip"), 1, "NIP", 13, "Numer Identyfikacji Podatkowej"),
                 textBox(f("dane_nazwa"), 8, "Nazwa pełna", 240, "Nazwa pełna podatnika"),
                 textBox(f("dane_regon"), 9, "REGON", 14, "REGON podatnika")}),
            section(" B.2. Adres siedziby podatnika ", std::move(address))});
}

Tab revenueAndTax()
{
    // One number gives both the field and the printed position, so amount(21, ...) edits p21 under
    // 21 and the two cannot drift apart.
    const auto amount = [](int number, const QString& caption, const QString& title, const QString& help = {}) {
        return numbered(p(number), number, caption).mask(masks::sheetAmount).help(title, help);
    };
    // Boxes 21 and 24 feed 25, while 26 and 27 feed 28 and 29. A revenue of 1000.00 at a rate of
    // 4.12 gives 4120 in box 25; an advance of 300 against a tax of 500 gives 200 in box 28 and 0
    // in box 29.
    return tab("C, D",
        {section(" C. Dane dotyczące przychodu, zaliczki i podatku",
             {amount(21, "Przychód (w walucie)", "Przychód (w walucie)"),
                 stored(textBox(f("p22"), 22, "Rodzaj waluty", 240, "Rodzaj waluty")),
                 stored(numbered(p(23), 23, "Kod waluty").maxLength(3).capitals().help("Kod waluty")),
                 amount(24, "Średni kurs ogłaszany przez NBP",
                     "Kurs średni ogłaszany przez NBP z ostatniego dnia roboczego poprzedzającego dzień uzyskania "
                     "przychodu"),
                 amount(25, "Równowartość przychodu w złotych", "Równowartość przychodu w złotych", wholeZloty)
                     .computed(),
                 amount(26, "Wysokość zaliczki na zryczałtowany podatek", "Wysokość zaliczki na zryczałtowany podatek",
                     wholeZloty),
                 amount(27, "Należny zryczałtowany podatek", "Należny zryczałtowany podatek", wholeZloty)}),
            section(" D. Ustalenie wysokości zobowiązania podatkowego",
                {amount(28, "Należny podatek do zapłaty", "Należny podatek do zapłaty",
                     "Od kwoty z poz.27 należy odjąć kwotę z poz.26; jeżeli rożnica jest liczbą ujemną lub równą 0, "
                     "należy wpisać 0.")
                        .computed(),
                    amount(29, "Nadpłata", "Nadpłata",
                        "Od kwoty z poz.26 należy odjąć kwotę z poz.27; jeżeli rożnica jest liczbą ujemną, należy "
                        "wpisać 0.")
                        .computed()})});
}

Tab agencyAndStatement()
{
    const QString agency = QStringLiteral("właściwej miejscowo morskiej agencji");
    // The name takes 30, so the ten boxes of the seat run from 31 to 40 and the statement goes on
    // at 41.
    std::vector<Item> boxes{stored(textBox(f("pod_nazwa"), 30, "Nazwa pełna", 240, "Nazwa pełna " + agency))};
    for (Item& box : seat("pod_", 31, agency))
        boxes.push_back(std::move(box));
    return tab("E, F",
        {section(" E. Nazwa i adres właściwej miejscowo morskiej agencji", std::move(boxes)),
            section(" F. Oświadczenie osób odpowiedzialnych za podanie danych oraz obliczenie podatku",
                {stored(textBox(f("info_nazwisko"), 41, "Nazwisko", 81, "Nazwisko")),
                    stored(textBox(f("info_imie"), 42, "Imię", 30, "Imię")),
                    stored(dateBox(f("info_data"), 43, "Data").help("Data sporządzenia deklaracji", dayMonthYear))})});
}

} // namespace

Page declarationPage1()
{
    return {"pagForm", {placeAndPurpose(), taxpayer(), revenueAndTax(), agencyAndStatement()}};
}

} // namespace tarvo::forms::cit9r
