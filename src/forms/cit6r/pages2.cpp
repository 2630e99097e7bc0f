// The seven tabs of CIT-6R version 2: the place and purpose, the payer, the taxpayer, the tax base, the months in two
// halves and the statement of the persons responsible.
#include "forms/blocks/boxes.h"
#include "forms/cit6r/parts.h"
#include "forms/cit6r/subjects.h"

namespace tarvo::forms::cit6r {

using namespace declaration;

namespace {

const QString dayMonthYear = QStringLiteral("(dzień-miesiąc-rok)");
const QString wholeZloty = QStringLiteral("Podaje się po zaokrągleniu do pełnych złotych.");

Box stored(Box box)
{
    return box.silent();
}

Tab placeAndPurpose2()
{
    return tab("A",
        {Label{" Deklaracja CIT-6R", {}, {}}, section(" A. Miejsce i cel składania deklaracji", placeAndPurpose())});
}

Tab taxBase()
{
    const auto amount = [](int number, const QString& caption, const QString& title) {
        return numbered(p(number), number, caption).mask(masks::sheetAmount).help(title, wholeZloty);
    };
    const auto computed = [](int number, const QString& caption, const QString& title, const QString& help) {
        return numbered(p(number), number, caption).mask(masks::sheetAmount).computed().help(title, help);
    };
    return tab("D.1",
        {section(" D. Ustalenie podstawy opodatkowania",
            {amount(
                 32, "Dywidendy lub udział w zyskach", "Wypłacone dywidendy lub kwota udziału w zyskach osób prawnych"),
                amount(33, "Dochód przeznaczony na podwyższenie kapitału zakładowego",
                    "Dochód przeznaczony na podwyższenie kapitału zakładowego lub funduszu udziałowego oraz dochód "
                    "stanowiący rownowartość kwot przekazanych na ten kapitał (fundusz) z innych kapitałów "
                    "(funduszy) osoby prawnej (art.10 ust.1 pkt 4 ustawy)"),
                amount(34, "Udział w zyskach osób prawnych wg art.10 ust.1",
                    "Dochód z udziału w zyskach osób prawnych, o którym mowa w art.10 ust.1 pkt 6 ustawy"),
                amount(35, "Niepodzielone zyski przy przekształceniu spółek",
                    "Wartość niepodzielonych zysków w spółkach kapitałowych w przypadku przekształcania tych spółek "
                    "w spółki osobowe"),
                amount(36, "Inne dochody z tytułu udziału w zyskach",
                    "Inne dochody (przychody) z tytułu udziału w zyskach osób prawnych (art.10 ust.1 ustawy)"),
                computed(37, "Razem dochód z tytułu udziału w zyskach",
                    "Razem dochód (przychód) z tytułu udziału w zysku osoby prawnej będącej płatnikiem",
                    "Suma kwot z poz.32-36."),
                amount(38, "Dochód przeznaczony na cele statutowe",
                    "Kwota dochodu (przychodu) przeznaczonego na cele statutowe lub inne cele określone w art.17 "
                    "ust.1 ustawy w wysokości wykazanej w oświadczeniu podatnika zawartym w formularzu CIT-5"),
                computed(39, "Podstawa opodatkowania", "Podstawa opodatkowania - art.22 ust.1 ustawy",
                    "Od kwoty z poz.37 należy odjąć kwotę z poz.38."),
                // Typed: nothing computes it from box 39.
                stored(amount(40, "Podatek należny", "Podatek należny"))})});
}

/// The heading of each column of the months, and its field help's title and text.
struct MonthColumnText {
    QString heading;
    QString title;
    QString help;
};

const std::array<MonthColumnText, 4>& monthColumns()
{
    static const QString months =
        "Numery 1-23 oznaczają kolejne miesiące roku podatkowego, również w przypadku płatnika, którego rok "
        "podatkowy nie pokrywa się z rokiem kalendarzowym.";
    static const std::array<MonthColumnText, 4> columns{MonthColumnText{"Podstawa", "Podstawa opodatkowania", months},
        MonthColumnText{"Podatek", "Kwota pobranego podatku", months},
        MonthColumnText{"Wynagrodzenie", "Kwota wynagrodzenia",
            "Wynagrodzenie z tytułu terminowego wpłacania podatku za poszczególne miesiące (art. 28 Ordynacji "
            "podatkowej)."},
        MonthColumnText{"Do wpłaty", "Należna kwota do wpłaty do urzędu skarbowego",
            "Od kwoty pobranego podatku za poszczególne miesiące należy odpowiednio odjąć kwoty wynagrodzenia z "
            "tytułu terminowego wpłacania podatku. Jeżeli różnica jest liczbą ujemną, należy wpisać 0."}};
    return columns;
}

/// Each box titled by its column and its month; the amounts due and the totals are computed.
Box monthCell(const FieldExpr& field, int month, int column)
{
    const MonthColumnText& text = monthColumns()[size_t(column)];
    const int number = field.name().mid(1).toInt();
    Box box =
        numbered(field, number, text.heading)
            .mask(masks::sheetAmount)
            .help(text.title + " - " + (month ? QStringLiteral("Miesiąc %1").arg(month) : QStringLiteral("Razem")),
                text.help);
    return month == 0 || column == Due ? box.computed() : box;
}

Tab months(const QString& caption, int from, int to, bool withTotals)
{
    QStringList headings;
    for (const MonthColumnText& column : monthColumns())
        headings << column.heading;
    return tab(caption,
        {section(QStringLiteral(" D.2. Dochód (przychód) i pobrany podatek w poszczególnych miesiącach (%1-%2)")
                     .arg(from)
                     .arg(to),
            {months2.grid(from, to, withTotals, headings, monthCell)})});
}

Tab statement()
{
    return tab("E, F",
        {section(" E. Informacje uzupełniające",
             {stored(
                 numbered(p(137), 137, "Liczba miesięcy")
                     .mask(masks::sheet)
                     .help("Liczba miesięcy składających się na rok podatkowy płatnika",
                         "Rok podatkowy płatnika może nie pokrywać się z rokiem kalendarzowym i trwać nie dłużej niż "
                         "23 miesiące"))}),
            section(" F. Oświadczenie osoby odpowiedzialnych za podanie danych oraz pobranie podatku",
                {stored(textBox(f("info_oswypel"), 138, "Wypełniający", 120,
                     "Imię i nazwisko osoby odpowiedzialnej za podanie wymaganych danych")),
                    stored(
                        Box(Box::Kind::Text, f("info_nazwisko")).labelled("Nazwisko:").maxLength(81).help("Nazwisko")),
                    stored(Box(Box::Kind::Text, f("info_imie")).labelled("Imię:").maxLength(30).help("Imię")),
                    stored(textBox(f("info_osoblic"), 139, "Obliczający", 120,
                        "Imię i nazwisko osoby odpowiedzialnej za obliczenie i pobranie podatku")),
                    stored(dateBox(f("info_data"), 141, "Data").help("Data wypełnienia deklaracji", dayMonthYear)),
                    stored(textBox(f("info_telefon"), 142, "Telefon", 20, "Telefon osoby wymienionej w poz.139"))})});
}

} // namespace

Page returnPage2()
{
    return {"pagForm",
        {placeAndPurpose2(), payerTab("Identyfikator podatkowy NIP płatnika"),
            taxpayerTab("Identyfikator podatkowy NIP podatnika"), taxBase(), months("D.2 (1-12)", 1, 12, false),
            months("D.2 (13-23)", 13, 23, true), statement()}};
}

} // namespace tarvo::forms::cit6r
