// The pages of a CIT-D sheet: its header, the taxpayer, the donations received with their donors and purposes, the
// donees and the statement of the person representing the taxpayer.
#include "forms/attachments/pages/pages.h"
#include "forms/blocks/addressboxes.h"
#include "forms/blocks/boxes.h"

namespace tarvo::forms::attachments {

using namespace declaration;

namespace {

const Cursor citd("c_citd");
const QString dayMonthYear = QStringLiteral("Dzień-miesiąc-rok.");

// The caption stands beside the box while the title heads its help, so the two can differ in
// length. Amounts are silent because nothing on the sheet is computed from them.
Box amount(const QString& field, int number, const QString& caption, const QString& title, const QString& help)
{
    return numbered(citd[field], number, caption).help(title, help).mask(masks::sheetAmount).silent();
}

// The width is the greatest number of characters the box accepts. The title is left as `numbered`
// sets it, so that `ofSlot` can rewrite it later.
Box text(const QString& field, int number, const QString& caption, int width, const QString& help = {})
{
    return numbered(citd[field], number, caption, help).maxLength(width).silent();
}

/// The box's name without its number: "Nr lokalu" of "Nr lokalu (34)".
QString nameOf(const Box& box)
{
    // Takes what stands before the first bracket and trims the blank. A title without a bracket is
    // returned whole.
    return box.help().title.section(u'(', 0, 0).trimmed();
}

/// Every box of a slot is titled by its name, whose it is and the slot's number, as "Kraj darczyńcy (2)", and says
/// whose data it holds.
std::vector<Item> ofSlot(std::vector<Item> boxes, const QString& whose, int slot, const QString& help)
{
    // The old title is read before it is replaced, so this may run only once on a box: a second
    // pass over "Kraj darczyńcy (2)" would give "Kraj darczyńcy darczyńcy (2)". It also replaces
    // the help text, so a box with its own wording has to be added afterwards.
    return eachBox(
        boxes, [&](Box& box) { box.help(QStringLiteral("%1 %2 (%3)").arg(nameOf(box), whose).arg(slot), help); });
}

/// The address of a donor's or donee's seat: typed, and only the country is reported, which names it.
std::vector<Item> seatOf(const QString& prefix, int first)
{
    // The country is the only dictionary box among these. It has to keep reporting, because the
    // rule that fills the slot's country name depends on its code.
    return eachBox(addressBoxes(citd, prefix, first, AddressEntry::Typed), [](Box& box) {
        if (box.kind() != Box::Kind::Dictionary)
            box.silent();
    });
}

Tab placeAndPurpose()
{
    // The number and the count of sheets are two fields that share box number 6, so the number is
    // fixed here and only the field varies.
    const auto sheet = [](const QString& field, const QString& caption, const QString& help) {
        return numbered(citd[field], 6, caption, help).mask(masks::sheet).maxLength(7).readOnly();
    };
    // Both options of boxes 8 and 9 are disabled, so the user sees the choice but cannot change
    // it. The date of box 122 appears here and again in the statement on tab E; both boxes show
    // the same field.
    return tab("A",
        {Label{" Informacja CIT-D", {}, {}},
            section(" A. Miejsce i cel składania informacji",
                {dateBox(citd["info_okresOd"], 4, "Za okres od", dayMonthYear).readOnly(),
                    dateBox(citd["info_okresDo"], 5, "do", dayMonthYear).readOnly(),
                    sheet("info_zalno", "Nr formularza",
                        "Kolejny numer formularza spośród wszystkich składanych formularzy CIT-D."),
                    sheet("info_zalcount", "Liczba formularzy", "Łączna liczba składanych formularzy CIT-D."),
                    numbered(citd["info_us"], 7, "Urząd", "Urząd skarbowy właściwy dla podatnika.")
                        .maxLength(240)
                        .readOnly(),
                    optionBox(citd["info_zezn"], 8, "Informacja",
                        {"dotyczy podatnika nieskładającego zeznania", "stanowi załącznik do zeznania CIT-8"})
                        .disable(1)
                        .disable(2),
                    optionBox(citd["info_cel"], 9, "Cel formularza", {"złożenie informacji", "korekta informacji"},
                        "Korektę informacji składa się wraz z pisemnym uzasadnieniem przyczyn korekty.")
                        .disable(1)
                        .disable(2),
                    dateBox(citd["info_data"], 122, "Data", dayMonthYear).computed()})});
}

/// A group's return keeps the office, the purpose and the date off the sheet's pages.
Tab periodAndNumber()
{
    // Here the format goes into the help text and the title is set separately, unlike on the other
    // first tab, where the title comes from the caption.
    const QString dayMonthYearSpaced = QStringLiteral("(dzień - miesiąc - rok)");
    // Again two fields under box number 6, but marked as computed where the other host's sheet has
    // them read-only.
    const auto sheet = [](const QString& field, const QString& caption, const QString& title, const QString& help) {
        return numbered(citd[field], 6, caption).help(title, help).mask(masks::sheet).maxLength(7).computed();
    };
    return tab("A",
        {Label{" Informacja CIT-D", {}, {}},
            section(" A. Miejsce i cel składania informacji",
                {dateBox(citd["info_okresOd"], 4, "Za okres od")
                        .help("W roku podatkowym od", dayMonthYearSpaced)
                        .computed(),
                    dateBox(citd["info_okresDo"], 5, "do").help("W roku podatkowym do", dayMonthYearSpaced).computed(),
                    sheet("info_zalno", "Nr formularza", "Nr formularza",
                        "Kolejny numer formularza spośród wszystkich składanych formularzy CIT-D."),
                    sheet("info_zalcount", "Liczba formularzy", "Liczba formularzy CIT-D",
                        "Łączna liczba składanych formularzy CIT-D.")})});
}

Tab taxpayer()
{
    const QString everySheet = "Przy składaniu więcej niż jednego formularza część B wypełnia się na każdym z nich.";
    // Builds the title from the caption, so "REGON" becomes "REGON podatnika". The NIP box is
    // built separately because its title does not follow that pattern.
    const auto copied = [&](const QString& field, int number, const QString& caption, int width) {
        return numbered(citd[field], number, caption)
            .help(caption + " podatnika", everySheet)
            .maxLength(width)
            .readOnly();
    };
    // Only the kind of taxpayer in box 10 can be chosen on this tab. The copied address starts at
    // box 13 and ends before box 23; its titles are cut down by `nameOf` first, so the box number
    // does not end up in the middle of the new title.
    return tab("B",
        {section(" B.1. Określenie rodzaju podatnika",
             {optionBox(citd["info_rodzaj"], 10, "Rodzaj",
                 {"wyłącznie otrzymujący darowiznę", "wyłącznie przekazujący darowiznę i korzystający z odliczenia",
                     "otrzymujący oraz przekazujący darowiznę i korzystający z odliczenia"})
                     .help("Rodzaj podatnika", everySheet)}),
            section(" B.2. Dane identyfikacyjne podatnika ",
                {numbered(citd["dane_nip"], 1, "NIP")
                        .help("Numer Identyfikacji Podatkowej podatnika")
                        .maxLength(13)
                        .readOnly(),
                    copied("dane_nazwa", 11, "Nazwa pełna", 240), copied("dane_regon", 12, "REGON", 14)}),
            section(" B.3. Adres siedziby podatnika",
                eachBox(addressBoxes(citd, "dane_", 13, AddressEntry::Copied),
                    [&](Box& box) { box.help(nameOf(box) + " podatnika", everySheet); }))});
}

/// Donor slot n: its data from box 27 + 11 (n - 1), its amount in box 23 + n.
Section donor(int slot)
{
    const QString prefix = QStringLiteral("dar%1_").arg(slot);
    // Slot 2 starts at 27 + 11 = 38: the name is in box 38, the address starts at 39, and its
    // amount is in box 25 on the tab of donations. Slot 3 starts at 49 and ends at 59, just before
    // the purposes.
    const int first = 27 + 11 * (slot - 1);
    std::vector<Item> boxes{text(prefix + "nazwa", first, "Nazwa pełna", 240)};
    // The returned list lives until the loop ends, so its items can be moved out rather than
    // copied.
    for (Item& box : seatOf(prefix, first + 1))
        boxes.push_back(std::move(box));
    // The name and the address go through `ofSlot` together, so all eleven boxes get the donor's
    // title and the help that points to the amount.
    return section(QStringLiteral(" C.%1. Dane darczyńcy (%1)").arg(slot),
        ofSlot(std::move(boxes), "darczyńcy", slot,
            QStringLiteral("Dane osoby prawnej, od której otrzymano darowiznę wykazaną w poz. %1.").arg(23 + slot)));
}

Tab donations()
{
    const QString moreDonors =
        "Darowizny od więcej niż trzech osób prawnych wykazuje się w dodatkowym formularzu CIT-D.";
    // The total of box 23 is typed like the others and is not summed from the donors' amounts.
    std::vector<Item> boxes{amount("p23", 23, "Darowizny ogółem", "Kwota ogółem otrzymanych darowizn",
        "Przy składaniu więcej niż jednego formularza poz. 23 i część C.4 wypełnia się w pierwszym z nich.")};
    // The amounts use the donor's prefix, as `dar1_kwota` in box 24, but stand here and not with
    // the donor's other data. This keeps boxes 24 to 26 together.
    for (int slot = 1; slot <= 3; ++slot)
        boxes.emplace_back(amount(QStringLiteral("dar%1_kwota").arg(slot), 23 + slot,
            QStringLiteral("w tym od osoby prawnej (%1)").arg(slot),
            QStringLiteral("Kwota darowizn otrzymanych od osoby prawnej (%1)").arg(slot), moreDonors));
    return tab("C, C.1", {section(" C. Informacja o otrzymanych darowiznach", std::move(boxes)), donor(1)});
}

Tab purposes()
{
    const QString help = "Cele ze sfery zadań publicznych określonej w przepisach o działalności pożytku publicznego i "
                         "o wolontariacie, cele kultu religijnego oraz cele określone w odrębnych ustawach.";
    // The first text is the short caption and the second the full title. The position in the list
    // sets the box: fifteen entries fill 60 to 74, so a purpose inserted in the middle would shift
    // all later ones onto other stored fields.
    const std::pair<const char*, const char*> purposes[] = {
        {"Działalność charytatywna", "Działalność charytatywna"},
        {"Pomoc ofiarom katastrof",
            "Pomoc ofiarom katastrof, klęsk żywiołowych, konfliktów zbrojnych i wojen w kraju i za granicą"},
        {"Pomoc społeczna",
            "Pomoc społeczna, w tym pomoc rodzinom i osobom w trudnej sytuacji życiowej oraz wyrównywanie szans "
            "tych rodzin i osób"},
        {"Krajoznawstwo i wypoczynek dzieci", "Krajoznawstwo oraz wypoczynek dzieci i młodzieży"},
        {"Nauka, edukacja, oświata", "Nauka, edukacja, oświata i wychowanie"},
        {"Działania na rzecz niepełnosprawnych", "Działania na rzecz osób niepełnosprawnych"},
        {"Kultura, sztuka, tradycja", "Kultura, sztuka, ochrona dóbr kultury i tradycji"},
        {"Ekologia i ochrona zwierząt", "Ekologia i ochrona zwierząt oraz ochrona dziedzictwa przyrodniczego"},
        {"Ochrona i promocja zdrowia", "Ochrona i promocja zdrowia"},
        {"Wspomaganie rozwoju gospodarczego",
            "Działalność wspomagająca rozwój gospodarczy, w tym rozwój przedsiębiorczości"},
        {"Kultura fizyczna i sport", "Upowszechnienie kultury fizycznej i sportu"},
        {"Ratownictwo i ochrona ludności", "Ratownictwo i ochrona ludności"},
        {"Cele kultu religijnego", "Cele kultu religijnego"},
        {"Działalność charytatywno - opiekuńcza", "Działalność charytatywno-opiekuńcza"},
        {"Pozostałe cele", "Pozostałe cele"},
    };
    std::vector<Item> boxes;
    int number = 60;
    for (const auto& [caption, title] : purposes) {
        // The number picks both the label and the field, so the first purpose is stored in
        // `p(60)`. The boxes share one help text and differ in their titles.
        boxes.emplace_back(checkBox(citd.p(number), number, caption, title, help));
        ++number;
    }
    return tab("C.4", {section(" C.4. Cele, na które przeznaczone zostały otrzymane darowizny", std::move(boxes))});
}

/// Donee slot n on its own tab, boxes 75 + 15 (n - 1) onwards.
Tab donee(int slot)
{
    const QString prefix = QStringLiteral("obd%1_").arg(slot);
    // Slot 2 starts at 75 + 15 = 90: the amounts are in 90 and 91, the tax number in 92, the
    // country code in 93, the name in 94, and the address runs from 95. Slot 3 ends at 119, just
    // before the statement.
    const int first = 75 + 15 * (slot - 1);
    const QString more = "Więcej niż trzy przekazane darowizny wykazuje się w kolejnym formularzu CIT-D.";
    const QString whose = QStringLiteral("Dane podmiotu, który otrzymał darowiznę wykazaną w poz. %1.").arg(first);
    const QString mark = QStringLiteral("D.%1").arg(slot);
    // The code of the donee's country of taxation is checked against the list but reports nothing.
    Box countryCode = dictionaryBox(citd[prefix + "kodkraju"], first + 3, "Kod kraju", "kra").silent();
    // Only the country code and the name take the common titles; the tax number is kept out, since
    // `ofSlot` would overwrite its long one.
    std::vector<Item> identified =
        ofSlot({countryCode, text(prefix + "nazwa", first + 4, "Nazwa pełna", 240)}, "obdarowanego", slot, whose);
    // The number's title names it in full; the form's own text has two blanks before the first donee's word.
    identified.insert(identified.begin(),
        text(prefix + "numer", first + 2, "NIP lub inny numer", 30)
            .help(QStringLiteral("Numer Identyfikacji Podatkowej lub numer uzyskany w innym niż Rzeczpospolita Polska "
                                 "państwie członkowskim Unii Europejskiej lub innym państwie należącym do "
                                 "Europejskiego Obszaru Gospodarczego, w którym obdarowany ma siedzibę, służący dla "
                                 "celów podatkowych identyfikacji%1obdarowanego (%2)")
                      .arg(slot == 1 ? "  " : " ")
                      .arg(slot),
                whose));
    // The two amounts stand directly in the outer section, with the identification and the seat as
    // sections nested below them. For slot 2 the headings read D.2, D.2.1 and D.2.2.
    return tab(mark,
        {section(QStringLiteral(" %1. Informacja o obdarowanym (%2)").arg(mark).arg(slot),
            {amount(prefix + "kwotap", first, "Darowizna przekazana",
                 QStringLiteral("Kwota darowizny przekazanej dla obdarowanego (%1)").arg(slot), more),
                amount(prefix + "kwotao", first + 1, "Darowizna odliczona",
                    QStringLiteral("Kwota odliczona z darowizny przekazanej dla obdarowanego (%1)").arg(slot), more),
                section(QStringLiteral(" %1.1. Dane identyfikacyjne").arg(mark), std::move(identified)),
                section(QStringLiteral(" %1.2. Adres siedziby").arg(mark),
                    ofSlot(seatOf(prefix, first + 5), "obdarowanego", slot, whose))})});
}

// None of these boxes is typed: the name and the date are computed fields that the page only
// displays.
Tab statement()
{
    return tab("E",
        {section(" E. Oświadczenie osoby reprezentującej",
            {numbered(citd["info_nazwisko"], 120, "Nazwisko").maxLength(81).computed(),
                numbered(citd["info_imie"], 121, "Imię").maxLength(30).computed(),
                dateBox(citd["info_data"], 122, "Data", dayMonthYear).computed()})});
}

} // namespace

// The host decides just two things: which first tab is shown and whether the statement closes the
// page. The tabs between them are the same for both and follow the box numbers.
Page citdPage(CitdHost host)
{
    const bool group = host == CitdHost::GroupReturn;
    std::vector<Tab> tabs{group ? periodAndNumber() : placeAndPurpose(), taxpayer(), donations(),
        tab("C.2, 3", {donor(2), donor(3)}), purposes(), donee(1), donee(2), donee(3)};
    // A group's return gets no statement tab, and its first tab leaves out box 122 too, so the
    // date is not shown on its sheets at all.
    if (!group)
        tabs.push_back(statement());
    return {"pagCitd", std::move(tabs)};
}

} // namespace tarvo::forms::attachments
