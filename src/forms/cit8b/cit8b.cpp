// The CIT-8B return: CIT-8A's header, group, attachments and documents around boxes of its own, which take the losses
// of past years and number the rest ten further on.
#include "forms/cit8b/cit8b.h"

#include "forms/cit8a/ownxml.h"
#include "forms/cit8a/parts.h"
#include "forms/cit8b/ministry/ministry.h"
#include "forms/cit8b/pages/pages.h"

namespace tarvo::forms::cit8b {

using namespace declaration;
using Type = FieldType;

namespace {

FormInfo info()
{
    return {.type = "CIT-8B",
        .version = 7,
        .variant = 1,
        .group = "CIT",
        .name = "Zeznanie CIT-8B",
        .description = "Zeznanie o wysokości osiągniętego dochodu (poniesionej straty) przez podatkową grupę "
                       "kapitałową - podatnika podatku dochodowego od osób prawnych",
        .basis = "Dz.U. z 2011 r., nr 265, poz. 1575",
        .validFrom = QDate(2007, 1, 1),
        .filedElectronically = true,
        .report = "cit8b_07",
        .documentName = "Zeznanie",
        // Both sides, and the bands that the templates mark turned.
        .print = {.title = "Zeznanie CIT-8B", .duplex = 2, .rotatesBands = true}};
}

/// The group's record with the boxes 22 to 100: the years of five losses of past years, two titles and the rate.
Layout mainRecord()
{
    Layout form = cit8a::groupRecord();
    form.amounts(22, 100);
    for (const int year : {28, 30, 32, 34, 36})
        form.except(year, Type::text(4));
    form.except(43, Type::text(240))    // the title of other deductions from income
        .except(55, Type::number(6, 2)) // the rate in per cent
        .except(58, Type::text(240));   // the title of other reductions of the tax
    return form;
}

} // namespace

Form version7()
{
    Form form(info(), mainRecord());
    cit8a::attachKinds(form);
    form.rules(cit8a::returnRules({.incomes = 24, .shift = 10, .pastLosses = true}));
    form.page(returnPage());
    form.ownXml(cit8a::ownXml({22, 100}, cit8a::Documentation::DoesNotIdentify)).companyMapping(cit8a::companyFill());
    form.ministryXml(ministryXml());
    // Stored under the year and month in which the tax year ends.
    form.periodKey(monthOf("info_okresdo"));
    return form;
}

} // namespace tarvo::forms::cit8b
