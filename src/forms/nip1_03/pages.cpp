// The nine tabs of the NIP-1 application of version 3: the applicant, the addresses, the other data, the business,
// its accounts, its books, its registration and places, and the purpose, annexes and statement.
#include "forms/blocks/boxes.h"
#include "forms/nip1_03/nip1_03.h"

namespace tarvo::forms::nip1_03 {

using namespace declaration;

namespace {

// Goes in as the explanatory text of the date boxes 14, 57, 99 and 147, which leave the width at
// 0.
const QString date = QStringLiteral("(dzień - miesiąc - rok)");

/// "Nazwisko (9):" titled "9. Nazwisko", or with the subject phrase of its address before it.
Box box(const QString& field, int number, const QString& caption, const QString& subject, int width = 0,
    const QString& text = {})
{
    // The caption makes the label and the subject makes the help title, so a short label can have
    // a fuller title: box 8 is labelled "PESEL" and titled "8. Numer ewidencyjny PESEL".
    Box made = numbered(f(field), number, caption);
    made.help(QStringLiteral("%1. %2").arg(number).arg(subject), text);
    // A width of 0 means that no limit is set here. The date boxes and the annex counts rely on
    // this; text boxes pass the width they need.
    if (width > 0)
        made.maxLength(width);
    return made;
}

// Gives a group of buttons the same "number. subject" title that box() gives a single entry. The
// title is built here because optionBox() receives only the caption.
Box options(const QString& field, int number, const QString& caption, const QStringList& buttons,
    const QString& subject, const QString& text = {})
{
    Box group = optionBox(f(field), number, caption, buttons);
    group.help(QStringLiteral("%1. %2").arg(number).arg(subject), text);
    return group;
}

// The title is used as it comes, without a number put before it, so the caller must build it
// whole. The list is bound to the code field; the country's name is written beside it by a rule in
// version3().
Box countryList(const QString& field, int number, const QString& title, const QString& text = {})
{
    Box list = dictionaryBox(f(field), number, "Kraj", "kra");
    list.help(title, text);
    return list;
}

/// An address of twelve boxes from its country on, each titled by the address's phrase, its number and subject.
std::vector<Item> address(const QString& prefix, int first, const QString& phrase, const QString& text)
{
    // Builds one text box at a distance from the address's first number. With prefix "dane_" and
    // first 27, line("kod", 8, "Kod pocztowy", 6) binds dane_kod, is numbered 35 and is titled
    // "Adres miejsca zameldowania - 35. Kod pocztowy". The endings must match the record's field
    // names.
    const auto line = [&](const QString& field, int offset, const QString& caption, int width) {
        Box made = numbered(f(prefix + field), first + offset, caption);
        made.help(QStringLiteral("%1 - %2. %3").arg(phrase).arg(first + offset).arg(caption), text).maxLength(width);
        return made;
    };
    // House and flat number share one row. The row's label shows the first of the two numbers, 32
    // for an address starting at 27, while the help titles keep 32 and 33 apart.
    const Pair numbers{QStringLiteral("Nr domu / Nr lokalu (%1):").arg(first + 5), line("nrdomu", 5, "Nr domu", 6), "/",
        line("nrlokalu", 6, "Nr lokalu", 6)};
    // The country takes offset 0 and the fax offset 11, so an address uses exactly twelve numbers
    // and the next free one is first + 12. Callers count on that: 27 leads to 39, 40 to 52, 85 to
    // 97, 104 to 116. The country's name is a field of the record without a box here, because the
    // rules fill it from the code.
    return {countryList(prefix + "krajid", first, QStringLiteral("%1 - %2. Kraj").arg(phrase).arg(first), text),
        line("wojewodztwo", 1, "Województwo", 40), line("powiat", 2, "Powiat", 40), line("gmina", 3, "Gmina", 40),
        line("ulica", 4, "Ulica", 40), numbers, line("miejscowosc", 7, "Miejscowość", 40),
        line("kod", 8, "Kod pocztowy", 6), line("poczta", 9, "Poczta", 40), line("telefon", 10, "Telefon", 40),
        line("faks", 11, "Faks", 40)};
}

// Used for boxes 39 and 103, each placed ahead of the address it refers to. The title is passed on
// unchanged, so any number wanted in it has to be written by the caller.
Box correspondence(const QString& field, int number, const QString& title)
{
    return checkBox(f(field), number, "do korespondencji", title);
}

// Boxes 1 and 8 to 20. The numbers jump because 4 to 7, the purpose and the tax offices, are on
// the last tab, built by purposeAndStatement().
Tab identification()
{
    return tab("Dane identyfikacyjne",
        {section(" B.1 Dane identyfikacyjne",
            {box("dane_nip", 1, "NIP", "Numer Identyfikacji Podatkowej", 13),
                box("dane_pesel", 8, "PESEL", "Numer ewidencyjny PESEL", 11),
                box("dane_nazwisko", 9, "Nazwisko", "Nazwisko", 40),
                box("dane_imie", 10, "Pierwsze imię", "Pierwsze imię", 40),
                box("dane_imie2", 11, "Drugie imię", "Drugie imię", 40),
                box("dane_imieo", 12, "Imię ojca", "Imię ojca", 40),
                box("dane_imiem", 13, "Imię matki", "Imię matki", 40),
                box("dane_dataur", 14, "Data urodzenia", "Data urodzenia", 0, date),
                box("dane_miejsceur", 15, "Miejsce urodzenia", "Miejsce (miejscowość) urodzenia", 40),
                options("dane_plec", 16, "Płeć", {"kobieta", "mężczyzna"}, "Płeć"),
                box("dane_nazwiskorod", 17, "Nazwisko rodowe", "Nazwisko rodowe (według świadectwa urodzenia)", 40),
                box("dane_dokument", 18, "Rodzaj dokumentu", "Rodzaj dokumentu stwierdzającego tożsamość", 40),
                box("dane_dokumentnr", 19, "Nr dokumentu", "Seria i numer dokumentu stwierdzającego tożsamość", 40),
                box("dane_obywatelstwo", 20, "Obywatelstwo", "Obywatelstwo", 40,
                    "Należy podać wszystkie posiadane obywatelstwa.")})});
}

// Boxes 27 to 51: the registered address takes 27 to 38, the tick for correspondence is 39 and the
// residence takes 40 to 51.
Tab addresses()
{
    // The tick is put in first so that it stands above the address it concerns; the address boxes
    // are then added behind it.
    std::vector<Item> residence{correspondence("dane_zam_korespond", 39,
        "Adres miejsca zamieszkania - Należy zaznaczyć, jeżeli korespondencja ma być wysyłana na poniższy adres.")};
    // The vector returned by address() lives until the loop ends and is used nowhere else, so its
    // items can be moved out instead of copied.
    for (Item& item : address("dane_zam_", 40, "Adres miejsca zamieszkania",
             "Neleży wypełnić tylko wówczas, gdy adres miejsca zamieszkania jest inny, niż podany adres miejsca "
             "zameldowania."))
        residence.push_back(std::move(item));
    // The help text names boxes 39 and 103 in plain words. Renumbering either of them means
    // changing this sentence too, since nothing ties it to the numbers passed in code.
    return tab("Dane adresowe",
        {section(" B.3 Adres miejsca zameldowania",
             address("dane_", 27, "Adres miejsca zameldowania",
                 "Adres ten będzie równocześnie adresem do korespondencji, chyba, że składający zaznaczy kwadrat w "
                 "pozycji: 39 albo 103 (zaznaczyć można tylko jeden kwadrat, który dotyczy adresu aktualnego). Brak "
                 "danych o adresie zameldowania oznaczać będzie, że składający nie posiada adresu zameldowania.")),
            section(" B.4 Adres miejsca zamieszkania", std::move(residence))});
}

// Boxes 21 to 26 and 52 to 55, so this tab holds numbers from both before and after those of
// addresses().
Tab otherData()
{
    const QString abroad =
        QStringLiteral("Należy wypełnić tylko wówczas, gdy składający uzyskał numery służące "
                       "identyfikacji dla celów podatkowych lub ubezpieczeniowych w innych krajach.");
    // The range 52 to 55 is written into the text and has to follow the four boxes of section B.5
    // that show it.
    const QString optional = QStringLiteral("Podanie informacji w poz. od 52 do 55 nie jest obowiązkowe.");
    std::vector<Item> numbers;
    for (int other = 1; other <= 2; ++other) {
        // Each foreign number takes three box numbers: the first set starts at 21 and the second
        // at 21 + 3 = 24, ending at 26, just before the registered address at 27.
        const int first = 21 + 3 * (other - 1);
        const QString suffix = QString::number(other);
        // Numbers obtained abroad: every country but Poland.
        Box country = dictionaryBox(f("dane_nipkraj" + suffix + "id"), first, "Kraj", "krawyd");
        // The title is built by hand because the list comes straight from dictionaryBox();
        // countryList() would offer the "kra" dictionary instead of "krawyd".
        country.help(QStringLiteral("%1. Kraj").arg(first), abroad);
        numbers.emplace_back(country);
        // Either purpose, both or neither: two boxes of their own.
        numbers.emplace_back(checkBox(f("dane_nipcel" + suffix + "a"), first + 1, "cel podatkowy",
            QStringLiteral("%1. Czy cel podatkowy?").arg(first + 1), abroad));
        // Both ticks carry the same number, 22 or 25, but bind different fields, ending in "a" and
        // "b". The field name tells them apart, not the number.
        numbers.emplace_back(checkBox(f("dane_nipcel" + suffix + "b"), first + 1, "cel ubezpieczeniowy",
            QStringLiteral("%1. Czy cel ubezpieczeniowy?").arg(first + 1), abroad));
        numbers.emplace_back(box("dane_nipnr" + suffix, first + 2, "Numer", "Numer", 40, abroad));
    }
    // Box 55 is a checkBox() item, which doesn't get its number added to the title as box() items
    // do, so "55." is written out.
    return tab("Dane pozostałe",
        {section(" B.2 Numery identyfikacyjne uzyskane w innych krajach", std::move(numbers)),
            section(" B.5 Osobisty rachunek bankowy",
                {box("dane_bank", 52, "Nazwa banku", "Pełna nazwa banku (oddziału)", 120, optional),
                    box("dane_rachunek", 53, "Numer rachunku", "Pełny numer rachunku", 80, optional),
                    box("dane_posiadacz", 54, "Posiadacz rachunku", "Posiadacz rachunku", 120, optional),
                    checkBox(f("dane_rezygnacja"), 55, "Rezygnacja ze zwrotu", "55. Rezygnacja", optional)})});
}

// Boxes 56 to 60 and 63. One date field, 57, serves three meanings, and the choice in 56 says
// whether it is the start, the suspension or the resumption of the business.
Tab business()
{
    // Number 63 covers two fields. The buttons of dzial_status1 exclude each other, while
    // dzial_status2 is a tick of its own that can go with either of them.
    return tab("Działalność",
        {section(" C. Dane dotyczące prowadzonej działalności gospodarczej",
            {options("dzial_datarodzaj", 56, "Rodzaj daty",
                 {"data rozpoczęcia działalności", "data zawieszenia działalności", "data wznowienia działalności"},
                 "Rodzaj daty",
                 "Datę zawieszenia lub wznowienia działalności należy podać tylko wówczas, gdy aktualizacja danych "
                 "następuje po zaistnieniu takiego zdarzenia (dotyczy opodatkowania w formie karty podatkowej). W "
                 "pozostałych przypadkach należy podać datę rozpoczęcia działalności."),
                box("dzial_data", 57, "Data", "Data", 0, date),
                box("dzial_regon", 58, "REGON", "Numer identyfikacyjny REGON nadany składającemu (osobie fizycznej)",
                    14),
                box("dzial_rodzaj", 59, "Rodzaj działalności", "Rodzaj przeważającej działalności", 120,
                    "Należy podać rodzaj przeważającej działalności gospodarczej prowadzonej samodzielnie (w "
                    "przypadku rozpoczynających - rodzaj planowanej działalności) wg Polskiej Klasyfikacji "
                    "Działalności, która stanowi załącznik do rozporządzenia Rady Ministrów z dnia 7 października "
                    "1997 r. w sprawie Polskiej Klasyfikacji Działalności (PKD) (Dz. U. Nr 128, poz. 829, z późn. "
                    "zm.). Za przeważającą uważa się działalność, która ma największy udział w przychodach."),
                box("dzial_pkd", 60, "Kod PKD", "Kod PKD", 7),
                options("dzial_status1", 63, "Status szczególny",
                    {"prowadzi zakład pracy chronionej", "nie prowadzi zakładu pracy chronionej"},
                    "Status szczególny prowadzonej działalności"),
                checkBox(f("dzial_status2"), 63, "prowadzi zagraniczne przedsiębiorstwo drobnej wytwórczości",
                    "63. Status szczególny prowadzonej działalności")})});
}

// Boxes 64 to 80: one tick for the refund, then four accounts of four boxes each.
Tab accounts()
{
    // Stands outside the loop because the refund can be directed to account 1 only, so there is
    // one such field and not one for each account.
    std::vector<Item> items{checkBox(f("dzial_bank_zwrot"), 64, "Zwrot podatku na rachunek nr 1",
        "Kwadrat należy zaznaczyć w przypadku, gdy zwrot podatku ma być dokonywany na rachunek wskazany pod nr 1.")};
    for (int account = 1; account <= 4; ++account) {
        // The accounts start at 65, 69, 73 and 77, and the last box is 77 + 3 = 80. A fifth
        // account would run into 81, where books() begins, and would need fields of its own in the
        // record.
        const int first = 65 + 4 * (account - 1);
        const QString k = QString::number(account);
        // The captions are the same for all four accounts, so this heading is what tells the user
        // which account the boxes below belong to.
        items.emplace_back(Label{QStringLiteral(" %1)").arg(account), {}, {}});
        items.emplace_back(box("dzial_bank_bank" + k, first, "Nazwa banku", "Pełna nazwa banku (oddziału)", 120));
        items.emplace_back(box("dzial_bank_rachunek" + k, first + 1, "Numer rachunku", "Pełny numer rachunku", 80));
        items.emplace_back(box("dzial_bank_posiadacz" + k, first + 2, "Posiadacz rachunku", "Posiadacz rachunku", 120));
        // The number is put into the title here because checkBox() takes its title ready made; for
        // account 2 it reads "72. Likwidacja rachunku".
        items.emplace_back(checkBox(f("dzial_bank_likwidacja" + k), first + 3, "Likwidacja rachunku",
            QStringLiteral("%1. Likwidacja rachunku").arg(first + 3)));
    }
    return tab(
        "Rachunki bankowe", {section(" C.5 Rachunki bankowe związane z działalnością gpspodarczą", std::move(items))});
}

// Boxes 81 to 96. The bookkeeping data and the address where the books are kept share the prefix
// "dzial_biuro_", so a new field here must not use an ending that the address already has, such as
// "miejscowosc".
Tab books()
{
    // The storage address is passed an empty help text, so its boxes have a title alone.
    return tab("Rachunkowość",
        {section(" C.6 Rodzaj prowadzonej dokumentacji rachunkowej",
             {options("dzial_biuro_rodzaj", 81, "Rodzaj dokumentacji",
                  {"księgi rachunkowe", "księga P i R", "inne ewidencje", "brak"},
                  "Rodzaj prowadzonej dokumentacji rachunkowej"),
                 options("dzial_biuro_miejsce", 82, "Kto prowadzi", {"biuro rachunkowe", "samodzielnie"},
                     "Prowadzenie dokumentacji rachunkowej"),
                 box("dzial_biuro_nip", 83, "NIP biura", "Numer Identyfikacji Podatkowej", 13,
                     "Należy wypełnić tylko wówczas, gdy prowadzenie dokumentacji rachunkowej odbywa się w biurze "
                     "rachunkowym lub przez inny podmiot."),
                 box("dzial_biuro_nazwa", 84, "Nazwa biura", "Nazwa pełna* / Nazwisko i imię **", 120,
                     "* dotyczy podmiotu niebędącego osobą fizyczną")}),
            section(" C.6.3 Adres miejsca przechowywania dokumentacji",
                address("dzial_biuro_", 85, "Adres miejsca przechowywania dokumentacji rachunkowej", {}))});
}

// Boxes 97 to 115: the register in 97 to 102, the tick for correspondence in 103 and the seat in
// 104 to 115.
Tab registration()
{
    // Given to each box of the two register sections except the date in 99, whose help text is the
    // date format.
    const QString registers = QStringLiteral(
        "Jeżeli jest to zgłoszenie identyfikacyjne lub zakres zmiany danych spowodował zmianę właściwości naczelnika "
        "urzędu skarbowego i w dniu składania zgłoszenia: - ma zarejestrowaną działalność gospodarczą w jednym "
        "rejestrze lub ewidencji, powinien wpisać aktualne dane w części C.7 formularza, - ma zarejestrowaną "
        "działalność gospodarczą w więcej niż jednym rejestrze lub ewidencji, powinien wpisać dane z jednego z nich "
        "w części C.7, a dane z pozostałych podać w formularzu NIP-1/A.");
    // Used twice, in the title of the tick and as the phrase of the address, so that both name the
    // same address.
    const QString seat =
        QStringLiteral("Adres siedziby (zakładu głównego lub stałego miejsca wykonywania działalności)");
    // The number 103 is written into the title so that it reads like those of the address below,
    // which continue with "104. Kraj".
    std::vector<Item> seatItems{correspondence("dzial_sie_korespond", 103,
        seat + " - 103. Należy zaznaczyć, jeżeli korespondencja ma być wysyłana na poniższy adres.")};
    for (Item& item : address("dzial_sie_", 104, seat, {}))
        seatItems.push_back(std::move(item));
    return tab("Rejestracja",
        {section(" C.7.1 Organ prowadzący rejestr",
             {box("dzial_rej_organ", 97, "Nazwa organu", "Nazwa organu", 120, registers),
                 box("dzial_rej_rejestr", 98, "Nazwa rejestru", "Nazwa rejestru", 120, registers),
                 box("dzial_rej_data", 99, "Data rejestracji", "Data rejestracji", 0, date),
                 box("dzial_rej_numer", 100, "Numer w rejestrze", "Numer w rejestrze", 11, registers)}),
            section(" C.7.2 Nazwy z dokumentu rejestracji",
                {box("dzial_rej_nazwa", 101, "Nazwa pełna", "Nazwa pełna", 120, registers),
                    box("dzial_rej_nazwaskr", 102, "Nazwa skrócona", "Nazwa skrócona", 120, registers)}),
            section(" C.8 Adres siedziby", std::move(seatItems))});
}

// Boxes 116 to 141: two places of business, each with a reason for reporting it and an address.
Tab places()
{
    const QString phrase = QStringLiteral("Adres miejsca prowadzenia działalności");
    const QString text = QStringLiteral(
        "Należy podać adresy wszystkich miejsc, w których osoba fizyczna prowadzi działalność (również lokalizację "
        "hurtowni, magazynów i składów). Jeżeli liczba podawanych miejsc prowadzenia działalności jest większa niż 2, "
        "informacje o tych miejscach należy podać w niniejszym zgłoszeniu i formularzach NIP-C albo należy sporządzić "
        "listę adresów tych miejsc z zaznaczeniem powodu zgłoszenia i dołączyć ją do zgłoszenia.");
    std::vector<Item> items;
    for (int place = 1; place <= 2; ++place) {
        // Thirteen numbers for each place, one for the reason and twelve for the address. The
        // first place has 116 and then 117 to 128, the second 129 and then 130 to 141, which
        // leaves 142 for the annexes.
        const int first = 116 + 13 * (place - 1);
        // Gives "dzial_adrd1_" and "dzial_adrd2_", the prefixes that version3() also lists for the
        // country names. Another place would need its prefix added there as well, or its country
        // would have a code and no name.
        const QString prefix = QStringLiteral("dzial_adrd%1_").arg(place);
        // Calls optionBox() directly because options() would open the title with the number; here
        // the phrase comes first, as in the titles of the address that follows.
        Box reason = optionBox(
            f(prefix + "powod"), first, "Powód zgłoszenia", {"prowadzenie działalności", "zakończenie działalności"});
        reason.help(QStringLiteral("%1 - %2. Powód zgłoszenia adresu").arg(phrase).arg(first), text);
        items.emplace_back(reason);
        for (Item& item : address(prefix, first + 1, phrase, text))
            items.push_back(std::move(item));
    }
    return tab("Adresy działalności", {section(" C.9 Adresy miejsc prowadzenia działalności", std::move(items))});
}

// Boxes 4 to 7 and 142 to 147, the beginning and the end of the numbering on one tab. The date in
// 147 is also what version3() takes the filing period from.
Tab purposeAndStatement()
{
    // Both tax office lists draw on the same dictionary and store a code; the rules in version3()
    // write the office names to info_us and info_usold.
    Box office = dictionaryBox(f("info_uskid"), 5, "Urząd", "usk");
    office.help("5. Naczelnik urzędu skarbowego, do którego adresowane jest zgłoszenie");
    Box previous = dictionaryBox(f("info_usoldid"), 7, "Poprzedni urząd", "usk");
    previous.help("7. Poprzedni naczelnik urzedu skarbowego",
        "Należy wypełnić tylko w przypadku zgłoszenia aktualizacyjnego, jeśli nastąpiła zmiana właściwości "
        "naczelnika urzędu skarbowego.");
    // The previous office is closed while info_zakres is 1 and open for any other value. The
    // condition reads the field behind box 6, so it has to be looked at again if the answers of
    // that box change.
    previous.enabledWhen(f("info_zakres") != 1);
    // Counts of annexes get a mask and no width, so box() sets no length limit for them.
    const auto annexes = [](const QString& field, int number, const QString& caption, const QString& subject) {
        return box(field, number, caption, subject).mask(masks::attachments);
    };
    // The two office boxes are prepared above because they need calls that options() and box()
    // don't make; here they are only put in their places, 5 and 7, between the choices 4 and 6.
    return tab("Dodatkowe informacje",
        {section(" A. Cel i miejsce złożenia zgłoszenia",
             {options("info_cel", 4, "Typ zgłoszenia", {"identyfikacyjne", "aktualizujące"}, "Przeznaczenie formularza",
                  "Należy wybrać:"),
                 office,
                 options("info_zakres", 6, "Czy zmiana urzędu", {"nie", "tak"},
                     "Zakres zmiany danych spowodował zmianę właściwości naczelnika urzędu skarbowego.",
                     "Należy wypełnić tylko w przypadku zgłoszenia aktualizacyjnego."),
                 previous}),
            section(" D. Informacja o załącznikach",
                {annexes("info_nipa", 142, "NIP-1/A", "Liczba dołączonych formularzy NIP-1/A"),
                    annexes("info_nipb", 143, "NIP-B", "Liczba dołączonych formularzy NIP-B"),
                    annexes("info_nipc", 144, "NIP-C",
                        "Liczba dołączonych formularzy NIP-C lub listy, o której mowa w części C.9")}),
            section(" E. Oświadczenie składającego",
                {box("info_imie", 145, "Imię", "Imię", 40), box("info_nazwisko", 146, "Nazwisko", "Nazwisko", 40),
                    box("info_data", 147, "Data wypełnienia", "Data wypełnienia zgłoszenia", 0, date)})});
}

} // namespace

// The order here is by subject and not strictly by number: addresses() with 27 to 51 comes before
// otherData() with 21 to 26, and the tab with 4 to 7 is last. Tabs can be moved without
// renumbering, because each builder sets its own numbers.
Page page()
{
    return {"pgfForm",
        {identification(), addresses(), otherData(), business(), accounts(), books(), registration(), places(),
            purposeAndStatement()}};
}

} // namespace tarvo::forms::nip1_03
