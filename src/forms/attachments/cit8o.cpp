// The CIT-8/O sheet: the tax-free income, deductions and reliefs that the return carries as totals.
#include "forms/attachments/kinds.h"
#include "forms/attachments/ownxml/ownxml.h"

#include "forms/blocks/subject.h"

namespace tarvo::forms::attachments {

using namespace declaration;
using Type = FieldType;

Kind cit8o()
{
    Layout layout("c_cit8o");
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
    return std::make_shared<const AttachmentKind>(
        ownxml::cit8o(AttachmentKind("CIT-8/O", std::move(layout), AttachmentKind::Sheets::One)));
}

} // namespace tarvo::forms::attachments
