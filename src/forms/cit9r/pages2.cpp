// The six tabs of CIT-9R version 2: the place and purpose, the enterprise with its number issued abroad and its
// seat, the tax year's revenue, its months in two tabs, and the months' count, the maritime agency and the persons
// responsible.
#include "forms/blocks/addressboxes.h"
#include "forms/blocks/boxes.h"
#include "forms/blocks/ordzu.h"
#include "forms/cit9r/parts.h"

#include <array>

namespace tarvo::forms::cit9r {

using namespace declaration;

namespace {

// Builds the single page of the form, with the months' grid generated from months2 and the other
// boxes listed by hand. Typed boxes that formulas in version2.cpp start from pass their change on;
// many of the rest are silent, and computed() marks those that show a result. The grid calls
// monthCell() for its cells, which takes its texts from monthColumns() by the column's index, so
// that array, the MonthColumn enumeration and the table have to agree. declarationPage2() splits
// the months between two tabs and puts the totals on the second.
const QString wholeZloty = QStringLiteral("Kwoty podaje się po zaokrągleniu do pełnych złotych.");

const QString dayMonthYear = QStringLiteral("(dzień-miesiąc-rok)");

Tab placeAndPurpose()
{
    // silent() and onLeave() are applied to the box before described() gives it its title and
    // help. The office is left passing its change on, because info_us is set from its code.
    return tab("A",
        {Label{" Deklaracja CIT-9R", {}, {}},
            section(" A. Miejsce i cel składania deklaracji",
                {described(dateBox(f("info_okresod"), 4, "Za okres od").silent(), "Za okres od", dayMonthYear),
                    described(dateBox(f("info_okresdo"), 5, "do").silent(), "Za okres do", dayMonthYear),
                    described(dictionaryBox(f("info_uskid"), 6, "Urząd", "usk"),
                        "Urząd skarbowy, do którego adresowana jest deklaracja",
                        "Ilekroć jest mowa o urzędzie skarbowym - oznacza to urząd skarbowy, którym kieruje właściwy "
                        "według siedziby Morskiej Agencji naczelnik urzędu skarbowego."),
                    described(
                        optionBox(f("info_cel"), 7, "Cel formularza", {"złożenie deklaracji", "korekta deklaracji"})
                            .onLeave(purposeAsksForOrdZu()),
                        "Cel złożenia formularza",
                        "Zgodnie z art.81 Ordynacji podatkowej podatnik może skorygować złożoną deklarację poprzez "
                        "złożenie deklaracji korygującej wraz z dołączonym pisemnym uzasadnieniem przyczyn "
                        "korekty.")})});
}

/// The agency's full name, then its address, each titled by what it is of the agency; only the country passes its
/// change on.
std::vector<Item> agencyBoxes()
{
    const QString agency = QStringLiteral("właściwej miejscowo morskiej agencji");
    std::vector<Item> boxes{textBox(f("pod_nazwa"), 147, "Nazwa pełna", 240, "Nazwa pełna " + agency).silent()};
    // The ten address boxes from 148 end at 157, just before the persons' boxes from 158. The
    // lambda cuts each title at its first bracket and adds the agency, and the loop then moves the
    // finished boxes behind the name.
    for (Item& item : eachBox(addressBoxes(formCursor, "pod_", 148, AddressEntry::Typed), [&](Box& box) {
             box.help(box.help().title.section(u'(', 0, 0).trimmed() + u' ' + agency);
             // The country is recognised by its Dictionary kind and left out here, since a rule
             // sets pod_kraj from its code.
             if (box.kind() != Box::Kind::Dictionary)
                 box.silent();
         }))
        boxes.push_back(std::move(item));
    return boxes;
}

Tab enterprise()
{
    // The options stand in the order of the values 1 and 2 that mainRecord() gives to
    // dane_rodzajid; changing the order in one place alone would put the wrong words to a stored
    // value.
    Box kind = optionBox(f("dane_rodzajid"), 10, "Rodzaj identyfikacji", {"podatkowej", "innej"});
    // Built apart because the Pair below takes it as its second half. It gets no number or caption
    // of its own, and its limit of 10 is the length of the field in mainRecord().
    Box flat(Box::Kind::Text, f("dane_nrlokalu"));
    flat.maxLength(10).silent().help("Nr lokalu");
    // The length limits repeat those of the fields in mainRecord() and have to change with them.
    // Both country boxes pass their change on, as rules set dane_kraj and dane_nipkraj from them;
    // the NIP and the two names do too, and version2() lists these three for copying into ORD-ZU.
    return tab("B",
        {section(" B.1. Dane identyfikacyjne podatnika ",
             {textBox(f("dane_nip"), 1, "NIP", 13, "Numer Identyfikacji Podatkowej"),
                 textBox(f("dane_nazwa"), 8, "Nazwa pełna", 240, "Nazwa pełna"),
                 textBox(f("dane_nazwaskr"), 9, "Nazwa skrócona", 70, "Nazwa skrócona"),
                 described(kind, "Rodzaj identyfikacji"),
                 textBox(f("dane_nipobcy"), 11, "Nr identyfikacyjny", 30, "Numer identyfikacji podatnika",
                     "Należy podać numer służący do identyfikacji podatkowej w państwie siedziby, a w przypadku jego "
                     "braku inny numer identyfikacyjny nadany w tym państwie.")
                     .silent(),
                 described(dictionaryBox(f("dane_nipkrajid"), 12, "Kraj wydania", "kra"), "Kod kraju wydania")}),
            section(" B.2. Adres siedziby podatnika ",
                {described(dictionaryBox(f("dane_krajid"), 13, "Kraj", "kra"), "Kraj"),
                    textBox(f("dane_miejscowosc"), 14, "Miejscowość", 56, "Miejscowość").silent(),
                    textBox(f("dane_kod"), 15, "Kod pocztowy", 8, "Kod pocztowy").silent(),
                    textBox(f("dane_ulica"), 16, "Ulica", 65, "Ulica").silent(),
                    Pair{"Nr domu / Nr lokalu (17):", textBox(f("dane_nrdomu"), 17, "Nr domu", 9, "Nr domu").silent(),
                        "/", flat}})});
}

Tab revenue()
{
    // The caption serves as the help title as well. The box is not silent by itself, since box 19
    // feeds a formula; the caller silences box 24, which feeds none.
    const auto amount = [](int number, const QString& caption, const QString& help = {}) {
        return described(numbered(p(number), number, caption).mask(masks::sheetAmount), caption, help);
    };
    // Boxes 19 and 22 give box 23: 1000.00 at a rate of 4.1234 is 4123.4, shown as 4123, whereas a
    // rate cut to 4.12 would give 4120. The name and the code of the currency take no part in
    // this, so they are silent.
    return tab("C.1",
        {section(" C.1. Przychody, zaliczki i podatek w roku podatkowym",
            {amount(19, "Przychód (w walucie)"), textBox(f("p20"), 20, "Nazwa waluty", 240, "Nazwa waluty").silent(),
                textBox(f("p21"), 21, "Kod waluty", 3, "Kod waluty").capitals().silent(),
                // The rate takes the four places that the field holds, so that box 23 follows it.
                described(numbered(p(22), 22, "Średni kurs ogłaszany przez NBP").mask("9,999.9999"),
                    "Kurs średni ogłaszany przez NBP z ostatniego dnia roboczego poprzedzającego dzień uzyskania "
                    "przychodu"),
                amount(23, "Równowartość przychodu w złotych", wholeZloty).computed(),
                amount(24, "Należny zryczałtowany podatek", wholeZloty).silent()})});
}

// The heading names the column in the grid and is the caption of its boxes; the title is the
// longer name, which monthCell() completes with the month.
struct MonthColumnText {
    QString heading;
    QString title;
    QString help;
};

// The order is that of MonthColumn, because monthCell() uses the column as the index here; a
// column added or moved there needs the same change in this array. The array is built on the first
// call and then shared, so the reference returned stays valid.
const std::array<MonthColumnText, 5>& monthColumns()
{
    static const std::array<MonthColumnText, 5> columns{
        MonthColumnText{"Przychód", "Przychód",
            "Cyfry od 1 do 23 oznaczają kolejne miesiące roku podatkowego, w tym również u podatnika, którego rok "
            "podatkowy jest inny niż kalendarzowy."},
        MonthColumnText{"Zaliczka", "Zaliczka na zryczałtowany podatek",
            "W przypadku gdy nie można ustalić przychodu z tytułu wywozu ładunków i pasażerów, zagraniczne "
            "przedsiębiorstwo żeglugi morskiej wpłaca zaliczkę na podatek od przewidywanego przychodu, a w terminie "
            "60 dni od dnia wyjścia statku z portu polskiego wpłaca różnicę między podatkiem należnym a wpłaconą "
            "zaliczką."},
        MonthColumnText{"Ryczałt", "Należny zryczałtowany podatek", "Podaje się po zaokrągleniu do pełnych złotych."},
        MonthColumnText{"Do zapłaty", "Należny podatek do zapłaty",
            "Od kwoty z poz. \"Należny zryczałtowany podatek\" należy odjąć kwotę z poz. \"Zaliczka na zryczałtowany "
            "podatek\"; jeżeli różnica jest liczbą ujemną, należy wpisać 0."},
        MonthColumnText{"Nadpłata", "Nadpłata",
            "Od kwoty z poz. \"Zaliczka na zryczałtowany podatek\" należy odjąć kwotę z poz. \"Należny zryczałtowany "
            "podatek\"; jeżeli różnica jest liczbą ujemną, należy wpisać 0."}};
    return columns;
}

/// Each box titled by its column and its month; the tax to pay, the overpayment and the totals are computed.
Box monthCell(const FieldExpr& field, int month, int column)
{
    const MonthColumnText& text = monthColumns()[size_t(column)];
    // The printed number is taken from the field's name by dropping its first letter: "p25" gives
    // 25. The table's numbering is thus not worked out again here.
    const int number = field.name().mid(1).toInt();
    // Month 0 stands for the row of totals. The advance of month 3 is titled "Zaliczka na
    // zryczałtowany podatek - Miesiąc 3", and its total ends in "Razem" instead.
    Box box =
        numbered(field, number, text.heading)
            .mask(masks::sheetAmount)
            .help(text.title + " - " + (month ? QStringLiteral("Miesiąc %1").arg(month) : QStringLiteral("Razem")),
                text.help);
    // The comparison relies on ToPay and Overpaid being the last columns of the enumeration: a
    // typed column placed after them would be treated as computed.
    return month == 0 || column >= ToPay ? box.computed() : box;
}

Tab months(int from, int to, bool withTotals)
{
    QStringList headings;
    for (const MonthColumnText& column : monthColumns())
        headings << column.heading;
    // The same bounds go into the tab's name, the section's title and the grid, so the labels
    // cannot differ from the months shown.
    return tab(QStringLiteral("C.2 (%1-%2)").arg(from).arg(to),
        {section(
            QStringLiteral(" C.2. Przychody, zaliczki i podatek w poszczególnych miesiącach (%1-%2)").arg(from).arg(to),
            {months2.grid(from, to, withTotals, headings, monthCell)})});
}

Tab agencyAndPersons()
{
    // The number of months is silent because no formula uses it: entering 12 does not take months
    // 13 to 23 out of the totals.
    return tab("D, E, F",
        {section(" D. Informacje uzupełniające",
             {described(numbered(p(145), 145, "Liczba miesięcy").mask(masks::sheet).silent(),
                  "Liczba miesięcy składających się na rok podatkowy podatnika",
                  "Rok podatkowy podatnika może nie pokrywać się z rokiem kalendarzowym i trwać nie dłużej niż 23 "
                  "miesiące"),
                 textBox(f("pod_nip"), 146, "NIP", 13,
                     "Numer Identyfikacji Podatkowej właściwej miejscowo morskiej agencji")}),
            section(" E. Nazwa i adres właściwej miejscowo morskiej agencji", agencyBoxes()),
            section(" F. Oświadczenie osób odpowiedzialnych za podanie danych oraz obliczenie podatku",
                {textBox(f("info_nazwisko"), 158, "Nazwisko", 81, "Nazwisko").silent(),
                    textBox(f("info_imie"), 159, "Imię", 30, "Imię").silent(),
                    described(dateBox(f("info_data"), 160, "Data").silent(), "Data sporządzenia deklaracji",
                        dayMonthYear)})});
}

} // namespace

Page declarationPage2()
{
    // The two ranges meet at 12 and 13 and together cover months 1 to 23, so no month is missing
    // or shown twice. The totals appear once, after the last month.
    return {"pagForm",
        {placeAndPurpose(), enterprise(), revenue(), months(1, 12, false), months(13, 23, true), agencyAndPersons()}};
}

} // namespace tarvo::forms::cit9r
