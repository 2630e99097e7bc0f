// The nine tabs of the CIT-D information: the place and purpose, the taxpayer, the donations received with their
// donors and purposes, the three donees and the statement of the person representing the taxpayer.
#include "forms/blocks/addressboxes.h"
#include "forms/blocks/boxes.h"
#include "forms/blocks/ordzu.h"
#include "forms/citd/parts.h"

namespace tarvo::forms::citd {

using namespace declaration;

namespace {

// Builds the tabs of the page "pagForm" and puts them in order in informationPage(). The tab
// functions draw on small helpers: stored() silences a box, amount() makes a masked money box, and
// owned() and seat() rework ready-made boxes so that their help says whose data they hold. A box
// reaches the record through its field name. For donors, donees and purposes both that name and
// the box number are computed from a running number, so they have to stay in step with the
// families declared in mainRecord().
const QString dayMonthYear = QStringLiteral("(dzień - miesiąc - rok)");

/// A box that only stores its value: nothing follows from it.
Box stored(Box box)
{
    return box.silent();
}

// A money box under the mask shared by the sheet's amounts. It is silent, so typing an amount sets
// nothing else going.
Box amount(const QString& field, int number, const QString& caption, const QString& title, const QString& help)
{
    return stored(numbered(f(field), number, caption).mask(masks::sheetAmount).help(title, help));
}

/// The boxes of a block, each titled by its caption and whose data it holds, with the block's help text.
std::vector<Item> owned(const std::vector<Item>& boxes, const QString& owner, const QString& help)
{
    // Cutting at the first parenthesis drops a remark from the title: one such as "Kraj (kod)"
    // with the owner "darczyńcy (2)" becomes "Kraj darczyńcy (2)". A title without a parenthesis
    // stays whole. The block's own help text is replaced.
    return eachBox(boxes, [&](Box& box) {
        const QString caption = box.help().title.section(u'(', 0, 0).trimmed();
        box.help(caption + u' ' + owner, help);
    });
}

/// A seat of ten boxes from its country on: only the country passes its change on, which names it.
std::vector<Item> seat(const QString& prefix, int first, const QString& owner, const QString& help)
{
    return owned(eachBox(addressBoxes(formCursor, prefix, first, AddressEntry::Typed),
                     [](Box& box) {
                         // The country is the block's dictionary box. Were it silenced too, the
                         // rule in names() that fills, say, dar1_kraj from dar1_krajid would not
                         // hear of a new code.
                         if (box.kind() != Box::Kind::Dictionary)
                             box.silent();
                     }),
        owner, help);
}

Tab placeAndPurpose()
{
    // The form's number and the count of forms share box 6 on the sheet, so the number is fixed
    // here and the captions tell the two apart.
    const auto count = [](const QString& field, const QString& caption, const QString& title, const QString& help) {
        return stored(numbered(f(field), 6, caption).mask(masks::sheet).help(title, help));
    };
    // The office box is not silent, because info_us is named from its code by a rule. The option
    // texts stand in the order of the values 1 and 2 that the layout declares as choices, so
    // reordering them would change what a stored value means on screen.
    return tab("A",
        {Label{" Informacja CIT-D", {}, {}},
            section(" A. Miejsce i cel składania informacji",
                {stored(dateBox(f("info_okresod"), 4, "Za okres od").help("W roku podatkowym od", dayMonthYear)),
                    stored(dateBox(f("info_okresdo"), 5, "do").help("W roku podatkowym do", dayMonthYear)),
                    count("info_zalno", "Nr formularza", "Nr formularza",
                        "Kolejny numer tego formularza spośród wszystkich składanych przez podatnika formularzy "
                        "CIT-D."),
                    count("info_zalcount", "Liczba formularzy", "Liczba formularzy CIT-D",
                        "Liczba wszystkich składanych przez podatnika formularzy CIT-D."),
                    dictionaryBox(f("info_uskid"), 7, "Urząd", "usk")
                        .help("Urząd skarbowy, do którego adresowana jest informacja",
                            "Należy wskazać urząd skarbowy, którym kieruje naczelnik urzędu skarbowego właściwy "
                            "dla podatnika."),
                    // Shows the kind stored; nobody chooses it.
                    optionBox(f("info_zezn"), 8, "Informacja",
                        {"dotyczy podatnika nieskładającego zeznania", "stanowi załącznik do zeznania"})
                        .help("Rodzaj informacji")
                        .disable(1)
                        .disable(2),
                    optionBox(f("info_cel"), 9, "Cel formularza", {"złożenie informacji", "korekta informacji"})
                        .help("Cel złożenia formularza",
                            "Podatnik koryguje złożoną deklarację, składając deklarację korygującą wraz z pisemnym "
                            "uzasadnieniem przyczyn korekty (art. 81 Ordynacji podatkowej).")
                        .onLeave(purposeAsksForOrdZu("c_form.info_cel", OrdZuQuestion::WithoutFullStop))})});
}

Tab taxpayer()
{
    const QString everySheet = "Jeżeli podatnik składa więcej niż jeden formularz, część B wypełnia na każdym "
                               "formularzu.";
    // The box numbers follow the printed sheet and not the order on the tab, hence 1 before 11 and
    // 12. The seat takes the ten boxes 13 to 22, right up to the total in box 23. The three kinds
    // of taxpayer match the layout's values 1 to 3 by position.
    return tab("B",
        {section(" B.1. Określenie rodzaju podatnika",
             {optionBox(f("info_rodzaj"), 10, "Rodzaj",
                 {"wyłącznie otrzymujący darowiznę", "wyłącznie przekazujący darowiznę i korzystający z odliczenia",
                     "otrzymujący oraz przekazujący darowiznę i korzystający z odliczenia"})
                     .help("Rodzaj podatnika", everySheet)}),
            section(" B.2. Dane identyfikacyjne podatnika ",
                {textBox(f("dane_nip"), 1, "NIP", 13, "Identyfikator podatkowy NIP podatnika"),
                    textBox(f("dane_nazwa"), 11, "Nazwa pełna", 240, "Nazwa pełna podatnika", everySheet),
                    textBox(f("dane_regon"), 12, "REGON", 14, "REGON podatnika", everySheet)}),
            section(" B.3. Adres siedziby podatnika", seat("dane_", 13, "podatnika", everySheet))});
}

/// Donor n: its data from box 27 + 11 (n - 1), its amount in box 23 + n.
Section donor(int n)
{
    const QString prefix = QStringLiteral("dar%1_").arg(n);
    // A donor takes eleven boxes, the name and ten for the seat. Donor 1 has 27 to 37, donor 2 has
    // 38 to 48 and donor 3 has 49 to 59, which ends just before the purposes at 60.
    const int first = 16 + 11 * n;
    const QString owner = QStringLiteral("darczyńcy (%1)").arg(n);
    const QString help =
        QStringLiteral("Należy wpisać dane osoby prawnej, od której podatnik otrzymał darowiznę wykazaną w poz.%1.")
            .arg(23 + n);
    // The single name box goes through owned() as a list of one, so that its title gains the donor
    // in the same way as the boxes of the seat.
    std::vector<Item> boxes =
        owned({stored(numbered(f(prefix + "nazwa"), first, "Nazwa pełna").maxLength(240))}, owner, help);
    // The list returned by seat() is a temporary that lives until the loop ends, so its boxes can
    // be moved out of it.
    for (Item& box : seat(prefix, first + 1, owner, help))
        boxes.push_back(std::move(box));
    return section(QStringLiteral(" C.%1. Dane darczyńcy (%1)").arg(n), std::move(boxes));
}

Tab donations()
{
    const QString moreDonors = "W przypadku, gdy występują więcej niż 3 osoby prawne będące darczyńcami, informacje "
                               "należy złożyć na dodatkowym formularzu CIT-D.";
    std::vector<Item> boxes{amount("p23", 23, "Darowizny ogółem", "Kwota ogółem otrzymanych darowizn",
        "Jeżeli podatnik składa więcej niż jeden formularz CIT-D, poz.23 i część C.4 wypełnia na pierwszym "
        "formularzu.")};
    // Donor 1 has the field dar1_kwota in box 24, donor 3 has dar3_kwota in box 26. The help text
    // in donor() points to these boxes by the same 23 + n, so both have to change together.
    for (int n = 1; n <= 3; ++n)
        boxes.emplace_back(
            amount(QStringLiteral("dar%1_kwota").arg(n), 23 + n, QStringLiteral("w tym od osoby prawnej (%1)").arg(n),
                QStringLiteral("Kwota darowizn otrzymanych od osoby prawnej (%1)").arg(n), moreDonors));
    // The first donor's data shares this tab with the amounts; informationPage() puts the other
    // two on a tab of their own.
    return tab("C, C.1", {section(" C. Informacja o otrzymanych darowiznach", std::move(boxes)), donor(1)});
}

Tab purposes()
{
    const QString help =
        "Cele ze sfery zadań publicznych określonej w art. 4 ustawy z dnia 24 kwietnia 2003 r. o działalności pożytku "
        "publicznego i o wolontariacie, cele kultu religijnego, o których mowa w art. 18 ust. 1 pkt 7 ustawy, oraz "
        "cele wynikające z odrębnych ustaw.";
    // The title where it says more than the caption.
    const std::pair<const char*, const char*> purposes[] = {
        {"Działalność charytatywna", nullptr},
        {"Pomoc ofiarom katastrof",
            "Pomoc ofiarom katastrof, klęsk żywiołowych, konfliktów zbrojnych i wojen w kraju i za granicą"},
        {"Pomoc społeczna",
            "Pomoc społeczna, w tym pomoc rodzinom i osobom w trudnej sytuacji życiowej oraz wyrównywanie szans tych "
            "rodzin i osób"},
        {"Krajoznawstwo i wypoczynek dzieci", "Krajoznawstwo oraz wypoczynek dzieci i młodzieży"},
        {"Nauka, edukacja, oświata", "Nauka, edukacja, oświata i wychowanie"},
        {"Działania na rzecz niepełnosprawnych", "Działania na rzecz osób niepełnosprawnych"},
        {"Kultura, sztuka, tradycja", "Kultura, sztuka, ochrona dóbr kultury i tradycji"},
        {"Ekologia i ochrona zwierząt", "Ekologia i ochrona zwierząt oraz ochrona dziedzictwa przyrodniczego"},
        {"Ochrona i promocja zdrowia", nullptr},
        {"Wspomaganie rozwoju gospodarczego",
            "Działalność wspomagająca rozwój gospodarczy, w tym rozwój przedsiębiorczości"},
        {"Kultura fizyczna i sport", "Upowszechnienie kultury fizycznej i sportu"},
        {"Ratownictwo i ochrona ludności", nullptr},
        {"Cele kultu religijnego", nullptr},
        {"Działalność charytatywno - opiekuńcza", "Działalność charytatywno-opiekuńcza"},
        {"Pozostałe cele", nullptr},
    };
    std::vector<Item> boxes;
    // The number is at once the box and the field, p60 for the first purpose and p74 for the
    // fifteenth. The position in the list above thus decides where a tick is stored: an entry
    // inserted or moved would shift those after it, and the layout's family and the Ministry
    // reader both end at 74.
    int number = 60;
    for (const auto& [caption, title] : purposes) {
        // A purpose without a title of its own, such as "Działalność charytatywna", shows its
        // caption as the title.
        boxes.emplace_back(checkBox(p(number), number, caption, title ? title : caption, help));
        ++number;
    }
    return tab("C.4", {section(" C.4. Cele, na które przeznaczone zostały otrzymane darowizny", std::move(boxes))});
}

/// Donee n on a tab of its own, boxes 75 + 15 (n - 1) onwards.
Tab donee(int n)
{
    const QString prefix = QStringLiteral("obd%1_").arg(n);
    // A donee takes fifteen boxes: two amounts, three of identification and ten of the seat. Donee
    // 1 starts at 75, donee 2 at 90 and donee 3 at 105, whose last box, 119, comes right before
    // the statement at 120.
    const int first = 60 + 15 * n;
    const QString owner = QStringLiteral("obdarowanego (%1)").arg(n);
    const QString mark = QStringLiteral("D.%1").arg(n);
    const QString more =
        "W przypadku przekazania więcej niż 3 darowizn informacje należy złożyć na dodatkowym formularzu CIT-D.";
    const QString whose =
        QStringLiteral("Należy wpisać dane podmiotu, któremu przekazano darowiznę wykazaną w poz.%1.").arg(first);
    // Unlike owned(), this takes the title from the call, since the title of the tax number says
    // far more than its caption.
    const auto titled = [&](Box box, const QString& title) { return box.help(title + u' ' + owner, whose); };
    // The country of the tax number is checked against the list but passes nothing on.
    const std::vector<Item> identification{
        titled(stored(numbered(f(prefix + "numer"), first + 2, "NIP lub inny numer").maxLength(30)),
            "Identyfikator podatkowy NIP obdarowanego lub numer, za pomocą którego obdarowany jest identyfikowany "
            "na potrzeby podatku, uzyskany w państwie członkowskim Unii Europejskiej innym niż Rzeczpospolita "
            "Polska lub w innym państwie należącym do Europejskiego Obszaru Gospodarczego, w którym obdarowany ma "
            "siedzibę"),
        titled(stored(dictionaryBox(f(prefix + "kodkraju"), first + 3, "Kod kraju", "kra")), "Kod kraju"),
        titled(stored(numbered(f(prefix + "nazwa"), first + 4, "Nazwa pełna").maxLength(240)), "Nazwa pełna")};
    // The titles of the amounts already contain the word "obdarowanego", so section(u' ', 1) drops
    // it from the owner: "obdarowanego (2)" leaves "(2)".
    return tab(mark,
        {section(QStringLiteral(" %1. Informacja o obdarowanym (%2)").arg(mark).arg(n),
            {amount(prefix + "kwotap", first, "Darowizna przekazana",
                 "Kwota darowizny przekazanej dla obdarowanego " + owner.section(u' ', 1), more),
                amount(prefix + "kwotao", first + 1, "Darowizna odliczona",
                    "Kwota odliczona z darowizny przekazanej dla obdarowanego " + owner.section(u' ', 1), more),
                section(QStringLiteral(" %1.1. Dane identyfikacyjne").arg(mark), identification),
                section(QStringLiteral(" %1.2. Adres siedziby").arg(mark), seat(prefix, first + 5, owner, whose))})});
}

Tab statement()
{
    // The boxes are silent because no rule in names() reads these fields. The lengths 81 and 30
    // repeat those of the layout.
    return tab("E",
        {section(" E. Oświadczenie osoby reprezentującej",
            {stored(textBox(f("info_nazwisko"), 120, "Nazwisko", 81, "Nazwisko")),
                stored(textBox(f("info_imie"), 121, "Imię", 30, "Imię")),
                stored(dateBox(f("info_data"), 122, "Data").help("Data wypełnienia formularza", dayMonthYear))})});
}

} // namespace

Page informationPage()
{
    // The tabs appear in the order of this list, which follows the box numbers on the sheet from
    // the donors' boxes on. The tab for donors 2 and 3 is put together here, from the same donor()
    // that fills the section for donor 1.
    return {"pagForm",
        {placeAndPurpose(), taxpayer(), donations(), tab("C.2, 3", {donor(2), donor(3)}), purposes(), donee(1),
            donee(2), donee(3), statement()}};
}

} // namespace tarvo::forms::citd
