// Tabs "A", "B" and "C" of IFT-1 and IFT-1R: place and purpose, the payer, whose boxes of box 9 follow its kind,
// and the recipient abroad.
#include "forms/blocks/addressboxes.h"
#include "forms/blocks/boxes.h"
#include "forms/blocks/ordzu.h"
#include "forms/ift1/parts.h"

#include <map>

namespace tarvo::forms::ift1 {

using namespace declaration;

namespace {

// Builds three tabs in the order of the paper form: period, office and purpose, then the payer,
// then the recipient. The helpers at the top turn a field, a number, a caption and a width into a
// box with help, and the tab functions arrange those boxes into sections. The payer's tab changes
// with the kind of payer, through visibility conditions on its boxes. Boxes whose fields feed a
// rule or ORD-ZU are left able to trigger it, and those that only hold a value are made silent.
const QString date = QStringLiteral("(dzień-miesiąc-rok)");

// The box is taken by value, so the help goes onto a copy, and the result can be used inside an
// initializer list. Without a second text the help consists of the title alone.
Box described(Box box, const QString& title, const QString& text = {})
{
    box.help(title, text);
    return box;
}

/// A text box of the main record, as wide as its field.
Box text(const QString& field, int number, const QString& caption, int width, const QString& title, const QString& help)
{
    // The width has to agree with the field's width in the main record, which is stated
    // separately; nothing here looks it up.
    return described(numbered(f(field), number, caption).maxLength(width), title, help);
}

/// A box stored without any rule following from it.
Box stored(
    const QString& field, int number, const QString& caption, int width, const QString& title, const QString& help)
{
    // Use it only for a field that no rule reads and ORD-ZU does not copy. Silencing odb_nazwisko,
    // for instance, would concern a value that ORD-ZU's danem_nazwisko is copied from.
    return text(field, number, caption, width, title, help).silent();
}

// The edition matters only for the label, which reads "Informacja IFT-1" or "Informacja IFT-1R";
// the boxes are the same for both forms.
Tab placeAndPurpose(const Edition& edition)
{
    // The office is not silent, because the rule for info_us looks its name up from the code
    // chosen here. The purpose is tied to ORD-ZU in two ways: a rule makes it follow the
    // attachment, and leaving the box runs the question about adding one.
    return tab("A",
        {Label{" Informacja " + edition.type, {}, {}},
            section(" A. Miejsce i cel składania informacji",
                {described(dateBox(f("info_okresOd"), 4, "Za okres od").silent(), "Za okres od", date),
                    described(dateBox(f("info_okresDo"), 5, "do").silent(), "Za okres do", date),
                    described(dictionaryBox(f("info_uskid"), 6, "Urząd", "usk"),
                        "Nazwa i adres urzędu skarbowego właściwego w sprawach opodatkowania osób zagranicznych",
                        "Urząd skarbowy, którym kieruje naczelnik urzędu skarbowego właściwy w sprawach "
                        "opodatkowania osób zagranicznych dla podatnika."),
                    described(
                        optionBox(f("info_cel"), 7, "Cel formularza", {"złożenie informacji", "korekta informacji"})
                            .onLeave(purposeAsksForOrdZu("c_form.info_cel", OrdZuQuestion::WithoutFullStop)),
                        "Cel złożenia formularza",
                        "Zgodnie z art. 81 Ordynacji podatkowej płatnik może skorygować złożoną informację, "
                        "składając informację korygującą wraz z pisemnym uzasadnieniem przyczyn korekty.")})});
}

// All eight identification boxes stay without silent(), since ordZu() copies each of their fields
// into the attachment. In the address only the country does, because its name is looked up by a
// rule.
Tab payer()
{
    // An expression kept with the boxes, not a value computed once, so the visibility follows the
    // choice in box 8. Code 1 belongs to the first button, the payer who is not a natural person.
    const Expr legalPerson = f("dane_rodzaj") == 1;
    // Defined as the negation and not as a comparison with 2, so that one test decides both groups
    // and they cannot drift apart when the condition is changed.
    const Expr naturalPerson = !legalPerson;
    // These two texts are the help of the boxes numbered 9 and say which kind of payer each of
    // them is meant for.
    const QString legal = QStringLiteral("płatnik/podmiot niebędący osobą fizyczną");
    const QString natural = QStringLiteral("płatnik/podmiot będący osobą fizyczną");
    // Wraps a finished box, so number, width and help are set first and the condition is added
    // last. NIP and the kind itself are not wrapped and show for both kinds of payer.
    const auto ofKind = [](Box box, const Expr& shown) { return box.visibleWhen(shown); };
    // The number 8 is written into the label, as this box is not made through numbered(). The
    // order of the buttons matters: legalPerson relies on the first one standing for code 1.
    Box kind(Box::Kind::Options, f("dane_rodzaj"));
    kind.labelled("Rodzaj podmiotu (8):")
        .buttons({"podmiot niebędący osobą fizyczną", "osoba fizyczna"})
        .help("Rodzaj płatnika/podmiotu", "[Type of tax remitter/entity]");

    // Box 9: a name and REGON, or a natural person's four boxes; hidden boxes keep their values.
    const std::vector<Item> identification{
        text("dane_nip", 1, "NIP", 13, "Numer Identyfikacji Podatkowej płatnika/podmiotu",
            "[Tax Identyfication Number of tax remitter/entity]"),
        kind, ofKind(text("dane_nazwa", 9, "Nazwa pełna", 240, "Nazwa pełna płatnika/podmiotu", legal), legalPerson),
        ofKind(text("dane_regon", 9, "REGON", 14, "REGON płatnika/podmiotu", legal), legalPerson),
        ofKind(text("dane_nazwisko", 9, "Nazwisko", 81, "Nazwisko płatnika/podmiotu", natural), naturalPerson),
        ofKind(text("dane_imie", 9, "Imię", 30, "Pierwsze imię płatnika/podmiotu", natural), naturalPerson),
        ofKind(described(dateBox(f("dane_dataur"), 9, "Data urodzenia"), "Data urodzenia płatnika/podmiotu", natural),
            naturalPerson),
        ofKind(text("dane_pesel", 9, "PESEL", 11, "PESEL płatnika/podmiotu", natural), naturalPerson)};

    // The seat: only the country has a rule; box 11 alone names no tax remitter in its help.
    const std::map<QString, Help> helps{
        {"dane_krajid", {"Kraj płatnika/podmiotu", "[Country of tax remitter/entity]"}},
        {"dane_wojewodztwo", {"Województwo płatnika/podmiotu", "[Province]"}},
        {"dane_powiat", {"Powiat płatnika/podmiotu", "[District of tax remitter/entity]"}},
        {"dane_gmina", {"Gmina płatnika/podmiotu", "[Commune of tax remitter/entity]"}},
        {"dane_ulica", {"Ulica płatnika/podmiotu", "[Street of tax remitter/entity]"}},
        {"dane_nrdomu", {"Nr domu płatnika/podmiotu", "[Building number of tax remitter/entity]"}},
        {"dane_nrlokalu", {"Nr lokalu płatnika/podmiotu", "[Flat number of tax remitter/entity]"}},
        {"dane_miejscowosc", {"Miejscowość płatnika/podmiotu", "[Locality of tax remitter/entity]"}},
        {"dane_kod", {"Kod pocztowy płatnika/podmiotu", "[Postal code of tax remitter/entity]"}},
        {"dane_poczta", {"Poczta płatnika/podmiotu", "[Post office of tax remitter/entity]"}},
    };
    // Numbering starts at 10, and the ten address fields run to box 19, right before the
    // recipient's box 20. The help is found by the field's name, and at() throws std::out_of_range
    // for a name missing from the map, so a field added to the address block needs an entry above.
    const auto seat = eachBox(addressBoxes(formCursor, "dane_", 10, AddressEntry::Typed), [&](Box& box) {
        const Help& help = helps.at(box.field().name());
        box.help(help.title, help.text);
        if (box.field().name() != u"dane_krajid")
            box.silent();
    });
    // The name and address sections are both put together beforehand, so the conditions of box 9
    // and the help of the seat are already in place here.
    return tab("B",
        {section(" B.1. Dane identyfikacyjne płatnika/podmiotu", identification),
            section(" B.2. Adres siedziby/zamieszkania płatnika/podmiotu", seat)});
}

// Covers boxes 20 to 33. The surname, first name and birth date feed ORD-ZU's second subject, and
// the three code boxes feed rules that write out names; the remaining boxes are silent.
Tab recipient()
{
    // The Polish title and the English help are formed from the bare subject: owner("Kraj") gives
    // "Kraj odbiorcy należności", beneficial("Country") gives "[Country of beneficial owner]".
    const auto owner = [](const QString& subject) { return subject + " odbiorcy należności"; };
    const auto beneficial = [](const QString& subject) { return "[" + subject + " of beneficial owner]"; };
    // The list takes its entries from the choices mainRecord sets on odb_rodzajid, so a new kind
    // is added in identificationKinds() and not here.
    Box kind(Box::Kind::List, f("odb_rodzajid"));
    kind.labelled("Rodzaj ident. (27):")
        .help(owner("Rodzaj numeru identyfikacyjnego") + " (dokumentu stwierdzającego tożsamość)",
            "[Type of identification number of beneficial owner (identity document)]");
    // The kind stands between the number of box 26 and the issuing country, which together
    // identify the document. The house and flat numbers are one item with a slash between them and
    // a label that names only box 32.
    return tab("C",
        {section(" C.1. Dane identyfikacyjne odbiorcy",
             {text("odb_nazwisko", 20, "Nazwisko", 81, owner("Nazwisko"), beneficial("Family name")),
                 text("odb_imie", 21, "Imię", 30, owner("Pierwsze imię"), beneficial("First name")),
                 stored("odb_imieo", 22, "Imię ojca", 30, owner("Imię ojca"), beneficial("Father's name")),
                 stored("odb_imiem", 23, "Imię matki", 30, owner("Imię matki"), beneficial("Mother's name")),
                 described(dateBox(f("odb_dataur"), 24, "Data urodzenia"), owner("Data urodzenia"), date),
                 stored("odb_miejsceur", 25, "Miejsce urodzenia", 56, owner("Miejsce urodzenia"),
                     beneficial("Place of Birth")),
                 stored("odb_numerid", 26, "Nr identyfikacyjny", 50, owner("Numer identyfikacyjny podatnika"),
                     "Numer identyfikacji podatkowej lub numer ubezpieczenia społecznego uzyskany w państwie "
                     "rezydencji, a gdy go nie nadano, numer dokumentu stwierdzającego tożsamość uzyskanego w tym "
                     "państwie."),
                 kind,
                 described(dictionaryBox(f("odb_rodzidkrajid"), 27, "Kraj wydania", "krawyd"),
                     owner("Kraj wydania numeru identyfikacyjnego") + " (dokumentu stwierdzającego tożsamość)",
                     "[Country of issue of identification number of beneficial owner (identity document)]")}),
            // The country, then the locality and postal code before the street, unlike the payer's seat.
            section(" C.2. Adres zamieszkania odbiorcy",
                {described(dictionaryBox(f("odb_krajid"), 28, "Kraj", "kra"), owner("Kraj"), beneficial("Country")),
                    stored("odb_miejscowosc", 29, "Miejscowość", 56, owner("Miejscowość"), beneficial("Locality")),
                    stored("odb_kod", 30, "Kod pocztowy", 8, owner("Kod pocztowy"), beneficial("Postal code")),
                    stored("odb_ulica", 31, "Ulica", 65, owner("Ulica"), beneficial("Street")),
                    Pair{"Nr domu / Nr lokalu (32):",
                        stored("odb_nrdomu", 32, "Nr domu", 9, owner("Nr domu"), beneficial("Building number")), "/",
                        stored("odb_nrlokalu", 33, "Nr lokalu", 10, owner("Nr lokalu"), beneficial("Flat number"))}})});
}

} // namespace

// The position in the vector is the order of the tabs. Only tab "A" needs the edition, as the
// payer and the recipient are asked for in the same way on both forms.
std::vector<Tab> tabsAToC(const Edition& edition)
{
    return {placeAndPurpose(edition), payer(), recipient()};
}

} // namespace tarvo::forms::ift1
