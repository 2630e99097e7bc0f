// The four tabs of CIT-9R version 1, and what version 2 shows alike: the place and purpose, the enterprise and its
// seat, the revenue and the tax, and the maritime agency with the persons responsible.
#include "forms/blocks/addressboxes.h"
#include "forms/blocks/boxes.h"
#include "forms/blocks/ordzu.h"
#include "forms/cit9r/parts.h"

namespace tarvo::forms::cit9r {

using namespace declaration;

namespace {

const QString dayMonthYear = QStringLiteral("(dzień-miesiąc-rok)");
const QString wholeZloty =
    QStringLiteral("Kwoty przychodu, zaliczki i należnego podatku podaje się po zaokrągleniu do pełnych złotych.");

Box described(Box box, const QString& title, const QString& text = {})
{
    box.help(title, text);
    return box;
}

Box text(const QString& field, int number, const QString& caption, int width, const QString& title)
{
    return described(numbered(f(field), number, caption).maxLength(width), title);
}

/// The address boxes helped as "Kraj podatnika"; only the country passes its change on.
std::vector<Item> addressOf(const QString& prefix, int first, const QString& whose)
{
    return eachBox(addressBoxes(formCursor, prefix, first, AddressEntry::Typed), [&](Box& box) {
        static const QHash<QString, QString> names{{"krajid", "Kraj"}, {"wojewodztwo", "Województwo"},
            {"powiat", "Powiat"}, {"gmina", "Gmina"}, {"ulica", "Ulica"}, {"nrdomu", "Nr domu"},
            {"nrlokalu", "Nr lokalu"}, {"miejscowosc", "Miejscowość"}, {"kod", "Kod pocztowy"}, {"poczta", "Poczta"}};
        const QString field = box.field().name().mid(prefix.size());
        box.help(names.value(field) + u' ' + whose, {});
        if (field != u"krajid")
            box.silent();
    });
}

} // namespace

Tab placeAndPurpose(const QString& officeHelp)
{
    return tab("A",
        {Label{" Deklaracja CIT-9R", {}, {}},
            section(" A. Miejsce i cel składania deklaracji",
                {described(dateBox(f("info_okresod"), 4, "Za okres od").silent(), "Za okres od", dayMonthYear),
                    described(dateBox(f("info_okresdo"), 5, "do").silent(), "Za okres do", dayMonthYear),
                    described(dictionaryBox(f("info_uskid"), 6, "Urząd", "usk"),
                        "Urząd skarbowy, do którego adresowana jest deklaracja", officeHelp),
                    described(
                        optionBox(f("info_cel"), 7, "Cel formularza", {"złożenie deklaracji", "korekta deklaracji"})
                            .onLeave(purposeAsksForOrdZu()),
                        "Cel złożenia formularza",
                        "Zgodnie z art.81 Ordynacji podatkowej podatnik może skorygować złożoną deklarację poprzez "
                        "złożenie deklaracji korygującej wraz z dołączonym pisemnym uzasadnieniem przyczyn "
                        "korekty.")})});
}

std::vector<Item> agencyBoxes(int nameBox)
{
    const QString agency = QStringLiteral("właściwej miejscowo morskiej agencji");
    std::vector<Item> boxes{text("pod_nazwa", nameBox, "Nazwa pełna", 240, "Nazwa pełna " + agency).silent()};
    for (Item& item : addressOf("pod_", nameBox + 1, agency))
        boxes.push_back(std::move(item));
    return boxes;
}

namespace {

Tab enterprise()
{
    std::vector<Item> seat = addressOf("dane_", 10, "podatnika");
    seat.emplace_back(text("dane_inne", 20, "Inne oznaczenia", 240, "Inne niezbędne oznaczenia podatnika").silent());
    return tab("B",
        {section(" B.1. Dane identyfikacyjne podatnika ",
             {text("dane_nip", 1, "NIP", 13, "Numer Identyfikacji Podatkowej"),
                 text("dane_nazwa", 8, "Nazwa pełna", 240, "Nazwa pełna podatnika"),
                 text("dane_regon", 9, "REGON", 14, "REGON podatnika")}),
            section(" B.2. Adres siedziby podatnika ", seat)});
}

Tab revenueAndTax()
{
    const auto amount = [](int number, const QString& caption, const QString& title, const QString& help = {}) {
        return described(numbered(p(number), number, caption).mask(masks::sheetAmount), title, help);
    };
    return tab("C, D",
        {section(" C. Dane dotyczące przychodu, zaliczki i podatku",
             {amount(21, "Przychód (w walucie)", "Przychód (w walucie)"),
                 text("p22", 22, "Rodzaj waluty", 240, "Rodzaj waluty").silent(),
                 text("p23", 23, "Kod waluty", 3, "Kod waluty").capitals().silent(),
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

Tab agencyAndPersons()
{
    return tab("E, F",
        {section(" E. Nazwa i adres właściwej miejscowo morskiej agencji", agencyBoxes(30)),
            section(" F. Oświadczenie osób odpowiedzialnych za podanie danych oraz obliczenie podatku",
                {text("info_nazwisko", 41, "Nazwisko", 81, "Nazwisko").silent(),
                    text("info_imie", 42, "Imię", 30, "Imię").silent(),
                    described(
                        dateBox(f("info_data"), 43, "Data").silent(), "Data sporządzenia deklaracji", dayMonthYear)})});
}

} // namespace

Page declarationPage1()
{
    return {"pagForm",
        {placeAndPurpose("Ilekroć jest mowa o urzędzie skarbowym - oznacza to urząd skarbowy, którym kieruje właściwy "
                         "według siedziby Morskiej Agencji naczelnik urzędu skarbowego"),
            enterprise(), revenueAndTax(), agencyAndPersons()}};
}

} // namespace tarvo::forms::cit9r
