// The pages of the zone lists SSE/A and SSE-R/A: the partnerships active in a zone, and the aid and eligible costs
// of a settlement, each sheet under a header that the rules keep.
#include "forms/attachments/pages/pages.h"
#include "forms/attachments/pages/partnership.h"
#include "forms/blocks/boxes.h"

namespace tarvo::forms::attachments {

using namespace declaration;

namespace {

/// " A. Dane składającego": NIP (1), the sheet's number and the number of sheets under one box number, and the name
/// in the box after them.
Section filer(const Cursor& cursor, const QString& kind, int sheetBox)
{
    // Both sheet counts take the number sheetBox, so the name goes to sheetBox + 1. With the 4
    // that SSE/A passes, the counts share box 4 and the name is box 5; with the 2 of SSE-R/A they
    // are 2 and 3.
    const auto sheet = [&](const QString& field, const QString& caption, const QString& title, const QString& help) {
        return numbered(cursor[field], sheetBox, caption).help(title, help).mask(masks::sheet).readOnly();
    };
    return section(" A. Dane składającego",
        {numbered(cursor["dane_nip"], 1, "NIP")
                .help("Numer Identyfikacji Podatkowej składającego")
                .maxLength(13)
                .computed(),
            sheet("info_zalno", "Nr załącznika", "Nr załącznika",
                "Należy podać kolejny numer załącznika w ogólnej liczbie wszystkich składanych załączników " + kind
                    + "."),
            sheet("info_zalcount", "Liczba załączników", "Liczba załączników " + kind,
                "Należy podać ogólną liczbę wszystkich składanych załączników " + kind + "."),
            numbered(cursor["dane_nazwa"], sheetBox + 1, "Nazwa")
                .help("Nazwa pełna składającego", "składający niebędący osobą fizyczną")
                .maxLength(240)
                .computed()});
}

// The SSE/A layout is built with the same cursor name, and the boxes reach their fields through
// it, so the two names must change together.
const Cursor ssea("c_ssea");

// Slots count from 1, as in the layout's `sp{}_` family, and each is given five box numbers: slot
// 1 starts at box 6, right after the name in box 5, and slot 7 at box 36. The single arg fills
// both marks of the title.
Section company(int slot)
{
    return section(QStringLiteral(" B.%1. Dane spółki i adres siedziby (%1)").arg(slot),
        partnershipBoxes(ssea, slot, 5 * slot + 1));
}

const Cursor ssera("c_ssera");

/// Aid n, boxes 5n - 1 to 5n + 3.
std::vector<Item> aid(int n)
{
    // Gives `pop1_` to `pop6_`, the slots that the SSE-R/A layout declares; an n outside that
    // range has no fields there.
    const QString prefix = QStringLiteral("pop%1_").arg(n);
    // Aid 1 starts at box 4, right after the name in box 3, and aid 6 ends at box 33, just before
    // the first cost.
    const int first = 5 * n - 1;
    const auto box = [&](const QString& field, int number, const QString& caption, const QString& title,
                         const QString& help) {
        return numbered(ssera[prefix + field], number, caption).help(title, help).silent();
    };
    // The limits of 240 repeat the widths of these text fields in the layout, so a new width has
    // to be set in both places.
    return {box("podstawa", first, QStringLiteral("%1) Podstawa prawna").arg(n), "Podstawa prawna udzielenia pomocy",
                "Należy podać przepis prawa, na podstawie którego udzielona została pomoc publiczna.")
                .maxLength(240),
        box("data", first + 1, "Data", "Dzień udzielenia pomocy", "(dzień-miesiąc-rok)"),
        box("wartosc", first + 2, "Wartość pomocy", "Wartość udzielonej pomocy",
            "Należy ją przedstawić jako ekwiwalent dotacji netto obliczony zgodnie z rozporządzeniem Rady Ministrów "
            "wydanym na podstawie art.11 ust.2 ustawy z dnia 30 kwietnia 2004 r. o postępowaniu w sprawach "
            "dotyczących pomocy publicznej, na dzień udzielenia pomocy.")
            .mask(masks::sheetAmount),
        box("dyskont", first + 3, "Pomoc zdyskontowana", "Zdyskontowana wartość pomocy na dzień uzyskania zezwolenia",
            "Należy podać wartość pomocy określoną w kol.3 po jej zdyskontowaniu na dzień uzyskania zezwolenia, "
            "zgodnie z przepisami rozporządzeń Rady Ministrów, wydanymi na podstawie art.4 ust.1 ustawy z dnia 20 "
            "października 1994 r. o specjalnych strefach ekonomicznych (Dz.U. Nr 123, poz.600, z późn. zm.).")
            .mask(masks::sheetAmount),
        box("rodzaj", first + 4, "Rodzaj podatku", "Rodzaj podatku lub inne wsparcie objęte pomocą",
            "Należy podać nazwę zobowiązania, w którym udzielona została pomoc publiczna.")
            .maxLength(240)};
}

// Both ends count: aids(4, 6) puts aids 4, 5 and 6, boxes 19 to 33, into one section and writes
// "(4-6)" into the tab's name and the heading.
Tab aids(int first, int last)
{
    std::vector<Item> boxes;
    // The vector from aid(n) is a temporary that lives until the inner loop ends, so its boxes can
    // be moved out instead of copied.
    for (int n = first; n <= last; ++n)
        for (Item& box : aid(n))
            boxes.push_back(std::move(box));
    const QString range = QStringLiteral("(%1-%2)").arg(first).arg(last);
    return tab("B " + range, {section(" B. Dane dotyczące otrzymanej pomocy publicznej " + range, std::move(boxes))});
}

/// Cost n, boxes b = 34 + 5 (n - 1) to b + 4. The month's caption is padded to 31 characters after the cost's number.
std::vector<Item> cost(int n)
{
    const QString prefix = QStringLiteral("kos%1_").arg(n);
    // Cost 1 has boxes 34 to 38 and cost 26, the last slot of the layout, boxes 159 to 163.
    const int b = 34 + 5 * (n - 1);
    const QString month = QStringLiteral("Miesiąc (%1):").arg(b);
    const QString ordinal = QStringLiteral("%1)").arg(n);
    // Unlike the box of an aid, this one takes no number: each caption below has to carry its own,
    // counted from b.
    const auto box = [&](Box::Kind kind, const QString& field, const QString& label, const QString& title,
                         const QString& help = {}) {
        return Box(kind, ssera[prefix + field]).labelled(label).help(title, help).silent();
    };
    const QString period = "Okres poniesienia kosztu kwalifikującego do objęcia pomocą - ";
    // The padding shrinks as the month's part grows. For cost 1 "Miesiąc (34):" has 13 characters,
    // so "1)" is widened to 18; from cost 15 on the box number has three digits, as in 104, and
    // the ordinal gets 17.
    return {box(Box::Kind::Text, "miesiac", ordinal.leftJustified(31 - month.size()) + month, period + "miesiąc")
                .mask(masks::sheet),
        box(Box::Kind::Text, "rok", QStringLiteral("Rok (%1):").arg(b + 1), period + "rok").mask(masks::year),
        box(Box::Kind::Text, "wartosc", QStringLiteral("Wartość pomocy (%1):").arg(b + 2), "Wartość kosztu")
            .mask(masks::sheetAmount),
        box(Box::Kind::Text, "dyskont", QStringLiteral("Pomoc zdyskontowana (%1):").arg(b + 3),
            "Zdyskontowana wartość kosztu na dzień uzyskania zezwolenia")
            .mask(masks::sheetAmount),
        box(Box::Kind::List, "rodzaj", QStringLiteral("Rodzaj kosztu (%1):").arg(b + 4), "Rodzaj kosztu",
            "Wg klasyfikacji ujętej w części C.2 formularza SSE-R, podając odpowiednie Lp.")};
}

Tab costs(int first, int last)
{
    std::vector<Item> boxes;
    for (int n = first; n <= last; ++n)
        for (Item& box : cost(n))
            boxes.push_back(std::move(box));
    const QString range = QStringLiteral("(%1-%2)").arg(first).arg(last);
    return tab("C " + range, {section(" C. Rozliczenie zdyskontowanej wartości kosztów " + range, std::move(boxes))});
}

} // namespace

// Shows all seven partnership slots of the layout: the first shares its tab with the submitter,
// the other six go three to a tab.
Page sseaPage()
{
    return {"pagSsea",
        {tab("A, B.1", {Label{" Wykaz SSE/A", {}, {}}, filer(ssea, "SSE/A", 4), company(1)}),
            tab("B.2-4", {company(2), company(3), company(4)}), tab("B.5-7", {company(5), company(6), company(7)})}};
}

Page sseraPage()
{
    Page page{
        "pagSsera", {tab("A", {Label{" Wykaz SSE-R/A", {}, {}}, filer(ssera, "SSE-R/A", 2)}), aids(1, 3), aids(4, 6)}};
    // Starts at 1, 5, 9 and so on up to 25. The last step would reach 28, past the 26 slots, so
    // the minimum cuts it and the seventh tab holds only costs 25 and 26.
    for (int first = 1; first <= 25; first += 4)
        page.tabs.push_back(costs(first, std::min(first + 3, 26)));
    return page;
}

} // namespace tarvo::forms::attachments
