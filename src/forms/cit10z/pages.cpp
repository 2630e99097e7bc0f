// The nine tabs of CIT-10Z: the place, purpose and titles, the payer whose box 11 follows its kind, the year's income
// of each title, the two tables of months in halves with the dividends' year between them, and the supplementary
// information with the persons responsible.
#include "forms/blocks/addressboxes.h"
#include "forms/blocks/boxes.h"
#include "forms/blocks/ordzu.h"
#include "forms/blocks/payer.h"
#include "forms/cit10z/parts.h"

namespace tarvo::forms::cit10z {

using namespace declaration;

namespace {

const QString dayMonthYear = QStringLiteral("(dzień-miesiąc-rok)");

// A silent box does not pass its change on. Wrap a box in this only when no rule and no other box
// follows its field. Box 6 stays outside, for one, because the name of the tax office is worked
// out from its code.
Box stored(Box box)
{
    return box.silent();
}

Box text(
    const QString& field, int number, const QString& caption, int width, const QString& title, const QString& help = {})
{
    // The width repeats the length that mainRecord() gives the field, 240 for `dane_inne` and 20
    // for `info_telefon`. Change the two together, or the box accepts more than the record has
    // room for.
    return numbered(f(field), number, caption).maxLength(width).help(title, help);
}

Box amount(int number, const QString& caption)
{
    // Not passed through stored(), because the totals in boxes 35 and 36 are sums of boxes 23 to
    // 34 and have to follow what is typed there.
    return numbered(p(number), number, caption).mask(masks::sheetAmount);
}

/// A title of payment ticked in section B: its caption stands on the left, its text beside the tick.
Box title(const QString& field, int number, const QString& tick, const QString& help)
{
    // Built without numbered(), so the box number is put into the caption by hand: number 8 gives
    // "Tytuł wypłaty (8):". The field is an integer that starts at 0, which leaves the box
    // unticked in a new declaration.
    return stored(Box(Box::Kind::Check, f(field))
                      .labelled(QStringLiteral("Tytuł wypłaty (%1):").arg(number))
                      .besideTick(tick)
                      .help(help));
}

Tab placePurposeAndTitles()
{
    // The two options of box 7 stand in the order of the values 1 and 2 that mainRecord() lists
    // for `info_cel`; swapping them would turn a correction into a first filing. Boxes 6 and 7
    // stay outside stored(), while the dates and the titles of payment have no rule that reads
    // them.
    return tab("A, B",
        {Label{" Deklaracja CIT-10Z", {}, {}},
            stored(dateBox(f("info_okresod"), 4, "Za okres od").help("Za okres od", dayMonthYear)),
            stored(dateBox(f("info_okresdo"), 5, "do").help("Za okres do", dayMonthYear)),
            section(" A. Miejsce i cel składania formularza",
                {dictionaryBox(f("info_uskid"), 6, "Urząd", "usk")
                        .help("Urząd skarbowy, do którego adresowana jest informacja",
                            "Należy wskazać urząd skarbowy właściwy w sprawach opodatkowania podatników "
                            "niemających siedziby lub zarządu na terytorium Rzeczypospolitej Polskiej (§ 6 "
                            "rozporządzenia Ministra Finansów z dnia 22 sierpnia 2005 r. w sprawie właściwości "
                            "organów podatkowych)."),
                    optionBox(f("info_cel"), 7, "Cel formularza", {"złożenie deklaracji", "korekta deklaracji"})
                        .help("Cel złożenia formularza",
                            "Płatnik może skorygować złożoną deklarację, składając deklarację korygującą wraz z "
                            "pisemnym uzasadnieniem przyczyn korekty (art. 81 Ordynacji podatkowej).")
                        .onLeave(purposeAsksForOrdZu())}),
            section(" B. Tytuły wypłat należności",
                {title("info_tytul1", 8, "przychody z tytułów wg art.21 ust.1 ustawy",
                     "Tytuł wypłaty - przychody (wypłaty) z tytułów, o których mowa w art.21 ust.1 ustawy"),
                    title("info_tytul2", 9, "dywidendy oraz dochody z udziału w zyskach osób prawnych",
                        "Tytuł wypłaty - dywidendy oraz dochody (przychody) z udziału w zyskach osób prawnych, o "
                        "których mowa w art.22 ust.1 ustawy")})});
}

/// The seat or home of ten boxes titled "Adres płatnika - Kraj": only the country passes its change on, which names
/// it.
std::vector<Item> seat()
{
    // The numbering starts at 12, right after the payer's name in box 11. Each help title is cut
    // at its first bracket, and one without a bracket is kept whole. The country is recognised
    // merely by being a dictionary box, so a second dictionary among the address boxes would go on
    // passing its change too. The country has to, since the rule for `dane_kraj` reads
    // `dane_krajid`.
    std::vector<Item> boxes = eachBox(addressBoxes(formCursor, "dane_", 12, AddressEntry::Typed), [](Box& box) {
        box.help(QStringLiteral("Adres płatnika - %1").arg(box.help().title.section(u'(', 0, 0).trimmed()));
        if (box.kind() != Box::Kind::Dictionary)
            box.silent();
    });
    // Added after eachBox() has run, so the loop neither retitles nor silences this box; it brings
    // its full title and its own stored().
    boxes.emplace_back(
        stored(text("dane_inne", 22, "Inne oznaczenia", 240, "Adres płatnika - Inne niezbędne oznaczenia")));
    return boxes;
}

// Inside this function `payer::` still means the namespace, because a name before `::` is looked
// up among namespaces and types and passes over functions. The texts for the legal and the natural
// payer serve box 11, whose meaning depends on the kind chosen in box 10.
Tab payer()
{
    // The kind passes its change on: the justification copies it.
    const std::vector<Item> identification = payer::identification({.kindNumber = 10,
        .nameNumber = 11,
        .whose = "płatnika",
        .kindCaption = "Rodzaj płatnika",
        .kindButtons = {"płatnik niebędący osobą fizyczną", "osoba fizyczna"},
        .kindHelp = {"Rodzaj płatnika", {}},
        .nipHelp = {"Identyfikator podatkowy NIP płatnika", {}},
        .legal = "płatnik niebędący osobą fizyczną",
        .natural = "płatnik będący osobą fizyczną"});
    return tab("C",
        {section(" C.1. Dane identyfikacyjne płatnika ", identification),
            section(" C.2. Adres siedziby / zamieszkania płatnika", seat())});
}

/// Each row's caption shows the help of the row's income box, its first.
Grid captionedByIncome(Grid grid)
{
    // The grid arrives by value, so the caller's own copy stays as it was. Every row needs at
    // least one cell and a box in the first, because front() and the dereference are not checked.
    for (Grid::Row& row : grid.rows)
        row.help = row.cells.front()->help();
    return grid;
}

Tab titlesOfTheYear()
{
    // The rows run parallel to `titleRows`, which supplies the box numbers: the fourth row here
    // belongs to box 29. The number that opens a caption is part of its text and no box number.
    // Adding a row means adding its box to `titleRows`, or the loop reads past the end of that
    // array.
    const std::pair<const char*, const char*> rows[] = {
        {"11 - Odsetki", "11 - Należność z tytułu odsetek - art.21 ust.1 pkt 1 ustawy"},
        {"12 - Prawa autorskie",
            "12 - Należność z tytułu praw autorskich i pozostałych tytułów wymienionych w art.21 ust.1 pkt 1 "
            "ustawy"},
        {"17 - Działalność widowiskowa",
            "17 - Należność z tytułu działalności widowiskowej, rozrywkowej lub sportowej - art.21 ust.1 pkt 2 "
            "ustawy"},
        {"98 - Świadczenia wg art.21 ust.1 pkt 2a",
            "98 - Należność z tytułu świadczeń: doradczych, księgowych, badania rynku, usług prawnych, usług "
            "reklamowych, zarządzania i kontroli, przetwarzania danych, usług rekrutacji pracowników i pozyskiwania "
            "personelu, gwarancji i poręczeń oraz świadczeń o podobnym charakterze - art.21 ust.1 pkt 2a ustawy"},
        {"8 - Opłaty za wywóz ładunków",
            "8 - Należność z tytułu opłat za wywóz ładunków i pasażerów przyjętych do przewozu w portach polskich "
            "przez zagraniczne przedsiębiorstwa morskiej żeglugi handlowej - art.21 ust.1 pkt 3 ustawy"},
        {"8 - Żegluga powietrzna",
            "8 - Należność z tytułu świadczeń w zakresie żeglugi powietrznej - art.21 ust.1 pkt 4 ustawy"},
    };
    const QString whenTicked = QStringLiteral("Wypełnia się, jeżeli zaznaczono kwadrat w poz.8.");
    Grid grid{{"Dochód", "Podatek"}, {}};
    for (size_t row = 0; row < std::size(rows); ++row) {
        const int first = titleRows[row];
        const QString designation = QString::fromUtf8(rows[row].second);
        // The caption goes in first and the box number second, so the first row reads "11 -
        // Odsetki (23):" with its tax in box 24. A caption must not itself contain a marker such
        // as "%1", which the second arg() would fill.
        grid.rows.push_back({QStringLiteral("%1 (%2):").arg(QString::fromUtf8(rows[row].first)).arg(first),
            {amount(first, "Dochód").help(designation + " - Kwota dochodu podlegającego opodatkowaniu", whenTicked),
                amount(first + 1, "Podatek").help(designation + " - Kwota pobranego podatku", whenTicked)}});
    }
    // Added after the six titles so that it stands last. Both boxes are computed: rules() adds the
    // odd boxes 23 to 33 into 35 and the even boxes 24 to 34 into 36, and the help texts list the
    // same boxes.
    grid.rows.push_back({"Razem (35):",
        {amount(35, "Razem").computed().help("Razem kwota wypłacona", "Suma kwot z poz.23, 25, 27, 29, 31 i 33."),
            amount(36, "Razem")
                .computed()
                .help("Razem kwota pobranego podatku", "Suma kwot z poz.24, 26, 28, 30, 32 i 34.")}});
    return tab("D.1", {section(" D.1. Dochód i pobrany podatek w roku podatkowym", {captionedByIncome(grid)})});
}

/// The heading of each column of the months, and its field help's title and text.
struct MonthColumnText {
    // Used twice, as the heading over the column and as the caption of each box in it.
    QString heading;
    QString title;
    QString help;
};

// The order must stay that of MonthColumn, because monthCell() uses the column's number as the
// index: Remuneration is 2 and takes the third entry. The array is built on the first call and
// lives until the program ends, so callers may keep references into it.
const std::array<MonthColumnText, 4>& monthColumns()
{
    static const QString months =
        "Numery 1-23 oznaczają kolejne miesiące roku podatkowego, również w przypadku płatnika, którego rok "
        "podatkowy nie pokrywa się z rokiem kalendarzowym.";
    static const std::array<MonthColumnText, 4> columns{
        MonthColumnText{"Dochód", "Kwota dochodu podlegającego opodatkowaniu", months},
        MonthColumnText{"Podatek", "Kwota pobranego podatku", months},
        MonthColumnText{"Wynagrodzenie", "Kwota wynagrodzenia",
            "Wynagrodzenie z tytułu terminowego wpłacania podatku dochodowego za poszczególne miesiące (art. 28 "
            "Ordynacji podatkowej)."},
        MonthColumnText{"Do wpłaty", "Należna kwota do wpłaty do urzędu skarbowego",
            "Od kwoty pobranego podatku za poszczególne miesiące należy odpowiednio odjąć kwoty wynagrodzenia z "
            "tytułu terminowego wpłacania podatku. Jeżeli różnica jest liczbą ujemną, należy wpisać 0."}};
    return columns;
}

/// Each box titled by its column and its month; the amounts due and the totals are computed.
Box monthCell(const FieldExpr& field, int month, int column)
{
    const MonthColumnText& text = monthColumns()[size_t(column)];
    // The box number is taken from the field's name by dropping its first letter: `p114` gives
    // 114. A name with anything but digits after that letter would give 0, since toInt() returns 0
    // on failure.
    const int number = field.name().mid(1).toInt();
    // Month 0 stands for the row of totals and is titled "Razem" instead of by a month number.
    Box box =
        numbered(field, number, text.heading)
            .mask(masks::sheetAmount)
            .help(text.title + " - " + (month ? QStringLiteral("Miesiąc %1").arg(month) : QStringLiteral("Razem")),
                text.help);
    // These are the boxes that addMonthRules() assigns. A tax of 100 with a remuneration of 130
    // gives 0 due, not -30. The other three columns are typed in for months 1 to 23.
    return month == 0 || column == Due ? box.computed() : box;
}

// Builds one half of a month table. The row of totals comes only with the half that ends in the
// last month, so the call for 1 to 12 has none and the call for 13 to 23 has it. The totals cover
// all 23 months, not just those on their tab.
Tab months(const MonthTable& table, const QString& section, const QString& heading, int from, int to)
{
    QStringList headings;
    for (const MonthColumnText& column : monthColumns())
        headings << column.heading;
    const QString range = QStringLiteral("(%1-%2)").arg(from).arg(to);
    // The parameter `section` hides the function of the same name, hence the qualified call. With
    // "D.2" and months 1 to 12 the tab is called "D.2 (1-12)".
    return tab(section + u' ' + range,
        {declaration::section(QStringLiteral(" %1. %2 %3").arg(section, heading, range),
            {captionedByIncome(table.grid(from, to, to == MonthTable::months, headings, monthCell))})});
}

Tab dividendsOfTheYear()
{
    // Both amounts are typed in, unlike boxes 35 and 36: no rule links them to the monthly totals
    // of the dividends in boxes 212 and 218.
    return tab("E.1",
        {section(" E.1. Dochód (przychód) i pobrany podatek w roku podatkowym",
            {amount(133, "Kwota dochodu podlegająca opodatkowaniu").help("Kwota dochodu podlegająca opodatkowaniu"),
                amount(134, "Podatek").help("Podatek")})});
}

Tab statement()
{
    // The number of months in box 231 is stored as given and does not shorten the month tables.
    // The surname and first name have no box number on the form, so they are built directly from
    // Box instead of through text().
    return tab("F, G",
        {section(" F. Informacje uzupełniające",
             {stored(numbered(p(231), 231, "Liczba miesięcy")
                         .mask(masks::sheet)
                         .help("Liczba miesięcy składających się na rok podatkowy płatnika",
                             "Rok podatkowy płatnika może nie pokrywać się z rokiem kalendarzowym i trwać nie dłużej "
                             "niż 23 miesiące.")),
                 stored(numbered(p(232), 232, "Liczba podatników")
                            .mask(QStringLiteral("99999"))
                            .help("Liczba podatników, od których pobrano podatek"))}),
            section(" G. Dane osób odpowiedzialnych za podanie danych oraz obliczenie podatku",
                {stored(text("info_oswypel", 233, "Wypełniający", 120,
                     "Imię i nazwisko osoby odpowiedzialnej za podanie wymaganych danych")),
                    stored(text("info_osoblic", 234, "Obliczający", 120,
                        "Imię i nazwisko osoby odpowiedzialnej za obliczenie i pobranie podatku")),
                    stored(
                        Box(Box::Kind::Text, f("info_nazwisko")).labelled("Nazwisko:").maxLength(81).help("Nazwisko")),
                    stored(Box(Box::Kind::Text, f("info_imie")).labelled("Imię").maxLength(30).help("Imię")),
                    stored(dateBox(f("info_data"), 236, "Data").help("Data sporządzenia deklaracji", dayMonthYear)),
                    stored(text("info_telefon", 237, "Telefon", 20, "Telefon osoby wymienionej w poz.234"))})});
}

} // namespace

Page declarationPage()
{
    const QString payments = QStringLiteral("Dochód i pobrany podatek w poszczególnych miesiącach");
    const QString dividends = QStringLiteral("Dochód (przychód) i pobrany podatek w poszczególnych miesiącach");
    // The tabs follow the sections of the form, so box 1 on tab C comes after boxes 4 to 9. The
    // two halves of each table must together cover months 1 to 23 without a gap: a month left out
    // would still count in the totals and in the Ministry document, but nobody could see or
    // correct it here.
    return {"pagForm",
        {placePurposeAndTitles(), payer(), titlesOfTheYear(), months(paymentMonths, "D.2", payments, 1, 12),
            months(paymentMonths, "D.2", payments, 13, 23), dividendsOfTheYear(),
            months(dividendMonths, "E.2", dividends, 1, 12), months(dividendMonths, "E.2", dividends, 13, 23),
            statement()}};
}

} // namespace tarvo::forms::cit10z
