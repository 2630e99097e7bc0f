// The page of IFT-3 and IFT-3R: place and purpose, the paying agent, the recipient and its address, the account with
// the income, and the dates with the person who fills the information in.
#include "forms/attachments/pages/pages.h"
#include "forms/blocks/addressboxes.h"
#include "forms/blocks/boxes.h"
#include "forms/blocks/ordzu.h"
#include "forms/blocks/payer.h"
#include "forms/ift3/parts.h"

#include <map>

namespace tarvo::forms::ift3 {

using namespace declaration;

namespace {

// Shared help texts. This one gives the order in which a date is typed, and the next two say which
// kind of person a box is meant for.
const QString date = QStringLiteral("(dzień-miesiąc-rok)");
const QString legal = QStringLiteral("podmiot niebędący osobą fizyczną");
// Worded differently from the button "osoba fizyczna" in kindOf(); it is help text and is not
// compared with the choice.
const QString natural = QStringLiteral("podmiot będący osobą fizyczną");

/// A text box of the main record, as wide as its field; it reports its changes only where something follows.
Box text(const QString& field, int number, const QString& caption, int width, const QString& title, const QString& help,
    bool reports = true)
{
    // The width is given by the caller and not taken from the record, so it has to match the field
    // there: 240 for `odb_nazwa` in both places, 70 for `odb_nazwaskr`.
    Box box = described(numbered(f(field), number, caption).maxLength(width), title, help);
    return reports ? box : box.silent();
}

// The choice between a legal and a natural person, used for the payer and for the recipient. The
// box is not silenced, because the boxes around it appear and disappear with its value.
Box kindOf(const QString& field, const QString& label, const QString& title, const QString& help)
{
    // The buttons stand in the order of the codes 1 and 2, and the tabs test for 1 to find a legal
    // person; swapping the captions would turn the meaning round.
    Box box(Box::Kind::Options, f(field));
    box.labelled(label).buttons({"podmiot niebędący osobą fizyczną", "osoba fizyczna"}).help(title, help);
    return box;
}

// Tab A: the period, the count of sheets, the office and the purpose. The edition is needed for
// the heading alone.
Tab placeAndPurpose(const Edition& edition)
{
    // Computed, not typed: attachKinds() has the IFT/A sheets counted into this field.
    Box count = described(numbered(f("info_zalcount"), 6, "Liczba zał. IFT/A").mask(masks::sheet).computed(),
        "Łączna liczba składanych załączników IFT/A", "[Total number of annexes IFT/A]");
    // Leaving the purpose box runs purposeAsksForOrdZu(), the page's side of the link between a
    // correction and ORD-ZU; the record's side is purposeFollowsOrdZu() in rules().
    return tab("A",
        {Label{" Informacja " + edition.type, {}, {}},
            section(" A. Miejsce i cel składania informacji",
                {described(dateBox(f("info_okresOd"), 4, "Za okres od"), "Za okres od", date),
                    described(dateBox(f("info_okresDo"), 5, "do"), "Za okres do", date), count,
                    described(dictionaryBox(f("info_uskid"), 7, "Urząd", "usk"),
                        "Urząd, do którego adresowana jest informacja", "[The office where information is submitted]"),
                    described(
                        optionBox(f("info_cel"), 8, "Cel formularza", {"złożenie informacji", "korekta informacji"})
                            .onLeave(purposeAsksForOrdZu("c_form.info_cel", OrdZuQuestion::WithoutFullStop)),
                        "Cel złożenia formularza",
                        "Zgodnie z art. 81 Ordynacji podatkowej podmiot może skorygować złożoną informację, składając "
                        "informację korygującą wraz z pisemnym uzasadnieniem przyczyn korekty.")})});
}

// Tab B. The boxes of both kinds of payer are created together and share number 10, and their
// conditions decide which are seen.
Tab payingAgent()
{
    // One group uses this test and the other its negation, so the two are not shown together.
    const Expr isLegal = f("dane_rodzaj") == 1;
    // Completes a title with the payer, so "REGON" becomes "REGON podmiotu wypłacającego".
    const auto agent = [](const QString& subject) { return subject + " podmiotu wypłacającego"; };
    const std::vector<Item> identification{text("dane_nip", 1, "NIP", 13, agent("Numer Identyfikacji Podatkowej"),
                                               "[Tax Identyfication Number of paying agent]"),
        kindOf("dane_rodzaj", "Rodzaj podmiotu (9):", agent("Rodzaj"), "[Type of paying agent]"),
        text("dane_nazwa", 10, "Nazwa pełna", 240, agent("Nazwa pełna"), legal).visibleWhen(isLegal),
        text("dane_regon", 10, "REGON", 14, agent("REGON"), legal).visibleWhen(isLegal),
        text("dane_nazwisko", 10, "Nazwisko", 81, agent("Nazwisko"), natural).visibleWhen(!isLegal),
        text("dane_imie", 10, "Imię", 30, agent("Pierwsze imię"), natural).visibleWhen(!isLegal),
        described(dateBox(f("dane_dataur"), 10, "Data urodzenia"), agent("Data urodzenia"), natural)
            .visibleWhen(!isLegal),
        text("dane_pesel", 10, "PESEL", 11, agent("PESEL"), natural).visibleWhen(!isLegal)};
    // Polish and English captions by field name. Each address box made below is looked up here
    // with at(), which throws for a name that is not in the map, so a new address field needs an
    // entry too.
    const std::map<QString, std::pair<QString, QString>> subjects{{"dane_krajid", {"Kraj", "Country"}},
        {"dane_wojewodztwo", {"Województwo", "Province"}}, {"dane_powiat", {"Powiat", "District"}},
        {"dane_gmina", {"Gmina", "Commune"}}, {"dane_ulica", {"Ulica", "Street"}},
        {"dane_nrdomu", {"Nr domu", "Building number"}}, {"dane_nrlokalu", {"Nr lokalu", "Flat number"}},
        {"dane_miejscowosc", {"Miejscowość", "Locality"}}, {"dane_kod", {"Kod pocztowy", "Postal code"}},
        {"dane_poczta", {"Poczta", "Post office"}}};
    // The address boxes come ready made, numbered from 11, and this pass adds their help. The
    // country's box keeps reporting its changes because the rule for `dane_kraj` follows from its
    // code; the others are silenced.
    const auto seat = eachBox(addressBoxes(formCursor, "dane_", 11, AddressEntry::Typed), [&](Box& box) {
        const auto& [polish, english] = subjects.at(box.field().name());
        box.help(agent(polish), "[" + english + " of paying agent]");
        if (box.field().name() != u"dane_krajid")
            box.silent();
    });
    return tab("B",
        {section(" B.1. Dane identyfikacyjne podmiotu", identification),
            section(" B.2. Adres siedziby/zamieszkania podmiotu", seat)});
}

// Tab C.1, with the boxes of both kinds of recipient. Box 21, actual or intermediate, is
// independent of the kind of person and hides nothing.
Tab recipient()
{
    // Tests the recipient's kind, not the payer's; the two are chosen separately and may differ.
    const Expr isLegal = f("odb_rodzaj") == 1;
    const auto of = [](const QString& subject) { return subject + " odbiorcy"; };
    // Silent, unlike the box for the kind of person below, since no condition on this page and no
    // rule in rules() names `odb_rodzaj1`.
    Box kind1(Box::Kind::Options, f("odb_rodzaj1"));
    kind1.labelled("Rodzaj odbiorcy (21):")
        .buttons({"faktyczny", "pośredni"})
        .silent()
        .help("Rodzaj odbiorcy", "[Type of recipient]");
    // Shown for a natural person only. It goes on reporting because `odb_rodzajidtxt` is set from
    // the code chosen here.
    Box document(Box::Kind::List, f("odb_rodzajid"));
    document.labelled("Rodzaj dokumentu (32):")
        .visibleWhen(!isLegal)
        .help(of("Rodzaj dokumentu"), "(podać rodzaj dokumentu wymienionego w poz.31)");
    // The two kinds alternate so that the visible boxes run in the order of their numbers. A legal
    // person sees 22, 23, 26, 29 and 30; a natural person sees 22 to 33. The tax number and its
    // country, 29 and 30, have no condition as both kinds give them. The tax number is silent,
    // while the country's code reports for the sake of the rule that sets its name.
    return tab("C.1",
        {section(" C.1. Dane identyfikacyjne odbiorcy",
            {kind1, kindOf("odb_rodzaj", "Rodzaj podmiotu:", "Rodzaj podmiotu", "[Type of recipient]"),
                text("odb_nazwa", 22, "Nazwa pełna", 240, of("Nazwa pełna"), legal).visibleWhen(isLegal),
                text("odb_nazwisko", 22, "Nazwisko", 81, of("Nazwisko"), natural).visibleWhen(!isLegal),
                text("odb_nazwaskr", 23, "Nazwa skrócona", 70, of("Nazwa skrócona"), legal).visibleWhen(isLegal),
                text("odb_imie", 23, "Imię", 30, of("Pierwsze imię"), natural).visibleWhen(!isLegal),
                text("odb_imieo", 24, "Imię ojca", 30, of("Imię ojca"), natural).visibleWhen(!isLegal),
                text("odb_imiem", 25, "Imię matki", 30, of("Imię matki"), natural).visibleWhen(!isLegal),
                described(
                    dateBox(f("odb_datadzial"), 26, "Data rozpoczęcia"), of("Data rozpoczęcia działalności"), date)
                    .visibleWhen(isLegal),
                described(dateBox(f("odb_dataur"), 26, "Data urodzenia"), of("Data urodzenia"), date)
                    .visibleWhen(!isLegal),
                text("odb_miejsceur", 27, "Miejsce urodzenia", 56, of("Miejsce urodzenia"), natural)
                    .visibleWhen(!isLegal),
                described(dictionaryBox(f("odb_krajurid"), 28, "Kraj urodzenia", "kra"), of("Kraj urodzenia"), natural)
                    .visibleWhen(!isLegal),
                text("odb_numerid", 29, "NIP", 30, of("Numer Identyfikacji Podatkowej"),
                    "W poz.29 należy podać numer służący identyfikacji dla celów podatkowych uzyskany w państwie, w "
                    "którym faktyczny albo pośredni odbiorca ma miejsce zamieszkania lub siedzibę.",
                    false),
                described(dictionaryBox(f("odb_krajnumerid"), 30, "Kraj wyd. NIP", "krawyd"),
                    "Kraj wydania Numeru Identyfikacji Podatkowej odbiorcy",
                    "[Country of issue of Tax Identyfication Number]"),
                text("odb_numerdok", 31, "Nr dokumentu", 50,
                    "Numer paszportu lub innego dokumentu stwierdzającego tożsamość odbiorcy", natural, false)
                    .visibleWhen(!isLegal),
                document,
                described(dictionaryBox(f("odb_krajnrdokid"), 33, "Kraj wyd. dokum.", "krawyd"),
                    "Kraj wydania dokumentu odbiorcy wymienionego w poz.31",
                    "[Country of issue of document of recipient mentioned in column 31]")
                    .visibleWhen(!isLegal)})});
}

// Tab C.2, the same for both kinds of recipient. Apart from the country, whose name a rule derives
// from the code, the boxes are silent.
Tab recipientAddress()
{
    const auto of = [](const QString& subject) { return subject + " odbiorcy"; };
    // Makes the English help in brackets: "Country" becomes "[Country of recipient]".
    const auto en = [](const QString& subject) { return "[" + subject + " of recipient]"; };
    // The numbers of the building and the flat are two fields under one number, 38, so they are
    // placed on one line as a pair.
    return tab("C.2",
        {section(" C.2. Adres siedziby / zamieszkania odbiorcy",
            {described(dictionaryBox(f("odb_krajid"), 34, "Kraj", "krawyd"), of("Kraj"), en("Country")),
                text("odb_miejscowosc", 35, "Miejscowość", 56, of("Miejscowość"), en("Locality"), false),
                text("odb_kod", 36, "Kod pocztowy", 8, of("Kod pocztowy"), en("Postal code"), false),
                text("odb_ulica", 37, "Ulica", 65, of("Ulica"), en("Street"), false),
                Pair{"Nr domu / lokalu (38):",
                    text("odb_nrdomu", 38, "Nr domu", 9, of("Nr domu"), en("Building number"), false), "/",
                    text("odb_nrlokalu", 38, "Nr lokalu", 10, of("Nr lokalu"), en("Flat number"), false)}})});
}

// Tabs D and E come from one list, because the account's boxes are built by the same block that
// works from account() and the first number, 40.
Tab accountAndIncome()
{
    // Says when further accounts or payment types go to IFT/A sheets. It is used as three of the
    // five help texts passed below.
    const QString note = QStringLiteral(
        "W przypadku, gdy faktyczny albo pośredni odbiorca posiada więcej niż jeden numer rachunku (wierzytelności), "
        "w związku z którymi uzyskał przychody (dochody) lub w związku z jednym numerem rachunku (wierzytelności) "
        "uzyskał przychody (dochody) z tytułu różnych typów płatności, do informacji IFT-3/IFT-3R dołącza "
        "załącznik(i) IFT/A.");
    // The help texts are matched by position, so the one about boxes 41 and 42 has to stay third.
    const std::vector<Item> items = attachments::accountItems(
        formCursor, account(), 40, {note, note, "Można zaznaczyć w przypadku zaznaczenia poz.41 lub 42.", note, " - "});
    // The first five items form section D and the rest section E. The split relies on
    // accountItems() returning at least five; if the number of items for the account changes, both
    // uses of 5 must change with it.
    return tab("D, E",
        {section(" D. Typ i numer rachunku / wierzytelności", std::vector<Item>(items.begin(), items.begin() + 5)),
            section(" E. Informacja dotycząca przychodu (dochodu) i pobranego podatku",
                std::vector<Item>(items.begin() + 5, items.end()))});
}

// For dates on which nothing else on the page depends, boxes 54, 55 and 58. The dates of the
// period in tab A are built without it and keep reporting.
Box dated(const FieldExpr& field, int number, const QString& caption, const QString& title)
{
    return described(dateBox(field, number, caption).silent(), title, date);
}

// Tab "F, G": the closing dates and the signatory. The section of dates is built up step by step
// because its length depends on the edition.
Tab closing(const Edition& edition)
{
    std::vector<Item> additional;
    // The box may be made only where mainRecord() has added p54, so both use the same flag. IFT-3
    // shows 54 and 55, IFT-3R shows 55 alone.
    if (edition.requestDate)
        additional.emplace_back(
            dated(p(54), 54, "Data wniosku", "Data złożenia wniosku przez faktycznego albo pośredniego odbiorcę"));
    additional.emplace_back(dated(p(55), 55, "Data informacji",
        "Data przekazania lub przesłania informacji faktycznemu albo pośredniemu odbiorcy"));
    // The signatory's names are silent: they are entered for the documents, and no rule here or
    // condition on the page uses them.
    return tab("F, G",
        {section(" F. Informacje dodatkowe", additional),
            section(" G. Oświadczenie podmiotu",
                {text("info_imie", 56, "Imię", 30, "Imię", "[Name]", false),
                    text("info_nazwisko", 57, "Nazwisko", 81, "Nazwisko", "[Family name]", false),
                    dated(f("info_data"), 58, "Data", "Data wypełnienia informacji")})});
}

} // namespace

// The tabs follow the sections of the paper form from A to G. Only the first and the last take the
// edition, one for the heading and the other for box 54, so a change to the four between them
// reaches both forms.
Page page(const Edition& edition)
{
    return {"pagForm",
        {placeAndPurpose(edition), payingAgent(), recipient(), recipientAddress(), accountAndIncome(),
            closing(edition)}};
}

} // namespace tarvo::forms::ift3
