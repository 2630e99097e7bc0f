// Tabs "A" to "C, D" of the CIT-8B return: office and purpose, the group and its seat, the attachments and the
// group's capital and expenditure.
#include "forms/blocks/boxes.h"
#include "forms/blocks/ordzu.h"
#include "forms/cit8a/pages/pages.h"
#include "forms/cit8b/pages/pages.h"

namespace tarvo::forms::cit8b {

using namespace declaration;
using cit8a::amount;

namespace {

// In the genitive, because it completes phrases such as "Nazwa pełna " and is also handed to
// `seatOf` for the help of the address boxes.
const QString groupName = QStringLiteral("podatkowej grupy kapitałowej");

// Boxes 3 to 6. The action on the purpose is tied to leaving the box, so it sees the choice
// between filing and correction once it has been made.
Tab placeAndPurpose()
{
    return tab("A",
        {Label{" Zeznanie CIT-8B", {}, {}},
            section(" A. Miejsce i cel składania zeznania",
                {dateBox(f("info_okresOd"), 3, "Za okres od").help("Za okres od", "(dzień-miesiąc-rok)"),
                    dateBox(f("info_okresDo"), 4, "do").help("Za okres do", "(dzień-miesiąc-rok)"),
                    dictionaryBox(f("info_uskid"), 5, "Urząd", "usk")
                        .help("Urząd skarbowy, do którego adresowana jest deklaracja",
                            "Ilekroć jest mowa o urzędzie skarbowym - oznacza to urząd skarbowy, którym kieruje "
                            "właściwy dla podatnika naczelnik urzędu skarbowego."),
                    optionBox(f("info_cel"), 6, "Cel formularza", {"złożenie zeznania", "korekta zeznania"})
                        .help("Cel złożenia formularza",
                            "Zgodnie z art.81 Ordynacji podatkowej podatnik może skorygować złożoną deklarację "
                            "poprzez złożenie deklaracji korygującej wraz z dołączonym pisemnym uzasadnieniem "
                            "przyczyn korekty.")
                        .onLeave(purposeAsksForOrdZu())})});
}

// Boxes 1 and 7, then the seat numbered from 8. Thirteen characters hold a NIP of ten digits with
// its three dashes, as in 123-456-78-90. The prefix "dane_" selects the group's address fields;
// the representing company uses the same builder with "spol_".
Tab group()
{
    return tab("B",
        {section(" B.1. Dane identyfikacyjne podatkowej grupy kapitałowej",
             {numbered(f("dane_nip"), 1, "NIP").help("Identyfikator podatkowy NIP " + groupName).maxLength(13),
                 numbered(f("dane_nazwa"), 7, "Nazwa firmy").help("Nazwa pełna " + groupName).maxLength(240)}),
            section(" B.2. Adres siedziby podatkowej grupy kapitałowej", cit8a::seatOf("dane_", 8, groupName))});
}

// The three counts are shown but not typed: they follow from the attached sheets, and on writing
// to the Ministry document a zero count drops its element. Boxes 22 and 23 are silent, since no
// other box of the return is worked out from them.
Tab attachmentsAndFigures()
{
    // The counts live in named fields, not in fields derived from the box number, so the helper
    // takes both the field and the number.
    const auto count = [](const QString& field, int number, const QString& caption, const QString& title) {
        return numbered(f(field), number, caption).help(title).mask(masks::attachments).computed();
    };
    return tab("C, D",
        {section(" C. Informacja o załącznikach",
             {count("info_citst", 18, "CIT-ST", "Liczba dołączonych załączników CIT-ST."),
                 count("info_citd", 19, "CIT-D", "Liczba dołączonych załączników CIT-D."),
                 count("info_spr2", 20, "Sprawozdanie",
                     "Sprawozdanie o realizacji uznanej metody ustalania ceny transakcyjnej")}),
            section(" D. Informacje dodatkowe podatkowej grupy kapitałowej",
                {optionBox(
                     f("dane_dokumentacja"), 21, "Grupa była obowiązana do sporządzania dokumentacji", {"tak", "nie"})
                        .help("Czy grupa kapitałowa była obowiązana do sporządzenia dokumentacji, o której mowa w "
                              "art.9a ust.1 ustawy"),
                    amount(22, "Łączny kapitał zakładowy spółek",
                        "Łączny kapitał zakładowy spółek wchodzących w skład podatkowej grupy kapitałowej na ostatni "
                        "dzień roku podatkowego")
                        .silent(),
                    amount(23, "Wydatki inwestycyjne dokonane w roku podatkowym",
                        "Kwota wydatków inwestycyjnych dokonana w roku podatkowym - art.1a ust.2 pkt 3 lit.a ustawy w "
                        "brzmieniu nadanym przez art.1 pkt 1 ustawy z dnia 13 października 1995 r. o zmianie ustawy o "
                        "podatku dochodowym od osób prawnych (Dz.U. Nr 142, poz.704)")
                        .silent()})});
}

} // namespace

// The order here is the order of the tabs on the page, and it follows the box numbers from 1 to
// 23.
std::vector<Tab> tabsAToD()
{
    return {placeAndPurpose(), group(), attachmentsAndFigures()};
}

// Joins the three groups of tabs into one page: three from here, four of section E and four from F
// on, eleven in all.
Page returnPage()
{
    Page page{"pagForm", tabsAToD()};
    // The braced list keeps both vectors alive for the whole loop. Its elements are constant, so
    // the tabs are copied into the page and not moved. Swapping the two calls would put section F
    // before section E.
    for (const auto& tabs : {tabsOfE(), tabsFToL()})
        for (const Tab& tab : tabs)
            page.tabs.push_back(tab);
    return page;
}

} // namespace tarvo::forms::cit8b
