// The CIT-2 declaration of 2006 put together: an older window whose totals follow only the boxes left.
#include "forms/cit2_17/cit2_17.h"

#include "forms/blocks/narrow.h"

namespace tarvo::forms::cit2_17 {

using namespace declaration;

FormInfo info()
{
    return {.type = "CIT-2",
        .version = 17,
        .variant = 0,
        .group = "CIT",
        .name = "Deklaracja CIT-2",
        .description = "Deklaracja o wysokości osiągniętego dochodu (poniesionej straty) przez podatnika podatku "
                       "dochodowego od osób prawnych",
        .validFrom = QDate(2006, 1, 1),
        .validTo = QDate(2006, 12, 31),
        .report = "cit2_17",
        .documentName = "Deklaracja",
        .reportsEveryExit = true,
        .olderStyle = true,
        .print = {.title = "Deklaracja podatkowa CIT-2", .duplex = 2}};
}

Form version17()
{
    Form form(info(), mainRecord());
    form.rules(rules());
    form.page(page());
    form.ownXml(ownXml()).companyMapping(narrow::companyFill());
    // Stored under the year and month of the period's last day.
    form.periodKey(monthOf("info_okresdo"));
    return form;
}

} // namespace tarvo::forms::cit2_17
