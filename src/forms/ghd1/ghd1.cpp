// GHD-1 put together from its record, ORD-ZU, its rules, its pages and its own document.
#include "forms/ghd1/ghd1.h"

#include "declaration/document.h"
#include "forms/ghd1/parts.h"

namespace tarvo::forms::ghd1 {

using namespace declaration;

Form version1()
{
    Form form(info(), mainRecord());
    form.attach(ordZu());
    form.rules(rules());
    form.page(page());
    form.ownXml(ownXml()).companyMapping(companyFill());
    // Stored under the period typed, blank when the box was cleared.
    form.periodKey(
        [](const Row& main) { return std::optional(main[QStringLiteral("info_okres")].text().leftJustified(6)); });
    return form;
}

} // namespace tarvo::forms::ghd1
