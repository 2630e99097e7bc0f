// The CIT-8 return of 2006 put together: an older window whose totals follow only the boxes left.
#include "forms/cit8_20/cit8_20.h"

#include "forms/blocks/narrow.h"

namespace tarvo::forms::cit8_20 {

using namespace declaration;

FormInfo info()
{
    return {.type = "CIT-8",
        .version = 20,
        .variant = 0,
        .group = "CIT",
        .name = "Zeznanie CIT-8",
        .description = "Zeznanie o wysokości osiągniętego dochodu (poniesionej straty) przez podatnika podatku "
                       "dochodowego od osób prawnych",
        .validFrom = QDate(2006, 1, 1),
        .validTo = QDate(2006, 12, 31),
        .report = "cit8_20",
        .documentName = "Zeznanie",
        .reportsEveryExit = true,
        .olderStyle = true,
        .print = {.title = "Zeznanie podatkowe CIT-8", .duplex = 2}};
}

Form version20()
{
    Form form(info(), mainRecord());
    form.rules(rules());
    form.page(page());
    form.ownXml(ownXml()).companyMapping(narrow::companyFill());
    // Stored under the year and month in which the tax year ends.
    form.periodKey(monthOf("info_okresdo"));
    return form;
}

} // namespace tarvo::forms::cit8_20
