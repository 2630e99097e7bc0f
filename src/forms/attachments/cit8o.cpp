// The CIT-8/O sheet: the tax-free income, deductions and reliefs that the return carries as totals.
#include "forms/attachments/kinds.h"
#include "forms/attachments/ownxml/ownxml.h"

#include "forms/blocks/subject.h"

namespace tarvo::forms::attachments {

using namespace declaration;
using Type = FieldType;

Layout cit8oLayout(const QString& cursor)
{
    Layout layout(cursor);
    layout.date("info_okresod", Default::firstDayOfPreviousYear())
        .date("info_okresdo", Default::lastDayOfPreviousYear());
    layout.fields("dane_", taxpayer());
    layout.amounts(8, 72).except(18, Type::text(240));
    // Five losses of past years, each its year, its amount, what earlier years deducted and what this year deducts.
    for (const int year : {21, 25, 29, 33, 37})
        layout.except(year, Type::text(4));
    layout.except(47, Type::text(240))
        .except(56, Type::text(240))
        .except(58, Type::date())
        .except(59, Type::date())
        .except(61, Type::text(240))
        .except(62, Type::text(240));
    return layout;
}

std::vector<Rule> cit8oTotals(const Cursor& form)
{
    return {
        form.p(20) = form.sum(8, 17) + form.p(19),                // box 18 is the title of box 19
        form.p(41) = form.sum(Numbers::of({24, 28, 32, 36, 40})), // what this year deducts of each loss
        form.p(45) = form.sum(42, 44),
        form.p(49) = form.p(41) + form.p(45) + form.p(46) + form.p(48),
        form.p(52) = form.sum(50, 51),
        form.p(64) = form.sum(Numbers::of({54, 55, 57, 60, 63})),
    };
}

Kind cit8o()
{
    return std::make_shared<const AttachmentKind>(
        ownxml::cit8o(AttachmentKind("CIT-8/O", cit8oLayout("c_cit8o"), AttachmentKind::Sheets::One)));
}

} // namespace tarvo::forms::attachments
