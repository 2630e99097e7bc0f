// The return's page as a whole, and the boxes that its tabs spell alike.
#include "forms/blocks/addressboxes.h"
#include "forms/blocks/boxes.h"
#include "forms/cit8a/pages/pages.h"

namespace tarvo::forms::cit8a {

using namespace declaration;

Box amount(int number, const QString& caption, const QString& title, const QString& help)
{
    return numbered(p(number), number, caption).help(title, help).mask(masks::returnAmount);
}

std::vector<Item> seatOf(const QString& prefix, int first, const QString& whose)
{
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
