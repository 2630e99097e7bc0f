// IFT-2 and IFT-2R put together from their record, ORD-ZU, their rules, pages and documents.
#include "forms/ift2/ift2.h"

#include "declaration/document.h"
#include "forms/blocks/payer.h"
#include "forms/ift2/version4.h"
#include "forms/ift2/version5.h"

namespace tarvo::forms::ift2 {

using namespace declaration;

namespace {

Form edition4(const v4::Edition& edition)
{
    Form form(v4::info(edition), v4::mainRecord(edition));
    form.attach(v4::ordZu());
    form.rules(v4::rules());
    form.page(v4::page(edition));
    form.ownXml(v4::ownXml(edition)).companyMapping(payer::companyFill());
    form.ministryXml(v4::ministryXml(edition));
    // Stored under the year and month in which the period ends.
    form.periodKey(monthOf("info_okresdo"));
    return form;
}

Form edition5(const v5::Edition& edition)
{
    Form form(v5::info(edition), v5::mainRecord());
    form.attach(v5::ordZu(edition));
    form.rules(v5::rules());
    form.page(v5::page(edition));
    form.ownXml(v5::ownXml()).companyMapping(payer::companyFill());
    form.ministryXml(v5::ministryXml(edition));
    // The paper form printed follows the same date as the Ministry's generation.
    form.reportWhen(edition.laterReport, [](const Row& main) { return main["info_okresod"].date() >= v5::newerFrom; });
    form.periodKey(monthOf("info_okresdo"));
    return form;
}

} // namespace

Form version4()
{
    return edition4(v4::plain());
}

Form annualVersion4()
{
    return edition4(v4::annual());
}

Form version5()
{
    return edition5(v5::plain());
}

Form annualVersion5()
{
    return edition5(v5::annual());
}

} // namespace tarvo::forms::ift2
