// The three tabs of CIT-11R: the place and purpose, the taxpayer and its seat, and the tax base, the tax and the
// persons responsible for them.
#include "forms/blocks/addressboxes.h"
#include "forms/blocks/boxes.h"
#include "forms/blocks/ordzu.h"
#include "forms/cit11r/parts.h"

namespace tarvo::forms::cit11r {

using namespace declaration;

namespace {

// Shared by the help of the four date boxes: 4, 5, 21 and 27.
const QString dayMonthYear = QStringLiteral("(dzień-miesiąc-rok)");

// Takes the box by value and returns that copy, so a finished chain such as
// `dateBox(...).silent()` can be passed straight in. Without a text the help consists of its title
// alone.
Box described(Box box, const QString& title, const QString& text = {})
{
    box.help(title, text);
    return box;
}

// A text field with a limit on its length and a help title without text. The result is a box of
// its own, to which callers can still append `silent()`.
Box text(const QString& field, int number, const QString& caption, int width, const QString& title)
{
    return described(numbered(f(field), number, caption).maxLength(width), title);
}

// The two dates are silent, so a change in them is not passed on, while the office and the purpose
// do pass theirs on. Leaving the purpose box also runs the check that asks for an ORD-ZU, the
// justification that goes with a correction.
Tab placeAndPurpose()
{
    return tab("A",
        {Label{" Deklaracja CIT-11R", {}, {}},
            section(" A. Miejsce i cel składania deklaracji",
                {described(dateBox(f("info_okresod"), 4, "Za okres od").silent(), "Za okres od", dayMonthYear),
                    described(dateBox(f("info_okresdo"), 5, "do").silent(), "Za okres do", dayMonthYear),
                    described(dictionaryBox(f("info_uskid"), 6, "Urząd", "usk"),
                        "Urząd skarbowy, do którego adresowana jest deklaracja",
                        "Ilekroć jest mowa o urzędzie skarbowym - oznacza to urząd skarbowy, którym kieruje właściwy "
                        "według siedziby Morskiej Agencji naczelnik urzędu skarbowego"),
                    described(
                        optionBox(f("info_cel"), 7, "Cel formularza", {"złożenie deklaracji", "korekta deklaracji"})
                            .onLeave(purposeAsksForOrdZu()),
                        "Cel złożenia formularza",
                        "Zgodnie z art.81 Ordynacji podatkowej podatnik może skorygować złożoną deklarację poprzez "
                        "złożenie deklaracji korygującej wraz z dołączonym pisemnym uzasadnieniem przyczyn "
                        "korekty.")})});
}

Tab taxpayer()
{
    // Only the country of the seat passes its change on, which names it.
    const std::vector<Item> seat = eachBox(addressBoxes(formCursor, "dane_", 10, AddressEntry::Typed), [](Box& box) {
        // Built once, on the first call, and keyed by field name. A field that has no entry gets
        // an empty title from `value()` rather than an error, so a renamed address field would
        // lose its help unnoticed. Numbering of the address starts at 10 and the next tab opens
        // with box 20, which leaves room for ten boxes, as many as there are titles.
        static const QHash<QString, QString> titles{{"dane_krajid", "Kraj podatnika"},
            {"dane_wojewodztwo", "Województwo podatnika"}, {"dane_powiat", "Powiat podatnika"},
            {"dane_gmina", "Gmina podatnika"}, {"dane_ulica", "Ulica podatnika"}, {"dane_nrdomu", "Nr domu podatnika"},
            {"dane_nrlokalu", "Nr lokalu podatnika"}, {"dane_miejscowosc", "Miejscowość podatnika"},
            {"dane_kod", "Kod pocztowy podatnika"}, {"dane_poczta", "Poczta podatnika"}};
        box.help(titles.value(box.field().name()), {});
        // The country is recognised by its kind, not by its name. If another box of this block
        // became a dictionary, it would start passing its changes on as well.
        if (box.kind() != Box::Kind::Dictionary)
            box.silent();
    });
    return tab("B",
        {section(" B.1. Dane identyfikacyjne podatnika ",
             {text("dane_nip", 1, "NIP", 13, "Identyfikator podatkowy NIP podatnika"),
                 text("dane_nazwa", 8, "Nazwa pełna", 240, "Nazwa pełna podatnika"),
                 text("dane_regon", 9, "REGON", 14, "REGON podatnika")}),
            section(" B.2. Adres siedziby podatnika", seat)});
}

// Box 23 is marked as computed, and the two numeric entries above it, boxes 20 and 22, are left
// without `silent()` so that their changes are passed on. The date of the expense and the entries
// of section E are silent. These four boxes, 20 to 23, are the ones that the Ministry document
// carries as its detailed items; nothing of section E is written there by name.
Tab taxAndStatement()
{
    return tab("C, D, E",
        {section(" C. Podstawa opodatkowania",
             {described(numbered(p(20), 20, "Dochód wydatkowany na inne cele niż statutowe").mask(masks::sheetAmount),
                  "Kwota dochodu wydatkowana na inne cele niż cele statutowe lub inne cele określone w art.17 ust.1 "
                  "ustawy"),
                 described(dateBox(p(21), 21, "Data dokonania wydatku").silent(),
                     "Data dokonania wydatku wykazanego w poz.20", dayMonthYear)}),
            section(" D. Obliczenie należnego podatku",
                {described(
                     numbered(p(22), 22, "Stawka podatku").mask(masks::attachments), "Stawka podatku (art.22 ustawy)"),
                    Label{"%", {}, {}},
                    described(numbered(p(23), 23, "Podatek należny").mask(masks::sheetAmount).computed(),
                        "Podatek należny", "(podaje się po zaokrągleniu do pełnych złotych)")}),
            section(" E. Oświadczenie osób odpowiedzialnych za podanie danych oraz obliczenie podatku",
                {text("info_nazwisko1", 24, "Osoba od danych", 81,
                     "Imię i nazwisko osoby odpowiedzialnej za podanie wymaganych danych")
                        .silent(),
                    // Narrower than box 24, as the paper form has it.
                    text("info_nazwisko2", 25, "Osoba od podatku", 30,
                        "Imię i nazwisko osoby odpowiedzialnej za obliczenie podatku")
                        .silent(),
                    described(
                        dateBox(f("info_data"), 27, "Data").silent(), "Data wypełnienia deklaracji", dayMonthYear),
                    text("info_telefon", 28, "Telefon", 20, "Telefon osoby wymienionej w poz.25").silent()})});
}

} // namespace

// The tabs appear in the order listed, but the box numbers don't follow it: the first tab starts
// with box 4, while box 1, the NIP, stands in the second. A box can thus move between tabs without
// being renumbered.
Page declarationPage()
{
    return {"pagForm", {placeAndPurpose(), taxpayer(), taxAndStatement()}};
}

} // namespace tarvo::forms::cit11r
