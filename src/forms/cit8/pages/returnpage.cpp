// The return's page put together from its tabs in the order of the paper form.
#include "forms/cit8/pages/pages.h"

namespace tarvo::forms::cit8 {

using namespace declaration;

Page returnPage()
{
    Page page{"pagForm", tabsAToF()};
    for (Tab& tab : tabsGToL())
        page.tabs.push_back(std::move(tab));
    return page;
}

} // namespace tarvo::forms::cit8
