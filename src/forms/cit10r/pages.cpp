// The four tabs of CIT-10R: the place and purpose, the payer, the foreign taxpayer, and the six rows of amounts paid
// with the tax and the persons responsible for it.
#include "forms/blocks/addressboxes.h"
#include "forms/blocks/boxes.h"
#include "forms/blocks/ordzu.h"
#include "forms/cit10r/parts.h"

namespace tarvo::forms::cit10r {

using namespace declaration;

namespace {

const QString dayMonthYear = QStringLiteral("(dzień-miesiąc-rok)");

Box described(Box box, const QString& title, const QString& text = {})
{
    box.help(title, text);
    return box;
}

Box text(const QString& field, const BoxNumber& number, const QString& caption, int width, const QString& title,
    const QString& help = {})
{
    return described(numbered(f(field), number, caption).maxLength(width), title, help);
}

/// The address boxes from the country on, helped as "Adres płatnika - Kraj"; only the country reports its change.
std::vector<Item> addressOf(const QString& prefix, int first, const QString& whose)
{
    return eachBox(addressBoxes(formCursor, prefix, first, AddressEntry::Typed), [&](Box& box) {
        static const QHash<QString, QString> names{{"krajid", "Kraj"}, {"wojewodztwo", "Województwo"},
            {"powiat", "Powiat"}, {"gmina", "Gmina"}, {"ulica", "Ulica"}, {"nrdomu", "Nr domu"},
            {"nrlokalu", "Nr lokalu"}, {"miejscowosc", "Miejscowość"}, {"kod", "Kod pocztowy"}, {"poczta", "Poczta"}};
        const QString field = box.field().name().mid(prefix.size());
        box.help("Adres " + whose + " - " + names.value(field), {});
        if (field != u"krajid")
            box.silent();
    });
}

Tab placeAndPurpose()
{
    return tab("A",
        {Label{" Deklaracja CIT-10R", {}, {}},
            section(" A. Miejsce i cel składania formularza",
                {described(dictionaryBox(f("info_uskid"), 6, "Urząd", "usk"),
                     "Urząd skarbowy, do którego adresowana jest informacja"),
                    described(dateBox(f("info_okresod"), 4, "Za okres od").silent(), "Za okres od", dayMonthYear),
                    described(dateBox(f("info_okresdo"), 5, "do").silent(), "Za okres do", dayMonthYear),
                    described(
                        optionBox(f("info_cel"), 7, "Cel formularza", {"złożenie deklaracji", "korekta deklaracji"})
                            .onLeave(purposeAsksForOrdZu()),
                        "Cel złożenia formularza",
                        "Zgodnie z art.81 ustawy - Ordynacja podatkowa płatnik może skorygować złożoną deklarację "
                        "poprzez złożenie deklaracji korygującej wraz z dołączonym pisemnym uzasadnieniem przyczyn "
                        "korekty.")})});
}

Tab payer()
{
    const Expr legalPerson = f("dane_rodzaj") == 1;
    const Expr naturalPerson = !legalPerson;
    const QString legal = QStringLiteral("płatnik niebędący osobą fizyczną");
    const QString natural = QStringLiteral("płatnik będący osobą fizyczną");
    Box kind(Box::Kind::Options, f("dane_rodzaj"));
    kind.labelled("Rodzaj płatnika (8):")
        .buttons({"płatnik niebędący osobą fizyczną", "osoba fizyczna"})
        .help("Rodzaj płatnika");
    // Box 9 holds a name and REGON, or a natural person's four boxes; hidden boxes keep their values.
    const std::vector<Item> identification{text("dane_nip", 1, "NIP", 13, "Numer Identyfikacji Podatkowej płatnika"),
        kind, text("dane_nazwa", 9, "Nazwa pełna", 240, "Nazwa pełna płatnika", legal).visibleWhen(legalPerson),
        text("dane_nazwisko", 9, "Nazwisko", 81, "Nazwisko płatnika", natural).visibleWhen(naturalPerson),
        text("dane_imie", 9, "Imię", 30, "Pierwsze imię płatnika", natural).visibleWhen(naturalPerson),
        text("dane_regon", 9, "REGON", 14, "REGON płatnika", legal).visibleWhen(legalPerson),
        described(dateBox(f("dane_dataur"), 9, "Data urodzenia"), "Data urodzenia płatnika", natural)
            .visibleWhen(naturalPerson),
        text("dane_pesel", 9, "PESEL", 11, "PESEL płatnika", natural).visibleWhen(naturalPerson)};
    return tab("B",
        {section(" B.1. Dane identyfikacyjne płatnika ", identification),
            section(" B.2. Adres siedziby / zamieszkania płatnika", addressOf("dane_", 10, "płatnika"))});
}

Tab taxpayer()
{
    Box issuedBy(Box::Kind::Dictionary, f("pod_krajwydid"));
    issuedBy.labelled("Kraj wydania:").from("krawyd");
    std::vector<Item> seat = addressOf("pod_", 23, "podatnika");
    seat.emplace_back(
        text("pod_inne", 33, "Inne oznaczenia", 240, "Adres podatnika - Inne niezbędne oznaczenia").silent());
    // The REGON takes all 14 digits that the field holds.
    return tab("C",
        {section(" C.1. Dane identyfikacyjne podatnika ",
             {text("pod_nip", 20, "TIN", 30, "Numer Identyfikacji Podatkowej podatnika"), issuedBy,
                 text("pod_nazwa", 21, "Nazwa pełna", 240, "Nazwa pełna podatnika"),
                 text("pod_regon", 22, "REGON", 14, "REGON podatnika")}),
            section(" C.2. Adres siedziby podatnika ", seat)});
}

struct Row {
    QString caption;
    QString title;
};

Tab taxAndPersons()
{
    const std::vector<Row> rows{{"11 - Odsetki", "11 - Należność z tytułu odsetek - art.21 ust.1 pkt 1 ustawy"},
        {"12 - Prawa autorskie",
            "12 - Należność z tytułu praw autorskich i pozostałych tytułów wymienionych w art.21 ust.1 pkt 1 ustawy"},
        {"17 - Działalność widowiskowa",
            "17 - Należność z tytułu działalności widowiskowej, rozrywkowej lub sportowej - art.21 ust.1 pkt 2 "
            "ustawy"},
        {"98 - Świadcz. wg art.21 ust.1 pkt 2a",
            "98 - Należność z tytułu świadczeń: doradczych, księgowych, badania rynku, usług prawnych, usług "
            "reklamowych, zarządzania i kontroli, przetwarzania danych, usług rekrutacji pracowników i pozyskiwania "
            "personelu, gwarancji i poręczeń oraz świadczeń o podobnym charakterze - art.21 ust.1 pkt 2a ustawy"},
        {"8 - Opłaty za wywóz ładunków",
            "8 - Należność z tytułu opłat za wywóz ładunków i pasażerów przyjętych do przewozu w portach polskich "
            "przez zagraniczne przedsiębiorstwa morskiej żeglugi handlowej - art.21 ust.1 pkt 3 ustawy"},
        {"8 - Żegluga powietrzna",
            "8 - Należność z tytułu świadczeń w zakresie żeglugi powietrznej - art.21 ust.1 pkt 4 ustawy"}};
    const QString wholeZloty =
        QStringLiteral("Kwoty wypłat i należnego podatku podaje się po zaokrągleniu do pełnych złotych.");
    Grid grid;
    grid.columns << "Kwota wypłacona"
                 << "Stawka"
                 << "Podatek";
    for (size_t i = 0; i < rows.size(); ++i) {
        const int first = rowBoxes[i];
        Box amount(Box::Kind::Text, p(first));
        amount.mask(masks::sheetAmount).help(rows[i].title + " - Kwota wypłacona", wholeZloty);
        Box rate(Box::Kind::Text, p(first + 1));
        rate.mask(masks::attachments).help(rows[i].title + " - Stawka podatku w %");
        Box tax(Box::Kind::Text, p(first + 2));
        tax.mask(masks::sheetAmount).computed().help(rows[i].title + " - Należny podatek", wholeZloty);
        grid.rows.push_back({QStringLiteral("%1 (%2):").arg(rows[i].caption).arg(first), {amount, rate, tax},
            {rows[i].title + " - Kwota wypłacona", wholeZloty}});
    }
    const auto amount = [](int number, const QString& caption, const QString& title, const QString& help) {
        return described(numbered(p(number), number, caption).mask(masks::sheetAmount), title, help);
    };
    return tab("D, E",
        {section(" D. Ustalenie wysokości zobowiązania podatkowego",
             {grid,
                 amount(52, "Podatek należny", "Podatek należny", "Suma kwot z poz.36, 39, 42, 45, 48 i 51.")
                     .computed(),
                 amount(53, "Potrącone wynagrodzenie",
                     "Kwota potrąconego wynagrodzenia z tytułu terminowego wpłacenia podatku z poz.52 - zgodnie z "
                     "art.28 ustawy - Ordynacja podatkowa",
                     "Jeżeli nie potrącono wynagrodzenia, należy wpisać 0."),
                 amount(54, "Podatek do zapłaty", "Kwota podatku do zapłaty",
                     "Od kwoty z poz.52 należy odjąć kwotę z poz.53.")
                     .computed()}),
            section(" E. Dane osób odpowiedzialnych za podanie danych oraz obliczenie podatku",
                {text("info_nazwisko", 55, "Nazwisko", 81, "Nazwisko").silent(),
                    text("info_imie", 56, "Imię", 30, "Imię").silent(),
                    described(
                        dateBox(f("info_data"), 57, "Data").silent(), "Data sporządzenia deklaracji", dayMonthYear)})});
}

} // namespace

Page declarationPage()
{
    return {"pagForm", {placeAndPurpose(), payer(), taxpayer(), taxAndPersons()}};
}

} // namespace tarvo::forms::cit10r
