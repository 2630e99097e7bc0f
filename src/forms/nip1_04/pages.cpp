// The eleven tabs of the NIP-1 application of versions 4 and 5: the purpose and office, the applicant, the addresses,
// the business, its accounts, books, register and places, the annexes and documents, and the representative.
#include "forms/blocks/boxes.h"
#include "forms/nip1_04/nip1_04.h"

namespace tarvo::forms::nip1_04 {

using namespace declaration;

namespace {

// The help text of the date boxes, telling the order of day, month and year.
const QString date = QStringLiteral("(dzień - miesiąc - rok)");

/// How the help of a box is titled. Version 4 puts the box's number before its name: "Nazwisko (9):" is titled
/// "9. Nazwisko", or with a subject before it "Kontakt - 50. Telefon"; version 5 has "Nazwisko" and "Kontakt -
/// Telefon".
class Titles {
public:
    // The edition is reduced to the one thing a title depends on. An edition added later would
    // count as unnumbered unless it is named here.
    explicit Titles(Edition edition)
        : numbered_(edition == Edition::Version4)
    {
    }

    // Lets a caller word a title by itself where the usual pattern does not fit, as `accounts`
    // does for the boxes on closing an account.
    bool numbered() const { return numbered_; }

    QString operator()(int number, const QString& name, const QString& subject = {}) const
    {
        // The name is put in last, so a percent sign within it cannot be taken for a marker.
        const QString titled = numbered_ ? QStringLiteral("%1. %2").arg(number).arg(name) : name;
        // The subject goes before the number, not between the number and the name, and without a
        // subject there is no dash either.
        return subject.isEmpty() ? titled : subject + " - " + titled;
    }

private:
    bool numbered_;
};

// `help` is the finished title, so callers give the box's number twice: here for the label and to
// `title` for the help. The two must be changed together.
Box text(const QString& field, int number, const QString& caption, const QString& help, const QString& about = {})
{
    Box box = numbered(f(field), number, caption);
    box.help(help, about);
    return box;
}

// Like `text`, but with a row of buttons for the field; the help belongs to the box as a whole and
// not to a single button.
Box options(const QString& field, int number, const QString& caption, const QStringList& buttons, const QString& help,
    const QString& about = {})
{
    Box box = optionBox(f(field), number, caption, buttons);
    box.help(help, about);
    return box;
}

/// A country list whose choice names the country beside its code.
Box country(const QString& field, int number, const QString& caption, const QString& help, const QString& about = {},
    const QString& dictionary = "kra")
{
    // `field` is the one that keeps the code. The name beside it has no box of its own and is set
    // by the rules of `names`, which pair the two by their field names, such as dane_kraj with
    // dane_krajid.
    Box box = dictionaryBox(f(field), number, caption, dictionary);
    box.help(help, about);
    return box;
}

Box tick(const QString& field, int number, const QString& caption, const QString& help, const QString& about = {})
{
    Box box = checkBox(f(field), number, caption, help, about);
    return box;
}

/// The ten boxes of an address from its country on, each titled by its subject (or by its number alone), all with one
/// help text.
std::vector<Item> address(
    const Titles& title, const QString& prefix, int first, const QString& subject, const QString& about)
{
    // The offset gives both the box's number and the number in its title, so the two cannot drift
    // apart within an address.
    const auto line = [&](const QString& field, int offset, const QString& caption) {
        return text(prefix + field, first + offset, caption, title(first + offset, caption, subject), about);
    };
    // The offsets run from 0 to 9, so the caller's next box is first + 10: the residence starts at
    // 27, has house and flat at 32 and 33, ends at 36, and the next section goes on with 37. The
    // shared row of house and flat shows the house's number only.
    return {country(prefix + "krajid", first, "Kraj", title(first, "Kraj", subject), about),
        line("wojewodztwo", 1, "Województwo"), line("powiat", 2, "Powiat"), line("gmina", 3, "Gmina"),
        line("ulica", 4, "Ulica"),
        Pair{QStringLiteral("Nr domu / Nr lokalu (%1):").arg(first + 5), line("nrdomu", 5, "Nr domu"), "/",
            line("nrlokalu", 6, "Nr lokalu")},
        line("miejscowosc", 7, "Miejscowość"), line("kod", 8, "Kod pocztowy"), line("poczta", 9, "Poczta")};
}

// Puts one list after another, which a braced list cannot do with the items of a function's
// result. `first` is taken by value and given back, so neither of the caller's lists changes.
std::vector<Item> joined(std::vector<Item> first, const std::vector<Item>& then)
{
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

Tab purpose(const Titles& title)
{
    // Version 4 numbers the help of the offices' labels only, not of their lists.
    Box office = dictionaryBox(f("info_uskid"), 5, "Urząd", "usknacz");
    // One wording serves the list and its label. Only the label's help passes through `title`, so
    // in version 5 both read the same.
    const QString officeTitle = QStringLiteral("Naczelnik urzędu skarbowego, do którego adresowane jest zgłoszenie");
    office.help(officeTitle).labelHelp(title(5, officeTitle));
    const QString previousText =
        QStringLiteral("Wypełnić tylko w przypadku nastąpienia zmiany właściwości naczelnika urzędu skarbowego.");
    const QString previousTitle = QStringLiteral("Poprzednio właściwy naczelnik urzedu skarbowego");
    Box previous = dictionaryBox(f("info_usoldid"), 7, "Poprzedni urząd", "usknacz");
    // The previous office can be chosen unless info_zakres is 1. The condition looks at the field
    // and not at the buttons, so a change in the order or number of the buttons of box 6 has to be
    // checked against it.
    previous.help(previousTitle, previousText)
        .labelHelp(title(7, previousTitle), previousText)
        .enabledWhen(f("info_zakres") != 1);
    // The boxes stand in the order of their numbers, 4 to 7, so the question whether the office
    // changed comes right before the list that depends on it.
    return tab("A",
        {Label{" Zgłoszenie NIP-1", {}, {}},
            section(" A. Cel i miejsce złożenia zgłoszenia",
                {options("info_cel", 4, "Typ zgłoszenia", {"identyfikacyjne", "aktualizujące"},
                     title(4, "Przeznaczenie formularza"), "Należy wybrać:"),
                    office,
                    options("info_zakres", 6, "Czy zmiana urzędu", {"nie", "tak"},
                        title(6, "Czy nastąpiła zmiana właściwości naczelnika urzędu skarbowego?"),
                        "Wypełniać tylko w przypadku zgłoszenia aktualizacyjnego."),
                    previous})});
}

/// Box 18, the identity document's number, and box 20: typed in version 4; in version 5 the document's kind from a
/// list, and Polish citizenship apart from the countries of up to three others.
std::vector<Item> documentAndCitizenship(const Titles& title, Edition edition)
{
    // Both editions show this text for the kind of document and for its number.
    const QString document = QStringLiteral(
        "W przypadku obywateli polskich należy podać dane z dowodu osobistego, a jedynie w przypadku nieposiadania "
        "dowodu osobistego, z innego dokumentu stwierdzającego tożsamość.");
    const QString kindTitle = title(18, "Rodzaj dokumentu stwierdzającego tożsamość");
    const QString allCitizenships =
        QStringLiteral("Należy podać wszystkie obywatelstwa posiadane w dniu składania zgłoszenia.");
    // Box 19 is the same in both editions and so is built before they part.
    Box number = text("dane_dokumentnr", 19, "Nr dokumentu",
        title(19, "Seria i numer dokumentu stwierdzającego tożsamość"), document);
    // Version 4 ends here with three boxes, the kind of document and the citizenship being free
    // text. In version 5 dane_dokument has no box: a rule in `names` fills it from the chosen
    // dane_dokumentid.
    if (edition == Edition::Version4)
        return {text("dane_dokument", 18, "Rodzaj dokumentu", kindTitle, document), number,
            text("dane_obywatelstwo", 20, "Obywatelstwo", title(20, "Obywatelstwo"), allCitizenships)};
    // The list is made directly, without a helper that adds the number to the label, so the
    // "(18):" is written out by hand.
    Box kind(Box::Kind::List, f("dane_dokumentid"));
    kind.labelled("Rodzaj dokumentu (18):").help(kindTitle, document);
    // The title is given without `title`, because only version 5 gets this far and its titles have
    // no number.
    std::vector<Item> items{kind, number,
        options("dane_obywatpl", 20, "Obywatelstwo", {"tak", "nie"}, "Czy podmiot posiada obywatelstwo polskie?")};
    // The three countries belong to box 20 as well, so all carry its number and differ by the
    // count in their caption. The fields dane_obywatkrajid1 to dane_obywatkrajid3 are those from
    // which `names` derives the countries' names.
    for (int other = 1; other <= otherCitizenships; ++other)
        items.emplace_back(
            country(QStringLiteral("dane_obywatkrajid%1").arg(other), 20, QStringLiteral("Inne obywat. %1").arg(other),
                "Obywatelstwo kraju innego, niż Polska", allCitizenships, "krawyd"));
    return items;
}

// Eleven boxes are common to both editions. `documentAndCitizenship` adds three in version 4 and
// six in version 5, which is why the list has to be joined and cannot be written in one piece.
Tab identification(const Titles& title, Edition edition)
{
    // One row of twelve ticks under the numbers of the boxes they mark; 16 has none.
    const QString changesTitle = title(21, "Numery zmienionych pozycji");
    const QString changesText =
        QStringLiteral("Należy zaznaczyć kwadraty z numerami pozycji, w których nastąpiła zmiana danych.");
    // The headings are box numbers, while the ticks behind them are counted from 1 without a gap.
    // Up to the eighth a tick marks box mark + 7 (info_zmiana1 is 8, info_zmiana8 is 15); from the
    // ninth on it marks mark + 8 (info_zmiana9 is 17, info_zmiana12 is 20).
    Grid changes{{"8", "9", "10", "11", "12", "13", "14", "15", "17", "18", "19", "20"},
        {Grid::Row{"Zmienione pozycje (21):", {}, {changesTitle, changesText}}}};
    // A cell belongs to a heading by its position alone, so the loop must add as many cells as
    // there are headings, in the same order. The grid was made with its single row, which `front`
    // relies on.
    for (int mark = 1; mark <= 12; ++mark)
        changes.rows.front().cells.emplace_back(Box(Box::Kind::Check, f(QStringLiteral("info_zmiana%1").arg(mark)))
                                                    .silent()
                                                    .help(changesTitle, changesText));
    return tab("B.1, 2",
        {section(" B.1. Dane identyfikacyjne składającego",
             joined({text("dane_nip", 1, "NIP", title(1, "Numer Identyfikacji Podatkowej (NIP)")),
                        text("dane_pesel", 8, "PESEL", title(8, "Numer ewidencyjny PESEL")),
                        text("dane_nazwisko", 9, "Nazwisko", title(9, "Nazwisko")),
                        text("dane_imie", 10, "Pierwsze imię", title(10, "Pierwsze imię")),
                        text("dane_imie2", 11, "Drugie imię", title(11, "Drugie imię")),
                        text("dane_imieo", 12, "Imię ojca", title(12, "Imię ojca")),
                        text("dane_imiem", 13, "Imię matki", title(13, "Imię matki")),
                        text("dane_dataur", 14, "Data urodzenia", title(14, "Data urodzenia"), date),
                        text("dane_miejsceur", 15, "Miejsce urodzenia", title(15, "Miejsce (miejscowość) urodzenia")),
                        options("dane_plec", 16, "Płeć", {"kobieta", "mężczyzna"}, title(16, "Płeć")),
                        text("dane_nazwiskorod", 17, "Nazwisko rodowe",
                            title(17, "Nazwisko rodowe (według świadectwa urodzenia)"))},
                 documentAndCitizenship(title, edition))),
            section(" B.2. Informacja o zmianach", {std::move(changes)})});
}

// The prefixes are easily confused: "dane_zam_" is the address of residence, in boxes 27 to 36,
// and the bare "dane_" is the registered address, in boxes 40 to 49.
Tab addresses(const Titles& title)
{
    const QString residence = QStringLiteral("Adres miejsca zamieszkania");
    const QString registered = QStringLiteral("Adres miejsca zameldowania");
    // The condition is told to the user in the help; the boxes of this tab carry no `enabledWhen`
    // that would enforce it.
    const QString onlyWhenOther =
        QStringLiteral("Pozycje od 38 do 49 należy wypełniać tylko wówczas, gdy adres miejsca zameldowania jest inny "
                       "niż podany adres miejsca zamieszkania.");
    // Each section puts its own boxes before the ten of the address: 26 before the residence, and
    // 37 to 39 before the registered address. A box added in front would shift the first number
    // handed to `address`.
    return tab("B.4, 5",
        {section(" B.4. Adres miejsca zamieszkania",
             joined({text("dane_zam_datazamie", 26, "Data zamieszk.", title(26, "Data zamieszkania", residence), date)},
                 address(title, "dane_zam_", 27, residence,
                     "Adres ten będzie równocześnie adresem do korespondencji, chyba, że składający zaznaczy kwadrat "
                     "w poz. 38 lub w poz. 98."))),
            section(" B.5. Adres miejsca zameldowania",
                joined(
                    {tick("dane_niema", 37, "Brak zameldowania",
                         title(37, "Należy zaznaczyć, jeżeli składający nie posiada adresu miejsca zameldowania.",
                             registered)),
                        tick("dane_korespond", 38, "Do korespondencji",
                            title(38,
                                "Należy zaznaczyć, jeżeli korespondencja ma być wysyłana na niżej podany adres "
                                "miejsca zameldowania.",
                                registered),
                            "Należy wypełniać tylko wówczas, gdy adres miejsca zameldowania jest inny niż podany "
                            "adres miejsca zamieszkania."),
                        text("dane_datazamel", 39, "Data zameld.", title(39, "Data zameldowania", registered), date)},
                    address(title, "dane_", 40, registered, onlyWhenOther)))});
}

// Gathers three sections whose numbers do not follow one another: 22 to 25, then 50 to 52 and 53
// to 57. The numbers between them are on the tab of the addresses.
Tab otherData(const Titles& title)
{
    const QString abroad = QStringLiteral("Należy wypełnić tylko wówczas, gdy składający uzyskał numery służące "
                                          "identyfikacji dla celów podatkowych w innych krajach.");
    const QString contact = QStringLiteral("Kontakt");
    const QString personal = QStringLiteral("Osobisty rachunek bankowy");
    // The help of boxes 54 to 56. The bank's country and the tick for giving up the refund have
    // texts of their own.
    const QString account = QStringLiteral(
        "Podanie informacji o rachunku bankowym (poz. od 53 do 57) nie jest obowiązkowe, jeżeli składający nie wybiera "
        "tej formy zwrotu nadpłaty podatku dochodowego. Na wskazany rachunek będą dokonywane ewentualne zwroty "
        "nadpłaty podatku dochodowego. Można podać jedynie taki rachunek, którego właścicielem lub współwłaścicielem "
        "jest składający. Wpisane niżej dane dotyczące rachunku aktualizują poprzednio podane dane o osobistym "
        "rachunku bankowym.");
    // The two foreign numbers form pairs of country and number, 22 with 23 and 24 with 25. All
    // four boxes share one help text, and their titles have no subject, so in version 5 both pairs
    // are titled alike.
    return tab("B.3, 6, 7",
        {section(" B.3. Numery identyfikacyjne uzyskane w innych krajach",
             {country("dane_nipkraj1id", 22, "Kraj", title(22, "Kraj"), abroad, "krawyd"),
                 text("dane_nipnr1", 23, "Numer", title(23, "Numer"), abroad),
                 country("dane_nipkraj2id", 24, "Kraj", title(24, "Kraj"), abroad, "krawyd"),
                 text("dane_nipnr2", 25, "Numer", title(25, "Numer"), abroad)}),
            section(" B.6. Kontakt",
                {text("dane_telefon", 50, "Telefon", title(50, "Telefon", contact)),
                    text("dane_faks", 51, "Faks", title(51, "Faks", contact)),
                    text("dane_email", 52, "E-mail", title(52, "E-mail", contact))}),
            section(" B.7. Osobisty rachunek bankowy",
                {country("dane_bankkrajid", 53, "Kraj banku", title(53, "Kraj siedziby banku (oddziału)", personal),
                     "Kraj siedziby banku (oddziału) należy podać, gdy rachunek jest prowadzony za granicą "
                     "Rzeczypospolitej Polskiej."),
                    text("dane_bank", 54, "Nazwa banku", title(54, "Pełna nazwa banku (oddziału)", personal), account),
                    text(
                        "dane_posiadacz", 55, "Posiadacz rachunku", title(55, "Posiadacz rachunku", personal), account),
                    text("dane_rachunek", 56, "Numer rachunku", title(56, "Pełny numer rachunku", personal), account),
                    tick("dane_rezygnacja", 57, "Rezygnacja ze zwrotu", title(57, "Rezygnacja", personal),
                        "Zaznaczenie kwadratu oznacza rezygnację przez składającego z otrzymywania ewentualnego "
                        "zwrotu nadpłaty podatku dochodowego na rachunek osobisty (również z powodu likwidacji "
                        "rachunku).")})});
}

// Box 62 covers two fields: the buttons set dzial_status1 and the tick below them sets
// dzial_status2, so one can change without the other. Both show the same title.
Tab business(const Titles& title)
{
    return tab("C.1",
        {section(" C.1. Dane dotyczące prowadzonej działalności gospodarczej",
            {text("dzial_data", 58, "Data rozpoczęcia", title(58, "Data rozpoczęcia działalności"), date),
                text("dzial_regon", 59, "REGON",
                    title(59, "Numer identyfikacyjny REGON nadany składającemu (osobie fizycznej)")),
                text("dzial_rodzaj", 60, "Rodzaj działalności", title(60, "Rodzaj przeważającej działalności"),
                    "Należy podać rodzaj przeważającej działalności gospodarczej, w przypadku rozpoczynających - "
                    "rodzaj planowanej działalności, wg Polskiej Klasyfikacji Działalności, która stanowi załącznik "
                    "do rozporządzenia Rady Ministrów z dnia 20 stycznia 2004 r. w sprawie Polskiej Klasyfikacji "
                    "Działalności (PKD) (Dz. U. Nr 33, poz. 289, z późn. zm.))."),
                text("dzial_pkd", 61, "Kod PKD", title(61, "Kod PKD")),
                options("dzial_status1", 62, "Status szczególny",
                    {"prowadzi zakład pracy chronionej", "nie prowadzi zakładu pracy chronionej"},
                    title(62, "Status szczególny działalności")),
                checkBox(f("dzial_status2"), 62, "prowadzi zagraniczne przedsiębiorstwo drobnej wytwórczości",
                    title(62, "Status szczególny działalności"))})});
}

Tab accounts(const Titles& title)
{
    // The subjects tell the accounts apart in the help, where the names of the boxes are otherwise
    // the same.
    const QString refund = QStringLiteral("Rachunek dla zwrotu podatku");
    const QString related = QStringLiteral("Rachunek związany z działalnością");
    std::vector<Item> businessAccounts;
    // Account 1 of the record is the one for refunds and has its own section below, so the
    // accounts of the business start at 2.
    for (int account = 2; account <= 3; ++account) {
        // Five boxes an account: account 2 takes 68 to 72 and account 3 takes 73 to 77, right
        // after the refund account's 63 to 67.
        const int first = 68 + 5 * (account - 2);
        const QString n = QString::number(account);
        // The user sees the accounts counted from 1, so account 2 of the record is headed "1)".
        businessAccounts.emplace_back(Label{QStringLiteral(" %1)").arg(account - 1), {}, {}});
        // The account's number stands inside the name of the country's code, as in
        // dzial_bank_bank2krajid, but at the end of the other names. The rules of `names` build
        // the same pattern.
        businessAccounts.emplace_back(country("dzial_bank_bank" + n + "krajid", first, "Kraj banku",
            title(first, "Kraj siedziby banku (oddziału)", related)));
        businessAccounts.emplace_back(text("dzial_bank_bank" + n, first + 1, "Nazwa banku",
            title(first + 1, "Pełna nazwa banku (oddziału)", related)));
        businessAccounts.emplace_back(text("dzial_bank_posiadacz" + n, first + 2, "Posiadacz rachunku",
            title(first + 2, "Posiadacz rachunku", related)));
        businessAccounts.emplace_back(text(
            "dzial_bank_rachunek" + n, first + 3, "Numer rachunku", title(first + 3, "Pełny numer rachunku", related)));
        // Version 4 titles the closing boxes without a blank after their number.
        businessAccounts.emplace_back(checkBox(f("dzial_bank_likwidacja" + n), first + 4, "Likwidacja rachunku",
            title.numbered() ? QStringLiteral("%1 - %2.Likwidacja rachunku").arg(related).arg(first + 4)
                             : title(first + 4, "Likwidacja rachunku", related)));
    }
    // The refund account has no tick for closing it; in that place, as box 67, it has the number
    // of the account it replaces.
    return tab("C.2",
        {section(" C.2.1. Rachunek dla zwrotu podatku",
             {country("dzial_bank_bank1krajid", 63, "Kraj banku", title(63, "Kraj siedziby banku (oddziału)", refund),
                  "Kraj siedziby banku (oddziału) należy podać gdy rachunek jest prowadzony za granicą "
                  "Rzeczypospolitej Polskiej."),
                 text("dzial_bank_bank1", 64, "Nazwa banku", title(64, "Pełna nazwa banku (oddziału)", refund)),
                 text("dzial_bank_posiadacz1", 65, "Posiadacz rachunku", title(65, "Posiadacz rachunku", refund)),
                 text("dzial_bank_rachunek1", 66, "Numer rachunku", title(66, "Pełny numer rachunku", refund)),
                 text("dzial_bank_rachunek1old", 67, "Poprzedni rachunek",
                     title(67, "Numer rachunku bankowego poprzednio wskazanego do zwrotu", refund),
                     "W przypadku gdy następuje zmiana rachunku bankowego, na który będzie dokonywany zwrot "
                     "podatku, nalezy podać numer rachunku bankowego poprzednio wskazanego do zwrotów.")}),
            section(" C.2.2. Rachunki związane z działalnością", std::move(businessAccounts))});
}

// Four boxes on how the books are kept, 78 to 81, come before the address of their storage, 82 to
// 91. That address is given an empty help text, so its boxes show titles only.
Tab books(const Titles& title)
{
    return tab("C.3",
        {section(" C.3. Rodzaj prowadzonej dokumentacji rachunkowej",
             {options("dzial_biuro_rodzaj", 78, "Rodzaj dokumentacji",
                  {"księgi rachunkowe", "księga P i R", "inne ewidencje", "brak"},
                  title(78, "Rodzaj prowadzonej dokumentacji rachunkowej")),
                 options("dzial_biuro_miejsce", 79, "Kto prowadzi", {"biuro rachunkowe", "samodzielnie"},
                     title(79, "Prowadzenie dokumentacji rachunkowej")),
                 text("dzial_biuro_nip", 80, "NIP biura", title(80, "NIP"),
                     "Należy wypełnić tylko wówczas, gdy prowadzenie dokumentacji rachunkowej odbywa się w biurze "
                     "rachunkowym lub przez inny podmiot."),
                 text("dzial_biuro_nazwa", 81, "Nazwa biura", title(81, "Nazwa pełna* / Nazwisko i imię **"),
                     "* dotyczy podmiotu niebędącego osobą fizyczną")}),
            section(" C.3.3. Adres miejsca przechowywania dokumentacji",
                address(title, "dzial_biuro_", 82, "Adres miejsca przechowywania dokumentacji rachunkowej", {}))});
}

Tab registration(const Titles& title)
{
    // Shown on five of the six boxes of the register; the date, box 94, explains its format
    // instead.
    const QString registerText = QStringLiteral(
        "Dane wynikające z odpowiedniego rejestru należy podać jedynie w przypadku gdy składający nie podlega wpisowi "
        "do ewidencji działalności gospodarczej.");
    // The seat's address is stored under "dzial_sie_". Its help text goes to the tick 98 and to
    // the ten boxes of the address, while box 99 shows the date format.
    const QString seat = QStringLiteral("Adres głównego miejsca wykonywania działalności");
    const QString seatText = QStringLiteral("Jeżeli nie jest możliwe wskazanie adresu głównego miejsca wykonywania "
                                            "działalności, należy podać adres zamieszkania.");
    // The boxes run on from 92 to 97 in the first section and from 98 to 109 in the second, where
    // the address starts at 100.
    return tab("C.4, 5.1",
        {section(" C.4. Dane z wpisu do ewidencji lub rejestru",
             {text("dzial_rej_organ", 92, "Nazwa organu", title(92, "Nazwa organu prowadzącego ewidencję lub rejestr"),
                  registerText),
                 text("dzial_rej_rejestr", 93, "Nazwa rejestru", title(93, "Nazwa ewidencji lub rejestru"),
                     registerText),
                 text("dzial_rej_data", 94, "Data rejestracji", title(94, "Data rejestracji lub data zmiany"), date),
                 text("dzial_rej_numer", 95, "Numer w rejestrze", title(95, "Numer w ewidencji lub w rejestrze"),
                     registerText),
                 text("dzial_rej_nazwa", 96, "Nazwa pełna", title(96, "Nazwa pełna (firma przedsiębiorcy)"),
                     registerText),
                 text("dzial_rej_nazwaskr", 97, "Nazwa skrócona", title(97, "Nazwa skrócona"), registerText)}),
            section(" C.5.1. Adres głównego miejsca wykonywania działalności",
                joined(
                    {tick("dzial_sie_korespond", 98, "Do korespondencji",
                         title(98, "Należy zaznaczyć, jeżeli korespondencja ma być wysyłana na poniższy adres.", seat),
                         seatText),
                        text("dzial_sie_dataod", 99, "Adres ważny od", title(99, "Adres ważny od", seat), date)},
                    address(title, "dzial_sie_", 100, seat, seatText)))});
}

// The application itself has room for one further place, kept under "dzial_adrd1_"; more of them
// go on NIP-C sheets, as the help tells the user.
Tab furtherPlace(const Titles& title)
{
    const QString place = QStringLiteral("Adres innego miejsca wykonywania działalności");
    const QString placeText = QStringLiteral(
        "W zgłoszeniu identyfikacyjnym należy podać pozostałe adresy wszystkich miejsc, w których osoba fizyczna "
        "wykonuje działalność (również lokalizację hurtowni, magazynów i składów), a w zgłoszeniu aktualizacyjnym - "
        "stosownie do okoliczności i zmian. W przypadku braku miejsca na wpisanie dalszych adresów należy wypełnić "
        "formularz NIP-C lub sporządzić listę adresów tych miejsc z zaznaczeniem powodu zgłoszenia i dołączyć ją do "
        "zgłoszenia.");
    // The inner `joined` puts the description, box 121, after the address, and the outer one puts
    // the reason, box 110, before it. The address between them takes 111 to 120.
    return tab("C.5.2",
        {section(" C.5.2. Adresy pozostałych miejsc prowadzenia działalności",
            joined({options("dzial_adrd1_powod", 110, "Powód zgłoszenia",
                       {"prowadzenie działalności", "zakończenie działalności"},
                       title(110, "Powód zgłoszenia adresu", place), placeText)},
                joined(address(title, "dzial_adrd1_", 111, place, placeText),
                    {text("dzial_adrd1_opis", 121, "Adres nietypowy",
                        title(121, "Określenie opisowe adresu nietypowego", place),
                        "W przypadku adresu nietypowego (np. sklep w przejściu podziemnym, działalność na terenie "
                        "całego kraju) dane adresowe należy podać z możliwą dokładnością.")})))});
}

Tab annexes(const Titles& title)
{
    // The order is tied to the record: the first name belongs to info_dok1 and the seventh to
    // info_dok7. Moving a name would give a new meaning to the ticks in forms already kept.
    const QStringList documents{"pełnomocnictwo", "postanowienie sądu o ustanowieniu kuratora",
        "wpis do ewidencji lub rejestru", "zaświadczenie o numerze REGON",
        "dokument potwierdzający uprawnienia do lokalu", "umowa z bankiem", "inne"};
    std::vector<Item> enclosed{Label{"Dokumenty (124):", {}, {}}};
    // The bound must equal the length of `documents`, as a higher one would read past the list's
    // end. The list counts from 0 and the fields from 1, hence the minus one. All seven ticks
    // belong to box 124.
    for (int document = 1; document <= 7; ++document)
        enclosed.emplace_back(checkBox(f(QStringLiteral("info_dok%1").arg(document)), 124, documents[document - 1],
            title(124, "Dołączone dokumenty"), "W zależności od okoliczności, do zgłoszenia należy dołączyć:"));
    // The window counts the sheets; no one types the counts.
    const auto count = [](const QString& field, int number, const QString& caption, const QString& help) {
        // The fields are the ones that `attachAnnexes` names in `countInto`, info_nipb and
        // info_nipc, so a typed number could contradict the sheets attached.
        return text(field, number, caption, help).mask(masks::attachments).readOnly();
    };
    return tab("D.1, 2",
        {section(" D.1. Dołączone formularze",
             {count("info_nipb", 122, "NIP-B", title(122, "Liczba dołączonych formularzy NIP-B.")),
                 count(
                     "info_nipc", 123, "NIP-C", title(123, "Liczba dołączonych formularzy NIP-C lub listy adresów."))}),
            section(" D.2. Dołączone dokumenty", std::move(enclosed))});
}

// The text on the representative goes with boxes 125 to 128 and not with the date, which is filled
// in for any application. That date matters beyond this tab: `version4` files the form under its
// month, and `attachAnnexes` copies it to the sheets.
Tab representative(const Titles& title)
{
    const QString representing = QStringLiteral(
        "Poz.125, 126, 127 i 128 wypełnia wyłącznie osoba reprezentująca składającego, tj. osoba posiadająca "
        "pełnomocnictwo albo postanowienie sądu.");
    return tab("E",
        {section(" E. Dane składającego",
            {text("info_imie", 125, "Imię", title(125, "Imię"), representing),
                text("info_nazwisko", 126, "Nazwisko", title(126, "Nazwisko"), representing),
                text("info_nip", 127, "NIP", title(127, "NIP"), representing),
                text("info_adres", 128, "Adres", title(128, "Adres do korespondencji"), representing),
                text("info_data", 129, "Data wypełnienia", title(129, "Data wypełnienia zgłoszenia"), date)})});
}

} // namespace

// Both versions get the same eleven tabs in the same order, which is the order of this list.
Page page(Edition edition)
{
    // One `Titles` serves all the tabs, and most of the difference between the editions passes
    // through it. Only `identification` also needs the edition itself, because there the boxes
    // differ and not just their titles.
    const Titles title(edition);
    return {"pgfForm",
        {purpose(title), identification(title, edition), addresses(title), otherData(title), business(title),
            accounts(title), books(title), registration(title), furtherPlace(title), annexes(title),
            representative(title)}};
}

} // namespace tarvo::forms::nip1_04
