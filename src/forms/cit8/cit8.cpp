// The CIT-8 return put together from its record, its attachments and its rules.
#include "forms/cit8/cit8.h"

#include "forms/cit8/ministry/ministry.h"
#include "forms/cit8/ownxml.h"
#include "forms/cit8/pages/pages.h"
#include "forms/cit8/parts.h"

namespace tarvo::forms::cit8 {

using namespace declaration;

Form version21()
{
    Form form(info(), mainRecord());
    attachKinds(form);
    form.rules(returnRules(), zoneRules());
    form.page(returnPage());
    form.ownXml(ownXml()).companyMapping(companyFill());
    form.ministryXml(ministryXml());
    // Stored under the year and month in which the tax year ends.
    form.periodKey(monthOf("info_okresdo"));
    return form;
}

} // namespace tarvo::forms::cit8
