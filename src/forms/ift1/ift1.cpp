// IFT-1 and IFT-1R put together from their record, ORD-ZU, their rules, pages and documents.
#include "forms/ift1/ift1.h"

#include "forms/blocks/payer.h"
#include "forms/ift1/parts.h"

namespace tarvo::forms::ift1 {

using namespace declaration;

namespace {

Form edition(const Edition& edition)
{
    Form form(info(edition), mainRecord(edition));
    form.attach(ordZu());
    form.rules(rules());
    form.page(page(edition));
    form.ownXml(ownXml(edition)).companyMapping(payer::companyFill());
    form.ministryXml(ministryXml(edition));
    // Stored under the year and month in which the period ends.
    form.periodKey(monthOf("info_okresdo"));
    return form;
}

} // namespace

Form version7()
{
    return edition(plain());
}

Form annualVersion7()
{
    return edition(annual());
}

} // namespace tarvo::forms::ift1
