// The five tabs of the IKE-2 information: the issuing institution, the financial institution with the account, the
// saver, then the payments, transfers, refunds and the person responsible.
#include "forms/blocks/addressboxes.h"
#include "forms/blocks/boxes.h"
#include "forms/blocks/narrow.h"
#include "forms/blocks/saver.h"
#include "forms/ike2_01/ike2_01.h"

namespace tarvo::forms::ike2_01 {

using namespace declaration;
using narrow::box;

namespace {

// Passed as the help text of each date box on these tabs: 45, 49, 52, 56 and 62.
const QString date = QStringLiteral("(dzień-miesiąc-rok)");

/// The name of a box as its label gives it, without the number: "Województwo (5):" is "Województwo".
QString nameOf(const Box& box)
{
    // The text is cut at the last " (", so a bracket earlier in the name survives. A label without
    // " (" comes back whole, because lastIndexOf() then gives -1 and left() returns the entire
    // string for a negative length.
    QString label = box.label();
    return label.left(label.lastIndexOf(QStringLiteral(" (")));
}

/// A seat or a residence: each box's help is its name followed by whose address it is.
std::vector<Item> address(const QString& prefix, int first, const QString& whose)
{
    // The two texts are joined with nothing between them, so whose must begin with a space:
    // "Województwo" and " siedziby instytucji finansowej" make one phrase. The names are read from
    // labels already built, which keeps help and label the same when the address block changes.
    return eachBox(
        addressBoxes(formCursor, prefix, first, AddressEntry::Typed), [&](Box& box) { box.help(nameOf(box) + whose); });
}

// Boxes 1 to 13. The three widths repeat those of the dane_ fields in mainRecord() and have to
// change together with them. The address starts at 4 and takes the numbers up to 13, so
// institution() can go on from 14.
Tab issuer()
{
    // Starts with a space because it is appended straight to a name or to " siedziby".
    const QString whose = QStringLiteral(" instytucji wystawiającej informację");
    return tab("A",
        {Label{" Informacja IKE-2", {}, {}},
            section(" A.1.1. Dane identyfikacyjne instytucji wystawiającej informację",
                {textBox(f("dane_nip"), 1, "NIP", 13, "Numer Identyfikacji Podatkowej NIP" + whose),
                    textBox(f("dane_nazwa"), 2, "Nazwa pełna", 240, "Nazwa pełna" + whose),
                    textBox(f("dane_regon"), 3, "REGON", 14, "Identyfikator REGON" + whose)}),
            section(" A.1.2. Adres siedziby instytucji wystawiającej informację",
                address("dane_", 4, " siedziby" + whose))});
}

// Boxes 14 to 27. The address takes 17 to 26, which is why the account's own box is numbered 27
// although it shares the fina_ prefix with the boxes before the address.
Tab institution()
{
    const QString whose = QStringLiteral(" instytucji finansowej");
    return tab("B",
        {section(" B.1.1. Dane identyfikacyjne instytucji finansowej",
             {textBox(f("fina_nazwa"), 14, "Nazwa pełna", 240, "Nazwa pełna" + whose),
                 textBox(f("fina_nazwaskr"), 15, "Nazwa skrócona", 70, "Nazwa skrócona" + whose),
                 textBox(f("fina_regon"), 16, "REGON", 14, "Identyfikator REGON" + whose)}),
            section(" B.1.2. Adres siedziby instytucji finansowej", address("fina_", 17, " siedziby" + whose)),
            section(" B.2. Oznaczenie IKE oszczędzającego",
                {textBox(f("fina_ike"), 27, "Oznaczenie IKE", 240, "Oznaczenie IKE oszczędzającego")})});
}

// The function and the namespace of the shared saver block have the same name. That works because
// a name before "::" is looked up among namespaces and types only. Identification starts at 28 and
// residence at 35, and together they must end at 44, since payments() begins with 45.
Tab saver()
{
    return tab("C",
        {section(" C.1. Dane identyfikacyjne oszczędzającego", saver::identification(28)),
            section(" C.2. Adres zamieszkania oszczędzającego", saver::residence(35))});
}

// One number gives both the field and the label, so the two can't drift apart: amount(47, ...)
// binds p47 and shows 47. Use it only for fields that mainRecord() declares as currency, as 47,
// 50, 53, 57 and 58 are.
Box amount(int number, const QString& caption, const QString& title, const QString& help = {})
{
    return box(p(number), number, caption, title, help).mask(masks::sheetAmount);
}

// Boxes 45 to 55. Institution names and the title of the transfer are textBox items with the 240
// characters of their fields; dates and sums go through box() and amount().
Tab payments()
{
    // Shared by the sums of transfers received (50) and made (53).
    const QString securities = QStringLiteral("W przypadku transferu papierów wartościowych wpisuje się również "
                                              "rodzaj i liczbę tych papierów zgromadzonych w podmiocie prowadzącym "
                                              "działalność maklerską.");
    // Shared by the institutions in 51 and 54, whichever way the transfer goes.
    const QString programme = QStringLiteral("W przypadku, gdy wypłata transferowa dokonywana jest z programu "
                                             "emerytalnego, w pozycji tej podaje się dane zarządzającego i "
                                             "pracodawcy prowadzącego program emerytalny.");
    // The year in box 46 is a text field of four characters in the record, so the box has both the
    // year mask and a limit of 4.
    return tab("D.1-4",
        {section(" D. Dane o wpłatach i wypłatach transferowych",
             {box(p(45), 45, "Data pierwszej wpłaty lub wypłaty",
                 "Data pierwszej wpłaty lub data przyjęcia pierwszej wypłaty transferowej", date)}),
            section(" D.1. Suma wpłat w każdym roku kalendarzowym",
                {box(p(46), 46, "Rok", "Dane o wpłatach w każdym roku kalendarzowym - Rok")
                        .mask(masks::year)
                        .maxLength(4),
                    amount(47, "Suma wpłat", "Suma wpłat w danym roku kalendarzowym"),
                    textBox(f("p48"), 48, "Nazwa instytucji", 240,
                        "Suma wpłat w danym roku kalendarzowym - Nazwa instytucji finansowej przyjmującej wpłatę")}),
            section(" D.2. Informacja o przyjętych wypłatach transferowych",
                {box(p(49), 49, "Data wypłaty", "Data przyjęcia wypłaty transferowej", date),
                    amount(50, "Wysokość wypłaty", "Wysokość przyjętej wypłaty transferowej", securities),
                    textBox(f("p51"), 51, "Nazwa instytucji", 240,
                        "Nazwa instytucji finansowej dokonującej wypłaty transferowej", programme)}),
            section(" D.3. Informacja o dokonaniu wypłaty transferowej",
                {box(p(52), 52, "Data wypłaty", "Data dokonania wypłaty transferowej", date),
                    amount(53, "Wysokość wypłaty", "Wysokość dokonanej wypłaty trabsferowej", securities),
                    textBox(f("p54"), 54, "Nazwa instytucji", 240,
                        "Nazwa instytucji finansowej, do której dokonywana jest wypłata transferowa", programme)}),
            section(" D.4. Tytuł wypłaty transferowej",
                {textBox(f("p55"), 55, "Tytuł wypłaty", 240, "Tytuł wypłaty transferowej",
                    "Wypełnia się w przypadku, gdy podstawą dokonania wypłaty transferowej jest art.21 ust.4 ustawy "
                    "z dnia 20 kwietnia 2004 r. o indywidualnych kontach emerytalnych.")})});
}

// Boxes 56 to 62. The person's info_ fields come last here but first in the record; the link is by
// field name, so the two orders are independent. The date in box 62 also gives the month under
// which version1() files the form.
Tab refundsAndPerson()
{
    const QString person = QStringLiteral(" osoby odpowiedzialnej za sporządzenie informacji");
    return tab("D.5-6, E",
        {section(" D.5. Informacja o dokonaniu częściowego zwrotu",
             {box(p(56), 56, "Data zwrotu", "Data dokonania częściowego zwrotu", date),
                 amount(57, "Wysokość zwrotu", "Wysokość dokonanego częściowego zwrotu")}),
            section(" D.6. Suma wpłaconych składek transferowych",
                {amount(58, "Suma składek", "Suma wpłaconych składek podstawowych",
                    "Wypełnia się w przypadku, gdy na IKE oszczędzającego dokonano wypłaty transferowej z programu "
                    "emerytalnego.")}),
            section(" E. Dane osoby odpowiedzialnej za sporządzenie informacji",
                {textBox(f("info_imie"), 59, "Imię", 30, "Imię" + person),
                    textBox(f("info_nazwisko"), 60, "Nazwisko", 81, "Nazwisko" + person),
                    textBox(f("info_funkcja"), 61, "Funkcja", 240, "Funkcja" + person),
                    box(f("info_data"), 62, "Data", "Data sporządzenia informacji", date)})});
}

} // namespace

// The tabs stand in the order of their box numbers: 1 to 13, 14 to 27, 28 to 44, 45 to 55, 56 to
// 62. Each builder has its first number written in, so an added or removed box means renumbering
// the builders after it.
Page page()
{
    return {"pagForm", {issuer(), institution(), saver(), payments(), refundsAndPerson()}};
}

} // namespace tarvo::forms::ike2_01
