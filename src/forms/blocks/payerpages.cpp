// The tabs of the payer's forms that every one of them shows alike: place and purpose, and the payer.
#include "forms/blocks/addressboxes.h"
#include "forms/blocks/boxes.h"
#include "forms/blocks/ordzu.h"
#include "forms/blocks/payer.h"

#include <map>

namespace tarvo::forms::payer {

using namespace declaration;

namespace {

const QString date = QStringLiteral("(dzień-miesiąc-rok)");

// The width limits what can be typed. The callers pass the length of the record's field, such as
// 81 for dane_nazwisko, so a change in addPayer() or submitter() has to be repeated there.
Box text(const QString& field, int number, const QString& caption, int width, const QString& title, const QString& help)
{
    return described(numbered(f(field), number, caption).maxLength(width), title, help);
}

} // namespace

// A const at namespace scope would be private to this source file; the extern declaration in
// payer.h is what lets the forms pass this text to placeAndPurpose().
const QString officeHelp2007 = QStringLiteral("Ilekroć jest mowa o urzędzie skarbowym - oznacza to urząd skarbowy, "
                                              "którym kieruje właściwy dla podatnika naczelnik urzędu skarbowego.");

Tab placeAndPurpose(const QString& type, const QString& officeHelp)
{
    // Numbers its boxes 4 to 7. The two dates of the period are silent, the office and the purpose
    // are not. The purpose's buttons keep the order and wording of choices 1 and 2 in
    // addInformationHead(), so change both together. On leaving that box the ORD-ZU question is
    // put, and it finds the field by its full name "c_form.info_cel".
    return tab("A",
        {Label{" Informacja " + type, {}, {}},
            section(" A. Miejsce i cel składania informacji",
                {described(dateBox(f("info_okresOd"), 4, "Za okres od").silent(), "Za okres od", date),
                    described(dateBox(f("info_okresDo"), 5, "do").silent(), "Za okres do", date),
                    described(dictionaryBox(f("info_uskid"), 6, "Urząd", "usk"),
                        "Nazwa i adres urzędu skarbowego właściwego w sprawach opodatkowania osób zagranicznych",
                        officeHelp),
                    described(
                        optionBox(f("info_cel"), 7, "Cel formularza", {"złożenie informacji", "korekta informacji"})
                            .onLeave(purposeAsksForOrdZu("c_form.info_cel", OrdZuQuestion::WithoutFullStop)),
                        "Cel złożenia formularza",
                        "Zgodnie z art.81 ustawy z dnia 29 sierpnia 1997 r. - Ordynacja podatkowa (Dz.U. z 2005 r. "
                        "Nr 8, poz.60, z późn. zm.), płatnik może skorygować złożoną informację poprzez złożenie "
                        "informacji korygującej wraz z dołączonym pisemnym uzasadnieniem przyczyn korekty.")})});
}

// Builds the boxes for both kinds at once and leaves it to visibility conditions on dane_rodzaj
// which of them show, so switching the kind needs no rebuilding of the page.
std::vector<Item> identification(const Identification& wording)
{
    // The second condition is the plain negation of the first, so one set of boxes shows whatever
    // the kind holds. An empty kind, 0, therefore shows the natural person's boxes, although
    // ministryElement() writes OsobaFizyczna for 2 alone.
    const Expr legalPerson = f("dane_rodzaj") == 1;
    const Expr naturalPerson = !legalPerson;
    const auto ofKind = [](Box box, const Expr& shown) { return box.visibleWhen(shown); };
    // Six boxes share this one number: two of a legal person and four of a natural one, which are
    // not shown together.
    const int named = wording.nameNumber;
    const QString& whose = wording.whose;
    // The label is put together here from the wording, for instance "Rodzaj podmiotu (8):". The
    // caption goes in first and the number is then filled into the result, so a caption must not
    // contain a place marker such as %1 itself.
    Box kind(Box::Kind::Options, f("dane_rodzaj"));
    kind.labelled(QStringLiteral("%1 (%2):").arg(wording.kindCaption).arg(wording.kindNumber))
        .buttons(wording.kindButtons)
        .help(wording.kindHelp.title, wording.kindHelp.text);
    // The NIP is box 1 whatever the wording says, and it has no condition because both kinds have
    // one.
    return {text("dane_nip", 1, "NIP", 13, wording.nipHelp.title, wording.nipHelp.text), kind,
        ofKind(text("dane_nazwa", named, "Nazwa pełna", 240, "Nazwa pełna " + whose, wording.legal), legalPerson),
        ofKind(text("dane_regon", named, "REGON", 14, "REGON " + whose, wording.legal), legalPerson),
        ofKind(text("dane_nazwisko", named, "Nazwisko", 81, "Nazwisko " + whose, wording.natural), naturalPerson),
        ofKind(text("dane_imie", named, "Imię", 30, "Pierwsze imię " + whose, wording.natural), naturalPerson),
        ofKind(
            described(dateBox(f("dane_dataur"), named, "Data urodzenia"), "Data urodzenia " + whose, wording.natural),
            naturalPerson),
        ofKind(text("dane_pesel", named, "PESEL", 11, "PESEL " + whose, wording.natural), naturalPerson)};
}

// Continues the numbers of placeAndPurpose(): the kind is box 8, the name box 9 and the seat
// starts at 10. The local list bears the function's name and hides it already in its own
// initialiser, so the call needs payer:: in front. The named members must keep the order in which
// Identification declares them.
Tab payerTab(const QString& nipTitle)
{
    // Box 9: a name and REGON, or a natural person's four boxes.
    const std::vector<Item> identification = payer::identification({.kindNumber = 8,
        .nameNumber = 9,
        .whose = "płatnika/podmiotu",
        .kindCaption = "Rodzaj podmiotu",
        .kindButtons = {"podmiot niebędący osobą fizyczną", "osoba fizyczna"},
        .kindHelp = {"Rodzaj płatnika/podmiotu", "[Type of tax remitter/entity]"},
        .nipHelp = {nipTitle, "[Tax Identyfication Number of tax remitter/entity]"},
        .legal = "płatnik/podmiot niebędący osobą fizyczną",
        .natural = "płatnik/podmiot będący osobą fizyczną"});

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
    const auto seat = eachBox(addressBoxes(formCursor, "dane_", 10, AddressEntry::Typed), [&](Box& box) {
        // at() throws for a field that has no entry, so a box added to addressBoxes() needs its
        // help in the map above before this tab can be built.
        const Help& help = helps.at(box.field().name());
        box.help(help.title, help.text);
        // The country stays able to pass its change on, for the rule that depends on it; the rest
        // of the address is silenced here, and so would be a box added later.
        if (box.field().name() != u"dane_krajid")
            box.silent();
    });
    return tab("B",
        {section(" B.1. Dane identyfikacyjne płatnika/podmiotu", identification),
            section(" B.2. Adres siedziby/zamieszkania płatnika/podmiotu", seat)});
}

} // namespace tarvo::forms::payer
