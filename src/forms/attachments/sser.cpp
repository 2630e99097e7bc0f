// The settlement of aid in a special economic zone, SSE-R, in the two versions of its form that the return carries.
#include "forms/attachments/kinds.h"
#include "forms/attachments/ownxml/ownxml.h"
#include "forms/attachments/zones.h"

namespace tarvo::forms::attachments {

using namespace declaration;
using Type = FieldType;

namespace {

const std::vector<Choice> incomeTax{{1, "od osób fizycznych"}, {2, "od osób prawnych"}};
// No is 2, not 0, so a test for a non-zero value would take both answers for yes.
const std::vector<Choice> yesNo{{1, "tak"}, {2, "nie"}};

} // namespace

// This kind is named "SSE-R" but its cursor is `c_sser2`, while `c_sser` belongs to "SSE-R4";
// don't infer one from the other.
Kind sser2()
{
    Layout layout = settlementHeader("c_sser2", Type::integer());
    // The three exceptions replace the amount type inside the range 18 to 77 with a number of two
    // decimals, so they come after the range that they correct.
    layout.integer("p6a", 2)
        .integer("p7")
        .text("p8", 240)
        .date("p9")
        .date("p10")
        .date("p11")
        .integer("p12", 2)
        .amounts(13, 17)
        .text("p18a", 240)
        .amounts(18, 77)
        .except(39, Type::number(6, 2))
        .except(40, Type::number(6, 2))
        .except(53, Type::number(6, 2))
        .choices("p6a", incomeTax)
        .choices("p12", yesNo);
    return std::make_shared<const AttachmentKind>(
        ownxml::sser2(AttachmentKind("SSE-R", std::move(layout), AttachmentKind::Sheets::One)));
}

Kind sser4()
{
    Layout layout = settlementHeader("c_sser", Type::text(2));
    // Numbers don't carry over from sser2(): the tax is `p7` here and `p6a` there, and the
    // exceptions 31, 32 and 45 each stand eight below 39, 40 and 53.
    layout.integer("p7", 2)
        .integer("p8", 1)
        .text("p9", 2)
        .text("p10", 240)
        .date("p11")
        .date("p12")
        .date("p13")
        .integer("p14", 2)
        .amounts(15, 19)
        .text("p20a", 240)
        .amounts(20, 62)
        .except(31, Type::number(6, 2))
        .except(32, Type::number(6, 2))
        .except(45, Type::number(6, 2))
        .choices("p7", incomeTax)
        .choices("p8", {{1, "mały"}, {2, "średni"}, {3, "duży"}})
        .choices("p14", yesNo);
    return std::make_shared<const AttachmentKind>(
        ownxml::sser4(AttachmentKind("SSE-R4", std::move(layout), AttachmentKind::Sheets::One)));
}

} // namespace tarvo::forms::attachments
