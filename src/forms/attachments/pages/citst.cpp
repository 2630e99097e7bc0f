// The pages of a CIT-ST sheet: its header, the taxpayer, the total of employees, eighteen establishments three to a
// tab, and the statement that the return itself holds.
#include "forms/attachments/pages/pages.h"
#include "forms/blocks/addressboxes.h"
#include "forms/blocks/boxes.h"

namespace tarvo::forms::attachments {

using namespace declaration;

namespace {

// Assembles one page from small builders, each returning a finished tab whose boxes are bound to
// fields through a cursor. The builders share only the cursor and the date hint below, so what
// ties them together is the box numbering and the order in which citstPage appends the tabs.
// Values that come from elsewhere are marked computed, while the establishments are open for
// typing. The last tab reads through f() instead of the sheet's cursor.
const Cursor citst("c_citst");
const QString dayMonthYear = QStringLiteral("(dzień - miesiąc - rok)");

// The period, the sheet numbers and the office are marked computed. Both option boxes disable
// choices 1 and 2, which are as many as they have texts, so the purpose and the manner of filing
// are shown here but not chosen.
Tab placeAndPurpose()
{
    // The number of the sheet and the count of sheets share position 6 on the form, so the lambda
    // fixes that number and only the field and texts vary.
    const auto sheet = [](const QString& field, const QString& caption, const QString& help) {
        return numbered(citst[field], 6, caption).help(caption, help).mask(masks::sheet).maxLength(7).computed();
    };
    return tab("A, B",
        {Label{" Informacja CIT-ST", {}, {}},
            dateBox(citst["info_okresOd"], 4, "Za okres od").help("Za okres od", dayMonthYear).computed(),
            dateBox(citst["info_okresDo"], 5, "do").help("Za okres do", dayMonthYear).computed(),
            sheet("info_zalno", "Nr dokumentu", "Należy podać kolejny numer dokumentu."),
            sheet("info_zalcount", "Liczba dokumentów", "Należy podać łączną liczbę składanych informacji."),
            section(" A. Miejsce składania informacji",
                {numbered(citst["info_us"], 7, "Urząd")
                        .help("Urząd skarbowy, do którego adresowane jest zeznanie")
                        .computed()}),
            section(" B. Cel i sposób składania informacji",
                {optionBox(citst["info_cel"], 8, "Cel formularza", {"złożenie informacji", "korekta informacji"})
                        .help("Cel złożenia informacji")
                        .disable(1)
                        .disable(2),
                    optionBox(citst["info_sposob"], 9, "Sposób składania",
                        {"w terminie wpłaty zaliczki na podatek", "z zeznaniem CIT-8"})
                        .help("Sposób składania", "Dotyczy również zeznania dla podatkowych grup kapitałowych.")
                        .disable(1)
                        .disable(2)}),
            // The sheet's own date, which the return's date overwrites whenever it is copied again.
            dateBox(citst["info_data"], 169, "Data").help("Data wypełnienia informacji", dayMonthYear).silent()});
}

// Identification and address are marked computed; the total of employees in box 22 is not, and
// takes a number under the count mask. The address is numbered from 12, so its boxes have to end
// by 21 to keep clear of it.
Tab taxpayer()
{
    const auto copied = [](const QString& field, int number, const QString& caption, int width, const QString& title) {
        return numbered(citst[field], number, caption).help(title).maxLength(width).computed();
    };
    return tab("C, D",
        {section(" C.1. Dane identyfikacyjne podatnika ",
             {copied("dane_nip", 1, "NIP", 13, "Numer Identyfikacji Podatkowej"),
                 copied("dane_nazwa", 10, "Nazwa pełna", 240, "Nazwa pełna"),
                 copied("dane_regon", 11, "REGON", 14, "Numer Identyfikacyjny REGON")}),
            section(" C.2. Adres siedziby podatnika",
                eachBox(addressBoxes(citst, "dane_", 12, AddressEntry::Copied),
                    [](Box& box) {
                        // The old title is read before the new one replaces it. It is cut at its
                        // first bracket and trimmed, so a title such as "Kraj (kod)" would become
                        // "Kraj siedziby"; one without a bracket is kept whole.
                        box.computed().help(box.help().title.section(u'(', 0, 0).trimmed() + " siedziby");
                    })),
            section(" D. Informacja o liczbie zatrudnionych",
                {numbered(citst.p(22), 22, "Liczba zatrudnionych - ogółem")
                        .help("Liczba zatrudnionych przez podatnika - ogółem",
                            "Należy podać liczbę osób zatrudnionych na podstawie umowy o pracę według stanu na ostatni "
                            "dzień miesiąca kończącego okres, za który składana jest informacja, lub na ostatni dzień "
                            "roku podatkowego, za który składane jest zeznanie.")
                        .mask(masks::count)})});
}

/// Establishment n, boxes b = 23 + 8 (n - 1) to b + 7; b + 3 stands for the municipality's name, which has no box.
Section establishment(int n)
{
    // Establishment 2 has fields such as "zak2_nazwa" and "zak2_regon"; the number is not padded.
    const QString prefix = QStringLiteral("zak%1_").arg(n);
    // Establishment 1 starts at 23, establishment 2 at 31 and establishment 18 at 159, whose last
    // box is 166, just before box 167 of the statement.
    const int b = 23 + 8 * (n - 1);
    const QString all =
        "Należy podać wszystkie zakłady (oddziały), w których pracownicy obowiązani są do świadczenia "
        "pracy na podstawie umowy o pracę. W przypadku podatnika prowadzącego działalność poprzez "
        "położony na terytorium RP zakład zagraniczny, należy podać liczbę pracowników zatrudnionych na "
        "podstawie umowy o pracę na terytorium RP.";
    // Adds the establishment's number to the help title, so "REGON" becomes "REGON 2", and
    // silences the box. The box is taken by value, so the changed copy is what the caller must
    // use.
    const auto described = [&](Box box, const QString& title, const QString& help) {
        return box.help(QStringLiteral("%1 %2").arg(title).arg(n), help).silent();
    };
    const auto text = [&](const QString& field, int number, const QString& caption, int width, const QString& title,
                          const QString& help) {
        return described(numbered(citst[prefix + field], number, caption).maxLength(width), title, help);
    };
    // Built apart from the lambdas above because, unlike the section's other boxes, it is not
    // silenced. It is bound to the municipality's id, chosen from the "gmi" dictionary, and its
    // help title is numbered by hand to match the rest.
    Box municipality = dictionaryBox(citst[prefix + "gminaid"], b + 2, "Gmina", "gmi");
    municipality.help(QStringLiteral("Gmina %1").arg(n), all);
    return section(QStringLiteral(" E. Liczba zatrudnionych w zakładach (oddziałach) (%1)").arg(n),
        {text("wojewodztwo", b, "Województwo", 36, "Nazwa województwa", all),
            text("powiat", b + 1, "Powiat", 36, "Nazwa powiatu", all), municipality,
            text("nazwa", b + 4, "Nazwa pełna", 240, "Nazwa zakładu (oddziału)", all),
            text("regon", b + 5, "REGON", 14, "REGON",
                "Wypełniać w przypadku posiadania numeru REGON przez zakład (oddział)."),
            described(numbered(citst[prefix + "ilosc"], b + 6, "Liczba zatr.").mask(masks::count),
                "Liczba zatrudnionych w zakładzie (oddziale)", all),
            text("nip", b + 7, "NIP", 13, "NIP",
                "Wypełniać w przypadku posiadania numeru NIP przez zakład (oddział).")});
}

// The loop starts tabs at 1, 4, 7, 10, 13 and 16, giving six from "E (1-3)" to "E (16-18)". The
// limit has to stay a multiple of three, or the last tab would run past it.
std::vector<Tab> establishments()
{
    std::vector<Tab> tabs;
    for (int first = 1; first <= 18; first += 3)
        tabs.push_back(tab(QStringLiteral("E (%1-%2)").arg(first).arg(first + 2),
            {establishment(first), establishment(first + 1), establishment(first + 2)}));
    return tabs;
}

// Box 169 appears twice on the page, bound to different fields: here it is computed, on the first
// tab it is the sheet's silent one.
Tab statement()
{
    // The return's own person and date, not the sheet's.
    return tab("F",
        {section(" F. Oświadczenie osób odpowiedzialnych",
            {numbered(f("info_nazwisko"), 167, "Imię i nazwisko")
                    .help("Imię i nazwisko osoby odpowiedzialnej za sporządzenie informacji")
                    .maxLength(120)
                    .computed(),
                dateBox(f("info_data"), 169, "Data").help("Data wypełnienia informacji", dayMonthYear).computed()})});
}

} // namespace

// The tabs follow the order of the form's sections: "A, B", "C, D", six for E, then "F". The
// temporary vector lives until the loop ends, so its tabs can be moved out.
Page citstPage()
{
    Page page{"pagCitst", {placeAndPurpose(), taxpayer()}};
    for (Tab& tab : establishments())
        page.tabs.push_back(std::move(tab));
    page.tabs.push_back(statement());
    return page;
}

} // namespace tarvo::forms::attachments
