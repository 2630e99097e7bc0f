// Tabs "F" to "K, L" of the CIT-8B return: the monthly and quarterly advances, the tax against them, the company
// that represents the group and the statement of the person responsible for the computation.
#include "forms/blocks/boxes.h"
#include "forms/cit8a/pages/pages.h"
#include "forms/cit8b/pages/pages.h"

namespace tarvo::forms::cit8b {

using namespace declaration;
using cit8a::amount;

namespace {

// In the genitive, to complete the help titles of the company's NIP, name and seat.
const QString representing = QStringLiteral("spółki reprezentującej podatkową grupą kapitałową");

// Takes text and not numbers, because one side may name two boxes: `floored("61", "85 lub 94")`
// tells the user to subtract box 85 or 94 from box 61. Both values go in with a single `arg` call,
// so a marker inside the first could not be replaced by the second.
QString floored(const QString& from, const QString& less)
{
    return QStringLiteral("Od kwoty z poz.%1 należy odjąć kwotę z poz.%2. Jeżeli różnica jest liczbą ujemną, należy "
                          "wpisać 0.")
        .arg(from, less);
}

// The computed boxes come in mirrored pairs, of which at most one is above zero. With a tax of
// 1000 in box 61 and advances of 700, box 95 shows 300 and box 96 shows 0. If 1200 was paid in box
// 97, box 98 shows 0 and the overpayment in box 99 is 200. Only 97 and 100 are typed, and 100 is
// silent because it enters neither pair.
Tab settlement()
{
    return tab("H, I, J",
        {section(" H. Różnica pomiędzy podatkiem należnym a należnymi zaliczkami",
             {amount(95, "Różnica pomiędzy podatkiem a sumą zaliczek",
                  "Różnica pomiędzy podatkiem należnym a sumą należnych zaliczek za rok podatkowy",
                  floored("61", "85 lub 94"))
                     .computed(),
                 amount(96, "Różnica pomiędzy sumą zaliczek a podatkiem",
                     "Różnica pomiędzy sumą należnych zaliczek za rok podatkowy a podatkiem należnym",
                     floored("85 lub 94", "61"))
                     .computed()}),
            section(" I. Kwota do zapłaty / nadpłata",
                {amount(97, "Suma wpłaconych zaliczek", "Suma zaliczek wpłaconych przez podatnika"),
                    amount(98, "Do zapłaty", "Kwota do zapłaty", floored("61", "97")).computed(),
                    amount(99, "Nadpłata", "Nadpłata", floored("97", "61")).computed()}),
            section(" J. Inne zobowiązania podatkowe",
                {amount(100, "Odsetki",
                    "Kwota odsetek naliczonych od dnia zaliczenia do kosztów uzyskania przychodów wydatków na nabycie "
                    "lub wytworzenie we własnym zakresie składników majątku do dnia, w którym okres ich używania "
                    "przekroczył rok, lub do dnia zaliczenia ich do środków trwałych lub wartości niematerialnych i "
                    "prawnych-art.16e ust.1 pkt 4 i ust.2 ustawy")
                        .silent()})});
}

// Builds the seat first, so that its boxes can be adjusted before the section takes them over.
Tab companyAndStatement()
{
    // Only the country of the representing company is looked up; nothing else of it follows anywhere.
    std::vector<Item> seat = eachBox(cit8a::seatOf("spol_", 103, representing), [](Box& box) {
        // The dictionary box keeps its reaction to changes, which its lookup needs; the remaining
        // address boxes lose theirs.
        if (box.kind() != Box::Kind::Dictionary)
            box.silent();
    });
    // The fields here have names of their own, so the box number serves only for the caption and
    // has to be given beside the field.
    const auto text = [](const QString& field, int number, const QString& caption, int width, const QString& title) {
        return numbered(f(field), number, caption).help(title).maxLength(width);
    };
    return tab("K, L",
        {section(" K.1. Dane identyfikacyjne spółki reprezentującej grupę kapitałową",
             {text("spol_nip", 101, "NIP", 13, "Identyfikator podatkowy NIP " + representing).silent(),
                 text("spol_nazwa", 102, "Nazwa firmy", 240, "Nazwa pełna " + representing).silent()}),
            section(" K.2. Adres siedziby spółki reprezentującej grupę kapitałową", std::move(seat)),
            section(" L. Oświadczenie osób odpowiedzialnych za obliczenie podatku",
                {text("info_nazwisko", 113, "Imię i nazwisko", 120,
                     "Imię i nazwisko osoby odpowiedzialnej za obliczenie i pobranie podatku"),
                    dateBox(f("info_data"), 115, "Data").help("Data wypełnienia zeznania", "(dzień - miesiąc - rok)"),
                    text("info_telefon", 116, "Telefon", 40, "Telefon osoby wymienionej w poz.113").silent()})});
}

} // namespace

// The arguments of `advances` are the first box and the number of advances: 23 from 62 end at 84
// and leave 85 for the total, 8 from 86 end at 93 and leave 94. The same limits are used in the
// Ministry document. Sections F and G exclude each other, which is why the settlement speaks of
// box 85 or 94.
std::vector<Tab> tabsFToL()
{
    return {
        tab("F", {section(" F. Należne zaliczki miesięczne wg art.25 ust.1 i 1a", cit8a::advances(62, 23, "Miesiąc"))}),
        tab("G",
            {section(" G. Należne zaliczki kwartalne wg art.25 ust.1b i 1c",
                cit8a::advances(86, 8, "Kwartał", "Jeżeli wypełniono część F, części G nie wypełnia się."))}),
        settlement(), companyAndStatement()};
}

} // namespace tarvo::forms::cit8b
