// The four tabs of the IKE-1 information: the office and the filer, the saver, the payments and the payout, and the
// person responsible with the annexes.
#include "forms/blocks/addressboxes.h"
#include "forms/blocks/boxes.h"
#include "forms/blocks/narrow.h"
#include "forms/blocks/saver.h"
#include "forms/ike1_02/ike1_02.h"

namespace tarvo::forms::ike1_02 {

using namespace declaration;
using narrow::box;

namespace {

const QString date = QStringLiteral("(dzień-miesiąc-rok)");
// Starts with a space because it is appended directly to captions such as "Nazwa pełna".
const QString filer = QStringLiteral(" instytucji finansowej lub syndyka");

// One number serves as both the box number and the field name, so amount(38, …) is bound to p38.
// It suits amounts whose field in the main record is named after its box.
Box amount(int number, const QString& caption, const QString& title, const QString& help = {})
{
    return box(p(number), number, caption, title, help).mask(masks::sheetAmount);
}

/// A count of sheets, which only adding and deleting them changes.
Box count(const QString& field, int number, const QString& caption, const QString& title)
{
    // The value comes from countInto in attachAnnexes, which names the same fields; computed()
    // keeps the box from being typed into.
    return box(f(field), number, caption, title).mask(masks::attachments).computed();
}

Tab officeAndFiler()
{
    // The user picks the office by its code in info_uskid. The name that goes with it, info_us,
    // has no box here and is filled by a rule in ike1_02.cpp.
    Box office = dictionaryBox(f("info_uskid"), 4, "Urząd", "usk");
    office.help("Naczelnik urzędu skarbowego, do którego adresowana jest informacja");
    // The address block starts at box 8 and runs to 17, which is why the IKE designation below is
    // box 18. The blocks's own labels are reused to build the help titles.
    std::vector<Item> seat = eachBox(addressBoxes(formCursor, "dane_", 8, AddressEntry::Typed), [](Box& box) {
        const QString label = box.label();
        // Cuts the label at its last " (" so that a note in brackets stays out of the help: "X
        // (Y)" gives "X" and then the filer's words. Without a bracket lastIndexOf returns -1, and
        // left(-1) gives the whole label, so such labels pass unchanged.
        box.help(label.left(label.lastIndexOf(QStringLiteral(" ("))) + filer);
    });
    return tab("A, B",
        {Label{" Informacja IKE-1", {}, {}},
            textBox(f("dane_nip"), 1, "NIP", 13, "Numer Identyfikacji Podatkowej składającego informację"),
            section(" A. Miejsce składania informacji", {office}),
            section(" B.1.1. Dane identyfikacyjne instytucji finansowej lub syndyka",
                {textBox(f("dane_nazwa"), 5, "Nazwa pełna", 240, "Nazwa pełna" + filer),
                    textBox(f("dane_nazwaskr"), 6, "Nazwa skrócona", 70, "Nazwa skrócona" + filer),
                    textBox(f("dane_regon"), 7, "REGON", 14, "Identyfikator REGON" + filer)}),
            section(" B.1.2. Adres siedziby instytucji finansowej lub syndyka", std::move(seat)),
            section(" B.2. Oznaczenie IKE oszczędzającego",
                {textBox(f("p18"), 18, "Oznaczenie IKE", 240, "Oznaczenie IKE oszczędzającego")})});
}

Tab saverTab()
{
    // Both blocks number their boxes on from the start given. Together they cover boxes 19 to 35
    // of the record, so a box added to the first block would run into the 26 at which the address
    // begins.
    return tab("C",
        {section(" C.1. Dane identyfikacyjne oszczędzającego", saver::identification(19)),
            section(" C.2. Adres zamieszkania oszczędzającego", saver::residence(26))});
}

Tab paymentsAndPayout()
{
    // Boxes 37 and 41 are computed, as rules() sums them from the IKE-1/A and IKE-1/C sheets,
    // while 38 and 40 are typed in. Dropping computed() from either would let a user type over a
    // figure that belongs to the annexes.
    return tab("D, E, F",
        {section(" D. Dane o wpłatach",
             {box(p(36), 36, "Data pierwszej wpłaty",
                  "Data pierwszej wpłaty lub data przyjęcia pierwszej wypłaty transferowej", date),
                 amount(37, "Suma wpłat ogółem w okresie oszczędzania", "Suma wpłat ogółem w okresie oszczędzania",
                     "Suma kwot z pozycji \u201eRAZEM\u201d wszystkich załączników IKE-1/A.")
                     .computed(),
                 amount(38, "Suma wpłaconych składek podstawowych", "Suma wpłaconych składek podstawowych",
                     "W przypadku gdy na IKE oszczędzającego dokonano wypłaty transferowej z programu "
                     "emerytalnego.")}),
            section(" E. Dane o wysokości wypłaty wg art.34 ust.1 pkt 1 albo art.46 ustawy",
                {box(p(39), 39, "Data wypłaty", "Data wypłaty", date),
                    amount(40, "Wysokość wypłaty", "Wysokość wypłaty")}),
            section(" F. Informacja o dokonanych częściowych zwrotach z IKE",
                {amount(41, "Wysokość częściowych zwrotów na podstawie IKE-1/C",
                    "Wysokość dokonanych częściowych zwrotów na podstawie załącznika IKE-1/C")
                        .computed()})});
}

Tab personAndAnnexes()
{
    // Also begins with a space, to be joined to the captions.
    const QString person = QStringLiteral(" osoby odpowiedzialnej za sporządzenie informacji");
    // The copies of decisions in box 47 are counted by hand, unlike the three annex counts after
    // it. The numbering goes from 45 to 47, and the record has no field for 46 either. The date in
    // box 45 also decides the month under which the form is kept.
    return tab("G, H",
        {section(" G. Dane osoby odpowiedzialnej za sporządzenie informacji",
             {textBox(f("info_imie"), 42, "Imię", 30, "Imię" + person),
                 textBox(f("info_nazwisko"), 43, "Nazwisko", 81, "Nazwisko" + person),
                 textBox(f("info_funkcja"), 44, "Funkcja", 240, "Funkcja" + person),
                 box(f("info_data"), 45, "Data", "Data sporządzenia informacji", date)}),
            section(" H. Informacje o załącznikach",
                {box(f("info_kopia"), 47, "Kopie decyzji", "Liczba dołączonych kopii decyzji organu rentowego")
                        .mask(masks::attachments),
                    count("info_ike1a", 48, "IKE-1/A", "Liczba dołączonych załączników IKE-1/A"),
                    count("info_ike1b", 49, "IKE-1/B", "Liczba dołączonych załączników IKE-1/B"),
                    count("info_ike1c", 50, "IKE-1/C", "Liczba dołączonych załączników IKE-1/C")})});
}

} // namespace

Page page()
{
    // The tabs follow the order of the box numbers, from 1 to 50.
    return {"pagForm", {officeAndFiler(), saverTab(), paymentsAndPayout(), personAndAnnexes()}};
}

} // namespace tarvo::forms::ike1_02
