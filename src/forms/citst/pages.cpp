// The pages of the first copy and of the further copies: the header and the taxpayer, which only the first takes,
// and eighteen establishments three to a tab on each.
#include "forms/blocks/addressboxes.h"
#include "forms/blocks/boxes.h"
#include "forms/blocks/ordzu.h"
#include "forms/citst/parts.h"

namespace tarvo::forms::citst {

using namespace declaration;

namespace {

// Every helper below takes its cursor as a parameter, so one builder serves both the first copy's
// record and this one. A field name used in a shared helper must therefore exist in both records.
const Cursor further("c_citst");
const QString dayMonthYear = QStringLiteral("(dzień - miesiąc - rok)");

/// Whether the boxes take input, as on the first copy, or show the copy of its header, as on a further one.
enum class Entry { Typed, Copied };

// Takes the box by value and is wrapped around a finished one, so the mask, width and help already
// set stay as they are and only the input is switched off for a copied header.
Box shown(Box box, Entry entry)
{
    return entry == Entry::Copied ? box.readOnly() : box;
}

/// The number of the copy and the number of copies, which the rules keep.
std::vector<Item> copyNumbers(const Cursor& copy)
{
    // Both boxes are read-only on the first copy too, which is why this helper, unlike its
    // neighbours, takes no Entry.
    return {numbered(copy["info_zalno"], 6, "Nr dokumentu", "Należy podać kolejny numer dokumentu.")
                .mask(masks::sheet)
                .maxLength(7)
                .readOnly(),
        numbered(copy["info_zalcount"], 6, "Liczba dokumentów",
            "Należy podać ogólną liczbę wszystkich składanych przez podatnika informacji.")
            .mask(masks::sheet)
            .maxLength(7)
            .readOnly()};
}

std::vector<Item> period(const Cursor& copy, Entry entry)
{
    // The second caption is only "do", because it continues the first box on the form. Its help
    // title is set separately so that it still makes sense when read alone.
    return {shown(dateBox(copy["info_okresOd"], 4, "Za okres od", dayMonthYear), entry),
        shown(dateBox(copy["info_okresDo"], 5, "do").help("Za okres do", dayMonthYear), entry)};
}

/// Box 9 only shows the manner stored; nobody chooses it.
Box manner(const Cursor& copy)
{
    // Buttons are counted from 1, so the two calls at the end disable both choices while the
    // stored one stays visible.
    return optionBox(copy["info_sposob"], 9, "Sposób składania",
        {"w terminie wpłaty zaliczki na podatek", "z zeznaniem CIT-8"},
        "Dotyczy również zeznania dla podatkowych grup kapitałowych.")
        .disable(1)
        .disable(2);
}

// Returned with both buttons live. The caller decides the rest: the first copy attaches a handler
// for leaving the box, a further copy disables both buttons.
Box purpose(const Cursor& copy)
{
    return optionBox(copy["info_cel"], 8, "Cel formularza", {"złożenie informacji", "korekta informacji"})
        .help("Cel złożenia informacji");
}

// The first copy gives these boxes a tab of their own at the end, while a further copy puts them
// into its header tab.
std::vector<Item> statement(const Cursor& copy, Entry entry)
{
    return {shown(numbered(copy["info_nazwisko"], 167, "Imię i nazwisko")
                      .maxLength(120)
                      .help("Imię i nazwisko osoby odpowiedzialnej za sporządzenie informacji"),
                entry),
        shown(dateBox(copy["info_data"], 169, "Data").help("Data wypełnienia informacji", dayMonthYear), entry)};
}

Tab taxpayerAndEmployees(const Cursor& copy, Entry entry)
{
    // Wraps each taxpayer box in shown(), so a box added through this helper follows the entry
    // mode by itself. The box for the number of employees below needs a mask and no width, so it
    // calls shown() directly.
    const auto text = [&](const QString& field, int number, const QString& caption, int width, const QString& title) {
        return shown(numbered(copy[field], number, caption).maxLength(width).help(title), entry);
    };
    // The address block has its own enum for the same distinction, so the mode is translated once
    // here and both sections of the tab stay in step.
    const AddressEntry address = entry == Entry::Copied ? AddressEntry::Copied : AddressEntry::Typed;
    return tab("C, D",
        {section(" C.1. Dane identyfikacyjne podatnika ",
             {text("dane_nip", 1, "NIP", 13, "Numer Identyfikacji Podatkowej"),
                 text("dane_nazwa", 10, "Nazwa pełna", 240, "Nazwa pełna"),
                 text("dane_regon", 11, "REGON", 14, "Numer Identyfikacyjny REGON")}),
            section(" C.2. Adres siedziby podatnika",
                eachBox(addressBoxes(copy, "dane_", 12, address),
                    [](Box& box) {
                        // "Kraj siedziby": the caption without its box number.
                        const QString caption = box.label().left(box.label().lastIndexOf(QStringLiteral(" (")));
                        // Cutting at the last " (" drops only the number, even if a caption has
                        // brackets of its own. With no " (" the index is -1 and left() returns the
                        // whole label. The help set here replaces what the address block supplied,
                        // with an empty text.
                        box.help(caption + QStringLiteral(" siedziby"), {});
                    })),
            section(" D. Informacja o liczbie zatrudnionych",
                {shown(numbered(copy["p22"], 22, "Liczba zatrudnionych - ogółem")
                           .mask(masks::count)
                           .help("Liczba zatrudnionych przez podatnika - ogółem",
                               "Należy podać liczbę osób zatrudnionych na podstawie umowy o pracę według stanu na "
                               "ostatni dzień miesiąca kończącego okres, za który składana jest informacja, lub na "
                               "ostatni dzień roku podatkowego, za który składane jest zeznanie."),
                    entry)})});
}

/// Establishment n, boxes b = 23 + 8 (n - 1) to b + 7; b + 3 stands for the municipality's name, which has no box.
/// Only the municipality passes its change on, which names it.
Section establishment(const Cursor& copy, int n)
{
    // Establishment 2, for example, stores its fields under names beginning "zak2_", such as
    // "zak2_regon".
    const QString prefix = QStringLiteral("zak%1_").arg(n);
    // Eight numbers are reserved for each establishment: n = 1 gives 23 to 30, n = 2 gives 31 to
    // 38 and n = 18 gives 159 to 166. That fits exactly between box 22, the total of employees,
    // and box 167, which opens the statement.
    const int b = 23 + 8 * (n - 1);
    // Shared by the location, name and headcount boxes; REGON and NIP carry their own text about
    // when to fill them in.
    const QString employed =
        "Należy podać wszystkie zakłady (oddziały), w których pracownicy obowiązani są do świadczenia pracy na "
        "podstawie umowy o pracę. W przypadku podatnika prowadzącego działalność poprzez położony na terytorium RP "
        "zakład zagraniczny, należy podać liczbę pracowników zatrudnionych na podstawie umowy o pracę na terytorium "
        "RP.";
    // The title is a pattern: arg(n) puts the establishment's number in place of %1, so each title
    // passed in needs that placeholder. The box is silenced here, which is why the municipality is
    // built outside this helper.
    const auto text = [&](const QString& field, int number, const QString& caption, int width, const QString& title,
                          const QString& help) {
        return numbered(copy[prefix + field], number, caption).maxLength(width).help(title.arg(n), help).silent();
    };
    return section(QStringLiteral(" E. Liczba zatrudnionych w zakładach (oddziałach) (%1)").arg(n),
        {text("wojewodztwo", b, "Województwo", 36, "Nazwa województwa %1", employed),
            text("powiat", b + 1, "Powiat", 36, "Nazwa powiatu %1", employed),
            dictionaryBox(copy[prefix + "gminaid"], b + 2, "Gmina", "gmi")
                .help(QStringLiteral("Gmina %1").arg(n), employed),
            text("nazwa", b + 4, "Nazwa pełna", 240, "Nazwa zakładu (oddziału) %1", employed),
            text("regon", b + 5, "REGON", 14, "REGON %1",
                "Wypełniać w przypadku posiadania numeru REGON przez zakład (oddział)."),
            numbered(copy[prefix + "ilosc"], b + 6, "Liczba zatr.")
                .mask(masks::count)
                .help(QStringLiteral("Liczba zatrudnionych w zakładzie (oddziale) %1").arg(n), employed)
                .silent(),
            text("nip", b + 7, "NIP", 13, "NIP %1",
                "Wypełniać w przypadku posiadania numeru NIP przez zakład (oddział).")});
}

void appendEstablishments(Page& page, const Cursor& copy)
{
    // The first numbers are 1, 4, 7, 10, 13 and 16, giving six tabs from "E (1-3)" to "E (16-18)".
    // The body always builds three establishments, so the upper limit has to remain a multiple of
    // three.
    for (int first = 1; first <= 18; first += 3)
        page.tabs.push_back(tab(QStringLiteral("E (%1-%2)").arg(first).arg(first + 2),
            {establishment(copy, first), establishment(copy, first + 1), establishment(copy, first + 2)}));
}

} // namespace

Page firstCopyPage()
{
    // Built step by step because the period and the copy numbers arrive as vectors. The order of
    // the appends is the order on the tab.
    std::vector<Item> placeAndPurpose{Label{" Informacja CIT-ST", {}, {}}};
    // The vector returned by period() lives until the loop ends and nobody else reads it, so its
    // items can be moved out.
    for (Item& item : period(formCursor, Entry::Typed))
        placeAndPurpose.push_back(std::move(item));
    for (Item& item : copyNumbers(formCursor))
        placeAndPurpose.push_back(std::move(item));
    // The office is picked from a dictionary and stored as an id in info_uskid. A further copy
    // shows plain text from info_us instead.
    placeAndPurpose.push_back(section(" A. Miejsce składania informacji",
        {dictionaryBox(f("info_uskid"), 7, "Urząd", "usk")
                .help("Urząd skarbowy, do którego adresowane jest zeznanie")}));
    // The handler is attached here and not in purpose(), since only on this copy can the purpose
    // be changed.
    placeAndPurpose.push_back(section(" B. Cel i sposób składania informacji",
        {purpose(formCursor).onLeave(purposeAsksForOrdZu()), manner(formCursor)}));

    Page page{"pagForm", {tab("A, B", std::move(placeAndPurpose)), taxpayerAndEmployees(formCursor, Entry::Typed)}};
    appendEstablishments(page, formCursor);
    // Appended after the establishments so that "F" comes last: two tabs, six of establishments
    // and this one make nine.
    page.tabs.push_back(
        tab("F", {section(" F. Oświadczenie osób odpowiedzialnych", statement(formCursor, Entry::Typed))}));
    return page;
}

Page furtherCopyPage()
{
    std::vector<Item> header{Label{" Informacja CIT-ST - kolejny egzemparz", {}, {}}};
    for (Item& item : period(further, Entry::Copied))
        header.push_back(std::move(item));
    for (Item& item : copyNumbers(further))
        header.push_back(std::move(item));
    header.push_back(section(" A. Miejsce składania informacji",
        {numbered(further["info_us"], 7, "Urząd")
                .maxLength(240)
                .readOnly()
                .help("Urząd skarbowy, do którego adresowane jest zeznanie")}));
    // Disabling both buttons leaves the purpose visible but fixed, in line with the rest of the
    // copied header.
    header.push_back(
        section(" B. Cel i sposób składania informacji", {purpose(further).disable(1).disable(2), manner(further)}));
    header.push_back(section(" F. Oświadczenie osób odpowiedzialnych", statement(further, Entry::Copied)));

    // The statement is already in the header, so this page ends with the establishments and has
    // eight tabs. Only those last six take input.
    Page page{"pagCitST", {tab("A, B, F", std::move(header)), taxpayerAndEmployees(further, Entry::Copied)}};
    appendEstablishments(page, further);
    return page;
}

} // namespace tarvo::forms::citst
