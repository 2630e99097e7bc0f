// Tabs "F" to "K, L" of the return: the monthly and quarterly advances, the tax against them, the company that
// represents the group and the statement of the person responsible for the computation.
#include "forms/blocks/boxes.h"
#include "forms/cit8a/pages/pages.h"

namespace tarvo::forms::cit8a {

using namespace declaration;

namespace {

// Describes the last four tabs, where the tax due from box 51 meets the advances. The totals 75
// and 84 feed the comparison in boxes 85 and 86, while the advances paid, typed in box 87, decide
// between payment 88 and overpayment 89. The values of the computed boxes come from the rules in
// rules.cpp, which use the same numbers. The closing tab holds named fields of the representing
// company and the responsible person, which take no part in the computation.
const QString representing = QStringLiteral("spółki reprezentującej podatkową grupą kapitałową");

Tab monthly()
{
    // Boxes 52 to 74 and the total in 75. The rule for 75 sums 23 boxes from 52 on by its own
    // count, so the two must change together.
    return tab("F", {section(" F. Należne zaliczki miesięczne wg art.25 ust.1 i 1a", advances(52, 23, "Miesiąc"))});
}

Tab quarterly()
{
    // Boxes 76 to 83 and the total in 84, summed by a rule with its own count of eight. If both
    // tabs are filled, the rules compare the tax with the monthly total: with 900 in box 75 and
    // 800 in box 84, the 900 counts.
    return tab("G",
        {section(" G. Należne zaliczki kwartalne wg art.25 ust.1b i 1c",
            advances(76, 8, "Kwartał", "Jeżeli wypełniono część F, części G nie wypełnia się."))});
}

Tab settlement()
{
    // With tax of 2 246 and declared advances of 2 000, box 85 is 246 and box 86 is 0; with 2 500
    // paid, box 88 is 0 and box 89 is 254. If the totals 75 and 84 are both 0, boxes 85 and 86
    // stay 0 whatever the tax, but 88 and 89 are still computed.
    return tab("H, I, J",
        {section(" H. Różnica pomiędzy podatkiem należnym a należnymi zaliczkami",
             {amount(85, "Różnica pomiędzy podatkiem a sumą zaliczek",
                  "Różnica pomiędzy podatkiem należnym a sumą należnych zaliczek za rok podatkowy",
                  "Od kwoty z poz.51 należy odjąć kwotę z poz.75 lub 84. Jeżeli różnica jest liczbą ujemną, należy "
                  "wpisać 0.")
                     .computed(),
                 amount(86, "Różnica pomiędzy sumą zaliczek a podatkiem",
                     "Różnica pomiędzy sumą należnych zaliczek za rok podatkowy a podatkiem należnym",
                     "Od kwoty z poz.75 lub 84 należy odjąć kwotę z poz.51. Jeżeli różnica jest liczbą ujemną, "
                     "należy wpisać 0.")
                     .computed()}),
            section(" I. Kwota do zapłaty / nadpłata",
                {amount(87, "Suma wpłaconych zaliczek", "Suma zaliczek wpłaconych przez podatnika"),
                    amount(88, "Do zapłaty", "Kwota do zapłaty",
                        "Od kwoty z poz.51 należy odjąć kwotę z poz.87. Jeżeli różnica jest liczbą ujemną, należy "
                        "wpisać 0.")
                        .computed(),
                    amount(89, "Nadpłata", "Nadpłata",
                        "Od kwoty z poz.87 należy odjąć kwotę z poz.51. Jeżeli różnica jest liczbą ujemną, należy "
                        "wpisać 0.")
                        .computed()}),
            section(" J. Inne zobowiązania podatkowe",
                {amount(90, "Odsetki",
                    "Kwota odsetek naliczonych od dnia zaliczenia do kosztów uzyskania przychodów wydatków na nabycie "
                    "lub wytworzenie we własnym zakresie składników majątku do dnia, w którym okres ich używania "
                    "przekroczył rok, lub do dnia zaliczenia ich do środków trwałych lub wartości niematerialnych i "
                    "prawnych-art.16e ust.1 pkt 4 i ust.2 ustawy")
                        .silent()})});
}

Tab companyAndStatement()
{
    // Only the country of the representing company is looked up; nothing else of it follows anywhere.
    std::vector<Item> seat = eachBox(seatOf("spol_", 93, representing), [](Box& box) {
        // The rule that fills spol_kraj from the code in spol_krajid depends on the country box,
        // so that one must not be silent.
        if (box.kind() != Box::Kind::Dictionary)
            box.silent();
    });
    const auto text = [](const QString& field, int number, const QString& caption, int width, const QString& title,
                          const QString& help = {}) {
        return numbered(f(field), number, caption).help(title, help).maxLength(width);
    };
    return tab("K, L",
        {section(" K.1. Dane identyfikacyjne spółki reprezentującej grupę kapitałową",
             {text("spol_nip", 91, "NIP", 13, "Identyfikator podatkowy NIP " + representing).silent(),
                 text("spol_nazwa", 92, "Nazwa firmy", 240, "Nazwa pełna " + representing).silent()}),
            section(" K.2. Adres siedziby spółki reprezentującej grupę kapitałową", std::move(seat)),
            section(" L. Oświadczenie osób odpowiedzialnych za obliczenie podatku",
                {text("info_nazwisko", 103, "Imię i nazwisko", 120,
                     "Imię i nazwisko osoby odpowiedzialnej za obliczenie podatku"),
                    dateBox(f("info_data"), 105, "Data").help("Data wypełnienia zeznania", "(dzień - miesiąc - rok)"),
                    text("info_telefon", 106, "Telefon", 40, "Podpis, pieczątka i telefon osoby wymienionej w poz.103")
                        .silent()})});
}

} // namespace

std::vector<Tab> tabsFToL()
{
    return {monthly(), quarterly(), settlement(), companyAndStatement()};
}

} // namespace tarvo::forms::cit8a
