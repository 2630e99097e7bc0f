// IFT-3 and IFT-3R put together from their record, their sheets, rules, pages and documents.
#include "forms/ift3/ift3.h"

#include "forms/blocks/payer.h"
#include "forms/ift3/parts.h"

namespace tarvo::forms::ift3 {

using namespace declaration;

namespace {

Form edition(const Edition& edition)
{
    Form form(info(edition), mainRecord(edition));
    attachKinds(form);
    form.rules(rules());
    form.page(page(edition));
    form.ownXml(ownXml(edition)).companyMapping(payer::companyFill());
    form.ministryXml(ministryXml(edition));
    // Stored under the year and month in which the period ends.
    form.periodKey(monthOf("info_okresdo"));
    return form;
}

} // namespace

Form version4()
{
    return edition(plain());
}

Form annualVersion4()
{
    return edition(annual());
}

} // namespace tarvo::forms::ift3
