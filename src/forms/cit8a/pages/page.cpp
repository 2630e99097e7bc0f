// The return's page as a whole, and the boxes that its tabs spell alike.
#include "forms/blocks/addressboxes.h"
#include "forms/blocks/boxes.h"
#include "forms/cit8a/pages/pages.h"

namespace tarvo::forms::cit8a {

using namespace declaration;

// Puts the tabs of both halves on one page and supplies the boxes they share; `amount` ties a
// box's printed number to p(number), the name under which the rules read or fill it.
Box amount(int number, const QString& caption, const QString& title, const QString& help)
{
    return numbered(p(number), number, caption).help(title, help).mask(masks::returnAmount);
}

std::vector<Item> advances(int first, int count, const QString& stem, const QString& help)
{
    std::vector<Item> boxes;
    // With first 52 and count 23 the months take boxes 52 to 74, and the total after the loop
    // takes 52 + 23 = 75.
    for (int n = 1; n <= count; ++n)
        boxes.emplace_back(amount(first + n - 1, stem + u' ' + QString::number(n),
            "Należna zaliczka - " + stem + u' ' + QString::number(n), help));
    boxes.emplace_back(amount(first + count, "Razem", "Należna zaliczka - Razem", help).computed());
    return boxes;
}

std::vector<Item> seatOf(const QString& prefix, int first, const QString& whose)
{
    // The help title is the caption cut at its first bracket, then the words for whose seat it is.
    return eachBox(addressBoxes(formCursor, prefix, first, AddressEntry::Typed),
        [&](Box& box) { box.help(box.label().section(u'(', 0, 0).trimmed() + u' ' + whose); });
}

Page returnPage()
{
    Page page{"pagForm", tabsAToE()};
    for (Tab& tab : tabsFToL())
        page.tabs.push_back(std::move(tab));
    return page;
}

} // namespace tarvo::forms::cit8a
