// The two tabs of the CFR-1 certificate: the period, the issue and the subject of either kind, then the residence,
// the treaty country and the stamp duty.
#include "forms/blocks/boxes.h"
#include "forms/blocks/narrow.h"
#include "forms/cfr1_03/cfr1_03.h"

namespace tarvo::forms::cfr1_03 {

using namespace declaration;
using narrow::box;

namespace {

// Help text for the date boxes: it shows the order day-month-year beside the two ends of the
// period and the date of issue.
const QString date = QStringLiteral("(dzień-miesiąc-rok)");

/// A box that the paper form does not number.
Box unnumbered(const QString& field, const QString& label, const QString& title, const QString& text)
{
    // Built straight from the Box constructor, since textBox() asks for a number and would need
    // one here. The box comes back by value, so a caller can go on chaining, as maxLength() does
    // for the authority and the place.
    Box made(Box::Kind::Text, f(field));
    made.labelled(label).help(title, text);
    return made;
}

Tab identification()
{
    // An expression over the form's field, not a bool worked out while the page is built, so the
    // same object can serve several boxes, plain or negated. With 1 in dane_rodzaj the full name
    // and REGON show; with 2 the surname, first name and PESEL take their place.
    const Expr entity = f("dane_rodzaj") == 1;
    // The choice stands under a caption without a number, and its first button has to stay the
    // entity that is not a natural person, because the expression above compares with 1.
    Box kind(Box::Kind::Options, f("dane_rodzaj"));
    kind.labelled("Rodzaj podmiotu:")
        .buttons({"podmiot niebędący osobą fizyczną", "osoba fizyczna"})
        .help("Rodzaj podmiotu");
    // Boxes of the two kinds share the numbers of the paper: 4 is either the full name or the
    // surname and first name, 5 either REGON or PESEL. Each pair needs opposite conditions, or
    // both variants of one number would show together. NIP, box 6, has no condition and serves
    // both kinds.
    return tab("A",
        {Label{" Zaświadczenie CFR-1", {}, {}},
            section(" A. Dane identyfikacyjne",
                {box(f("info_okresod"), 1, "Za okres od", "Za okres od", date),
                    box(f("info_okresdo"), 2, "do", "Za okres do", date),
                    unnumbered("info_organ", "Organ podatkowy:", "Nazwa i adres organu podatkowego",
                        "[Name and address of tax authority]")
                        .maxLength(240),
                    unnumbered("info_miasto", "Miejscowość:", "Miejscowość", "[Locality]").maxLength(56),
                    unnumbered("info_data", "Data:", "Data", date),
                    textBox(
                        f("info_numer"), 3, "Numer zaświadczenia", 240, "Numer zaświiadczenia", "[Certificate number]"),
                    kind, textBox(f("dane_nazwa"), 4, "Nazwa pełna", 240, "Nazwa pełna", "[Name]").visibleWhen(entity),
                    textBox(f("dane_nazwisko"), 4, "Nazwisko", 81, "Nazwisko", "[Surname]").visibleWhen(!entity),
                    textBox(f("dane_imie"), 4, "Imię", 30, "Pierwsze imię", "[First name]").visibleWhen(!entity),
                    textBox(f("dane_regon"), 5, "REGON", 14, "Identyfikator REGON", "[Identification number]")
                        .visibleWhen(entity),
                    textBox(f("dane_pesel"), 5, "PESEL", 11, "Numer ewidencyjny PESEL", "[Identification number]")
                        .visibleWhen(!entity),
                    textBox(f("dane_nip"), 6, "NIP", 13, "Numer Identyfikacji Podatkowej",
                        "[Tax Identification Number]")})});
}

Tab residenceAndDuty()
{
    // One caption covers two boxes, so it names only the first number, 11; the flat carries 12
    // itself. The next box in the section therefore starts at 13.
    const Pair numbers{
        "Nr domu / Nr lokalu (11):", textBox(f("dane_nrdomu"), 11, "Nr domu", 9, "Nr domu", "[Building number]"), "/",
        textBox(f("dane_nrlokalu"), 12, "Nr lokalu", 10, "Nr lokalu", "[Flat number]")};
    // A choice from the list "kra", bound to the field of the country's identifier. It is made
    // ahead of the tab so that its help can be set before it is placed last in section B.
    Box country = dictionaryBox(f("p16_krajid"), 16, "Państwo z umowy", "kra");
    country.help("Kraj płatnika/podmiotu", "[Country of tax remitter/entity]");
    // The order of the buttons matters: the detail boxes of section C compare this field with 1, 2
    // and 3. Moving a button without changing those conditions would open the wrong box.
    Box duty(Box::Kind::Options, p(17));
    duty.labelled("Opłata skarbowa (17):")
        .buttons({"dokonano zapłaty opłaty skarbowej", "nie pobrano opłaty skarbowej",
            "zwolnienie lub wyłączenie od opłaty skarbowej"})
        .help("Opłata skarbowa", "[Stamp duty]");
    // Makes the detail boxes of the duty, whose numbers such as 17.1 are not whole and so are
    // written into the caption. Their fields, p17a to p17c, are reached by name through f(), while
    // p() takes the number of a whole box.
    const auto part = [](const QString& field, const QString& label, const QString& title, const QString& text) {
        Box made(Box::Kind::Text, f(field));
        made.labelled(label).help(title, text);
        return made;
    };
    // Each option opens one detail box: 1 the amount, 2 the legal basis in p17b, 3 the legal basis
    // in p17c. The boxes are enabled rather than shown by the choice, so with option 2 the amount
    // keeps its place on the tab but is disabled. No box here looks at the kind of subject chosen
    // on the first tab; the address serves both.
    return tab("B, C",
        {section(" B. Miejsce zamieszkania lub siedziba w Polsce",
             {textBox(f("dane_wojewodztwo"), 7, "Województwo", 36, "Województwo", "[Voivodeship]"),
                 textBox(f("dane_powiat"), 8, "Powiat", 36, "Powiat", "[District]"),
                 textBox(f("dane_gmina"), 9, "Gmina", 36, "Gmina", "[Commune]"),
                 textBox(f("dane_ulica"), 10, "Ulica", 65, "Ulica", "[Street]"), numbers,
                 textBox(f("dane_miejscowosc"), 13, "Miejscowość", 56, "Miejscowość", "[Locality]"),
                 textBox(f("dane_kod"), 14, "Kod pocztowy", 8, "Kod pocztowy", "[Postal code]"),
                 textBox(f("dane_poczta"), 15, "Poczta", 56, "Poczta", "[Post office]"), country}),
            section(" C. Adnotacja dotycząca opłaty skarbowej",
                {duty,
                    part(
                        "p17a", "Wysokość zapłaty (17.1):", "Opłata skarbowa - wysokość kwoty", "[Stamp duty - amount]")
                        .mask(masks::sheetAmount)
                        .enabledWhen(p(17) == 1),
                    part("p17b", "Podstawa prawna (17.2):", "Opłata skarbowa - Podstawa prawna",
                        "[Stamp duty - legal basis]")
                        .maxLength(240)
                        .enabledWhen(p(17) == 2),
                    part("p17c", "Podstawa prawna (17.3):", "Opłata skarbowa - Podstawa prawna",
                        "[Stamp duty - legal basis]")
                        .maxLength(240)
                        .enabledWhen(p(17) == 3)})});
}

} // namespace

// The tabs stand in the order of the paper's numbers: 1 to 6 on the first, 7 to 17 on the second.
// Each call builds the boxes anew.
Page page()
{
    return {"pagForm", {identification(), residenceAndDuty()}};
}

} // namespace tarvo::forms::cfr1_03
