// The CIT-8A return put together from its record, its attachments and its rules.
#include "forms/cit8a/cit8a.h"

#include "forms/cit8a/ministry/ministry.h"
#include "forms/cit8a/ownxml.h"
#include "forms/cit8a/pages/pages.h"
#include "forms/cit8a/parts.h"

namespace tarvo::forms::cit8a {

using namespace declaration;

Form version8()
{
    Form form(info(), mainRecord());
    attachKinds(form);
    form.rules(returnRules());
    form.page(returnPage());
    form.ownXml(ownXml()).companyMapping(companyFill());
    form.ministryXml(ministryXml());
    // Stored under the year and month in which the tax year ends.
    form.periodKey(monthOf("info_okresdo"));
    return form;
}

} // namespace tarvo::forms::cit8a
