// The four tabs of CIT-10R: the place and purpose, the payer whose box 9 follows its kind, the taxpayer abroad, and
// the tax of each kind of income with the statement of the persons responsible.
#include "forms/blocks/addressboxes.h"
#include "forms/blocks/boxes.h"
#include "forms/blocks/ordzu.h"
#include "forms/blocks/payer.h"
#include "forms/cit10r/parts.h"

namespace tarvo::forms::cit10r {

using namespace declaration;

namespace {

// Help text shared by the two ends of the period and the date of the statement.
const QString dayMonthYear = QStringLiteral("(dzień-miesiąc-rok)");
// Shown at the amount and the tax of each income row. For the tax, the rule in cit10r.cpp does the
// rounding itself; for the amount paid, this text is what asks for it.
const QString wholeZloty =
    QStringLiteral("Kwoty wypłat i należnego podatku podaje się po zaokrągleniu do pełnych złotych.");

Box stored(Box box)
{
    // Meant for fields on which nothing else in the form hangs, such as the names in the
    // statement. A field that a rule reads or ORD-ZU copies, like pod_nip, is left out of it,
    // because its change has to reach them.
    return box.silent();
}

Box text(
    const QString& field, int number, const QString& caption, int width, const QString& title, const QString& help = {})
{
    // Without a help text the last argument stays empty and the box has a title only. The box is
    // not silent; a caller who wants that wraps it in stored().
    return numbered(f(field), number, caption).maxLength(width).help(title, help);
}

/// A seat of ten boxes titled "Adres płatnika - Kraj": only the country passes its change on, which names it.
std::vector<Item> seat(const QString& prefix, int first, const QString& owner)
{
    // Starting at 10 the payer's seat takes boxes 10 to 19, starting at 23 the taxpayer's takes 23
    // to 32. The lambda changes each box in place, and the list comes back ready for a section.
    return eachBox(addressBoxes(formCursor, prefix, first, AddressEntry::Typed), [&](Box& box) {
        // The new title is made from the old one, cut at the first bracket and trimmed: "Kraj (x)"
        // for the owner "płatnika" would give "Adres płatnika - Kraj". A title without a bracket
        // is kept whole. Both texts go into one arg() call, so a percent sign in the first is not
        // taken for a place to fill.
        box.help(QStringLiteral("Adres %1 - %2").arg(owner, box.help().title.section(u'(', 0, 0).trimmed()));
        // The country is known by its kind, not by its field. The countryName() rules depend on
        // dane_krajid and pod_krajid, so silencing it would leave the name behind the choice.
        if (box.kind() != Box::Kind::Dictionary)
            box.silent();
    });
}

Tab placeAndPurpose()
{
    // The office stands first although its number is 6. It is not silent, as the rule for info_us
    // takes the name from its identifier. The purpose buttons follow the choices in mainRecord(),
    // 1 for filing and 2 for correction, and leaving that box runs the step that deals with the
    // ORD-ZU justification.
    return tab("A",
        {Label{" Deklaracja CIT-10R", {}, {}},
            section(" A. Miejsce i cel składania formularza",
                {dictionaryBox(f("info_uskid"), 6, "Urząd", "usk")
                        .help("Urząd skarbowy, do którego adresowana jest informacja"),
                    stored(dateBox(f("info_okresod"), 4, "Za okres od").help("Za okres od", dayMonthYear)),
                    stored(dateBox(f("info_okresdo"), 5, "do").help("Za okres do", dayMonthYear)),
                    optionBox(f("info_cel"), 7, "Cel formularza", {"złożenie deklaracji", "korekta deklaracji"})
                        .help("Cel złożenia formularza",
                            "Płatnik może skorygować złożoną deklarację, składając deklarację korygującą wraz z "
                            "pisemnym uzasadnieniem przyczyn korekty (art. 81 Ordynacji podatkowej).")
                        .onLeave(purposeAsksForOrdZu())})});
}

Tab payer()
{
    // The kind passes its change on: the justification copies it.
    const std::vector<Item> identification = payer::identification({.kindNumber = 8,
        .nameNumber = 9,
        .whose = "płatnika",
        .kindCaption = "Rodzaj płatnika",
        .kindButtons = {"płatnik niebędący osobą fizyczną", "osoba fizyczna"},
        .kindHelp = {"Rodzaj płatnika", {}},
        .nipHelp = {"Numer Identyfikacji Podatkowej płatnika", {}},
        .legal = "płatnik niebędący osobą fizyczną",
        .natural = "płatnik będący osobą fizyczną"});
    // The identification ends with box 9 and the seat goes on from 10, so a number added to the
    // first section would shift the start given to the second.
    return tab("B",
        {section(" B.1. Dane identyfikacyjne płatnika ", identification),
            section(" B.2. Adres siedziby / zamieszkania płatnika", seat("dane_", 10, "płatnika"))});
}

Tab taxpayer()
{
    // The ten address boxes end at 32, which leaves 33 for the further particulars.
    std::vector<Item> address = seat("pod_", 23, "podatnika");
    // Added by hand, because pod_inne is a field of its own in the record and not one of the
    // address fields. It goes in after seat() has run, so it has its full title already and is
    // made silent here.
    address.emplace_back(
        stored(text("pod_inne", 33, "Inne oznaczenia", 240, "Adres podatnika - Inne niezbędne oznaczenia")));
    // Number, name and REGON stay unsilenced: ORD-ZU copies them as its second subject, into
    // danem_nip, danem_nazwa and danem_regon. The country of issue has no number of its own; it
    // belongs to box 20 and feeds the rule for pod_krajwyd.
    return tab("C",
        {section(" C.1. Dane identyfikacyjne podatnika ",
             {text("pod_nip", 20, "TIN", 30, "Numer Identyfikacji Podatkowej podatnika"),
                 // A foreign taxpayer's number is never issued by Poland, so the list leaves it out.
                 Box(Box::Kind::Dictionary, f("pod_krajwydid")).labelled("Kraj wydania:").from("krawyd"),
                 text("pod_nazwa", 21, "Nazwa pełna", 240, "Nazwa pełna podatnika"),
                 // The whole REGON of 14 digits, as the field holds it.
                 text("pod_regon", 22, "REGON", 14, "REGON podatnika")}),
            section(" C.2. Adres siedziby podatnika ", std::move(address))});
}

Tab taxAndStatement()
{
    // Each pair is the short caption of a row and the full wording for its help titles. The order
    // is tied to incomeRows by position alone, so swapping two entries would put the wording of
    // one income over the boxes of another.
    const std::pair<const char*, const char*> rows[] = {
        {"11 - Odsetki", "11 - Należność z tytułu odsetek - art.21 ust.1 pkt 1 ustawy"},
        {"12 - Prawa autorskie",
            "12 - Należność z tytułu praw autorskich i pozostałych tytułów wymienionych w art.21 ust.1 pkt 1 "
            "ustawy"},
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
            "8 - Należność z tytułu świadczeń w zakresie żeglugi powietrznej - art.21 ust.1 pkt 4 ustawy"},
    };
    Grid grid{{"Kwota wypłacona", "Stawka", "Podatek"}, {}};
    // Runs over the texts, so incomeRows needs at least as many entries as there are pairs here.
    for (size_t row = 0; row < std::size(rows); ++row) {
        // Number of the row's first box; the rate and the tax are the next two. The first row has
        // 34, 35 and 36, and the rules fill 36 from the others: 1000 at 20 per cent gives 200.
        const int first = incomeRows[row];
        // The literals hold Polish letters, hence the explicit conversion from UTF-8.
        const QString title = QString::fromUtf8(rows[row].second);
        // The caption of the first row becomes "11 - Odsetki (34):". The two arg() calls run one
        // after the other, so a caption containing a marker such as %2 would be filled in by
        // mistake. The tax is marked as computed, the amount and the rate are typed.
        grid.rows.push_back({QStringLiteral("%1 (%2):").arg(QString::fromUtf8(rows[row].first)).arg(first),
            {numbered(p(first), first, "Kwota wypłacona")
                    .mask(masks::sheetAmount)
                    .help(title + " - Kwota wypłacona", wholeZloty),
                numbered(p(first + 1), first + 1, "Stawka")
                    .mask(masks::attachments)
                    .help(title + " - Stawka podatku w %"),
                numbered(p(first + 2), first + 2, "Podatek")
                    .mask(masks::sheetAmount)
                    .computed()
                    .help(title + " - Należny podatek", wholeZloty)}});
    }
    // Common form of the three totals; what is computed is added by the caller, since 53 is typed.
    const auto amount = [](int number, const QString& caption) {
        return numbered(p(number), number, caption).mask(masks::sheetAmount);
    };
    // Box 52 sums the tax boxes of the rows, and 54 is 52 less 53: a tax of 1000 with 3 withheld
    // leaves 997. Boxes 52 and 54 are marked computed to match their rules in cit10r.cpp. The
    // three boxes of the statement are silent, as no total depends on them.
    return tab("D, E",
        {section(" D. Ustalenie wysokości zobowiązania podatkowego",
             {grid,
                 amount(52, "Podatek należny")
                     .computed()
                     .help("Podatek należny", "Suma kwot z poz.36, 39, 42, 45, 48 i 51."),
                 amount(53, "Potrącone wynagrodzenie")
                     .help("Kwota potrąconego wynagrodzenia z tytułu terminowego wpłacenia podatku z poz.52 - "
                           "zgodnie z art.28 ustawy - Ordynacja podatkowa",
                         "Jeżeli nie potrącono wynagrodzenia, należy wpisać 0."),
                 amount(54, "Podatek do zapłaty")
                     .computed()
                     .help("Kwota podatku do zapłaty", "Od kwoty z poz.52 należy odjąć kwotę z poz.53.")}),
            section(" E. Dane osób odpowiedzialnych za podanie danych oraz obliczenie podatku",
                {stored(text("info_nazwisko", 55, "Nazwisko", 81, "Nazwisko")),
                    stored(text("info_imie", 56, "Imię", 30, "Imię")),
                    stored(dateBox(f("info_data"), 57, "Data").help("Data sporządzenia deklaracji", dayMonthYear))})});
}

} // namespace

// Given to the form by version1(). The tabs share no objects; they meet only through the fields,
// whose rules and copies are set up there.
Page declarationPage()
{
    return {"pagForm", {placeAndPurpose(), payer(), taxpayer(), taxAndStatement()}};
}

} // namespace tarvo::forms::cit10r
