// The three tabs of the CFR-2 certificate: the issue and the applicant, the paying entity with the account, then
// the title of the claim and the stamp duty.
#include "forms/blocks/boxes.h"
#include "forms/blocks/narrow.h"
#include "forms/cfr2_02/cfr2_02.h"

namespace tarvo::forms::cfr2_02 {

using namespace declaration;
using narrow::box;

namespace {

// Help text for the date of issue and the date of payment; the date of birth has an English help
// text instead.
const QString date = QStringLiteral("(dzień-miesiąc-rok)");

/// A box under a caption of its own: unnumbered, as the header's, or numbered beside a part of a box.
Box captioned(const QString& field, const QString& label, const QString& title, const QString& text)
{
    // The caption is taken as given, so a number has to be part of it already, as in "(23):" or
    // "Wysokość zapłaty (29.1):". Length, mask and condition are left to the caller, who chains
    // them on the returned box.
    Box made(Box::Kind::Text, f(field));
    made.labelled(label).help(title, text);
    return made;
}

Box country(const QString& field, int number)
{
    // The box holds the identifier of the country only. The name beside it, dane_kraj or
    // wypl_kraj, comes from the countryName() rules in version2(), so a further country field
    // would need a rule of its own there.
    Box made = dictionaryBox(f(field), number, "Kraj", "kra");
    made.help("Kraj", "[Country]");
    return made;
}

Pair houseAndFlat(const QString& prefix, int number)
{
    // Uses up two numbers, the given one for the house and the next for the flat, while the
    // caption shows the first alone. With "dane_" and 10 the boxes are 10 and 11 and the caption
    // ends in (10), so the caller has to go on from 12.
    return {QStringLiteral("Nr domu / Nr lokalu (%1):").arg(number),
        textBox(f(prefix + "nrdomu"), number, "Nr domu", 9, "Nr domu", "[Building number]"), "/",
        textBox(f(prefix + "nrlokalu"), number + 1, "Nr lokalu", 10, "Nr lokalu", "[Flat number]")};
}

Tab applicant()
{
    // The three header boxes have no number. Surname and first name share 3, and date and place of
    // birth share 4, so a number does not identify a box here; the field does. The widths given
    // for the named fields repeat those in mainRecord(), such as 81 for dane_nazwisko and 56 for
    // dane_miejsceur, and should be changed together with them.
    return tab("A",
        {Label{" Zaświadczenie CFR-2", {}, {}},
            captioned("info_organ", "Organ podatkowy:", "Nazwa i adres organu podatkowego",
                "[Name and address of tax authority]")
                .maxLength(240),
            captioned("info_miasto", "Miejscowość:", "Miejscowość", "[Locality]").maxLength(56),
            captioned("info_data", "Data:", "Data", date),
            textBox(f("info_numer"), 1, "Numer zaświadczenia", 240, "Numer zaświiadczenia", "[Certificate number]"),
            section(" A.1. Dane identyfikacyjne wnioskodawcy",
                {textBox(f("dane_nip"), 2, "NIP", 13, "Numer Identyfikacji Podatkowej", "[Tax Identyfication Number]"),
                    textBox(f("dane_nazwisko"), 3, "Nazwisko", 81, "Nazwisko", "[Name]"),
                    textBox(f("dane_imie"), 3, "Pierwsze imię", 30, "Pierwsze imię", "[Surname]"),
                    box(f("dane_dataur"), 4, "Data urodzenia", "Data urodzenia", "[Date of birth]"),
                    textBox(f("dane_miejsceur"), 4, "Miejsce urodzenia", 56, "Miejsce urodzenia", "[Place of birth]")}),
            section(" A.2. Adres zamieszkania",
                {country("dane_krajid", 5),
                    textBox(f("dane_wojewodztwo"), 6, "Województwo", 36, "Województwo", "[Province]"),
                    textBox(f("dane_powiat"), 7, "Powiat", 36, "Powiat", "[District]"),
                    textBox(f("dane_gmina"), 8, "Gmina", 36, "Gmina", "[Communite]"),
                    textBox(f("dane_ulica"), 9, "Ulica", 65, "Ulica", "[Street]"), houseAndFlat("dane_", 10),
                    textBox(f("dane_miejscowosc"), 12, "Miejscowość", 56, "Miejscowość", "[Locality]"),
                    textBox(f("dane_kod"), 13, "Kod pocztowy", 8, "Kod pocztowy", "[Postal code]"),
                    textBox(f("dane_poczta"), 14, "Poczta", 56, "Poczta", "[Post office]")})});
}

Tab payerAndAccount()
{
    // Gathered in a list beforehand, as the three lines differ only in their number.
    std::vector<Item> account;
    for (int line = 1; line <= 3; ++line) {
        const int number = 22 + line;
        account.emplace_back(captioned(QStringLiteral("p%1").arg(number), QStringLiteral("(%1):").arg(number),
            QStringLiteral("Numer rachunku faktycznego odbiorcy - %1").arg(line), "[Account number of beneficial]")
                                 .maxLength(240));
    }
    // The payer's address goes from the country, 16, straight to the street, 17, because
    // mainRecord() takes the three fields between them out of the record. House and flat use 18
    // and 19, so the town follows with 20. The list of account boxes is moved into its section and
    // must not be used afterwards.
    return tab("B, C.1",
        {section(" B.1. Dane identyfikacyjne podmiotu wypłacającego",
             {textBox(f("wypl_nazwa"), 15, "Nazwa lub nazwisko", 240,
                 "Nazwa lub imię i nazwisko podmiotu wypłacającego", "[Name of paying agent]")}),
            section(" B.2. Adres podmiotu wypłacającego",
                {country("wypl_krajid", 16), textBox(f("wypl_ulica"), 17, "Ulica", 65, "Ulica", "[Street]"),
                    houseAndFlat("wypl_", 18),
                    textBox(f("wypl_miejscowosc"), 20, "Miejscowość", 56, "Miejscowość", "[Locality]"),
                    textBox(f("wypl_kod"), 21, "Kod pocztowy", 8, "Kod pocztowy", "[Postal code]"),
                    textBox(f("wypl_poczta"), 22, "Poczta", 56, "Poczta", "[Post office]")}),
            section(" C.1. Numer rachunku faktycznego odbiorcy", std::move(account))});
}

Tab claimAndDuty()
{
    // Built like the account lines of the tab before, but with a help text saying that these are
    // filled in when there is no account. That condition is told to the user only: the boxes carry
    // no enabledWhen().
    std::vector<Item> claim;
    for (int line = 1; line <= 3; ++line) {
        const int number = 25 + line;
        claim.emplace_back(captioned(QStringLiteral("p%1").arg(number), QStringLiteral("(%1):").arg(number),
            QStringLiteral("Tytuł prawny, z którego wynika wierzytelność stanowiącą podstawę wypłaty przychodów "
                           "(dochodów) - %1")
                .arg(line),
            "Wypełniane w przypadku braku rachunku.")
                               .maxLength(240));
    }
    // The position of a button is the value stored in p29. Both the conditions below and the
    // clearing rules in version2() count on 1 for duty paid, 2 for duty not charged and 3 for
    // exemption, so the order cannot change in one place alone.
    Box duty(Box::Kind::Options, p(29));
    duty.labelled("Opłata skarbowa (29):")
        .buttons({"dokonano zapłaty opłaty skarbowej", "nie pobrano opłaty skarbowej",
            "zwolnienie lub wyłączenie od opłaty skarbowej"})
        .help("Opłata skarbowa", "[Stamp duty]");
    // Title and help are shared by 29.4 and 29.5, which ask for the same thing under different
    // options.
    const QString basis = QStringLiteral("Opłata skarbowa - Podstawa prawna");
    const QString basisText = QStringLiteral("[Stamp duty - legal basis]");
    // The conditions repeat the options in the clearedUnless() rules of version2(): 1 for p29a to
    // p29c, 2 for p29d, 3 for p29e. Going from option 1 to 2 disables amount, date and receipt
    // here, while the rules set them to 0, an empty date and an empty text. A new detail box needs
    // both halves, or it would either keep a value of an option no longer chosen or stay open
    // while its value is cleared.
    return tab("C.2, D",
        {section(" C.2. Tytuł prawny, z którego wynika wierzytelność - podstawa wypłaty przychodów", std::move(claim)),
            section(" D. Adnotacja dotycząca opłaty skarbowej",
                {duty,
                    captioned(
                        "p29a", "Wysokość zapłaty (29.1):", "Opłata skarbowa - wysokość kwoty", "[Stamp duty - amount]")
                        .mask(masks::sheetAmount)
                        .enabledWhen(p(29) == 1),
                    captioned("p29b", "Data zapłaty (29.2):", "Opłata skarbowa - data wpłaty", date)
                        .enabledWhen(p(29) == 1),
                    captioned("p29c", "Pokwitowanie (29.3):",
                        "Opłata skarbowa - numer pokwitowania lub numer rachunku bankowego urzędu gminy (miasta)",
                        "[Stamp duty - number of receipt or number of bank account of the community (municipality) "
                        "office]")
                        .maxLength(240)
                        .enabledWhen(p(29) == 1),
                    captioned("p29d", "Podstawa prawna (29.4):", basis, basisText)
                        .maxLength(240)
                        .enabledWhen(p(29) == 2),
                    captioned("p29e", "Podstawa prawna (29.5):", basis, basisText)
                        .maxLength(240)
                        .enabledWhen(p(29) == 3)})});
}

} // namespace

// Handed to the form by version2(). The tabs follow the paper's numbers: 1 to 14, 15 to 25, then
// 26 to 29.
Page page()
{
    return {"pagForm", {applicant(), payerAndAccount(), claimAndDuty()}};
}

} // namespace tarvo::forms::cfr2_02
