// "Zalacznik_ORD-ZU": the justification of a correction, the text of the first ORD-ZU sheet and nothing else.
#include "forms/attachments/ministry/attachments.h"

namespace tarvo::forms::ministry {

using namespace declaration;
using declaration::ministry::element;
using declaration::ministry::Sheets;

Node ordzu(Schema schema, const OrdZuCode& code)
{
    Node root = element("Zalacznik_ORD-ZU",
        {header(schema, {"ORD-ZU", code.system, code.variant, code.schemaVersion}),
            element("PozycjeSzczegolowe", {element("P_13", Cursor("c_ordzu")["p13"])})});
    if (schema == Schema::Template)
        root = root.in(code.nameSpace);
    return Node::sheets("ORD-ZU", Sheets::First, {root});
}

Read readOrdzu(Schema schema, const OrdZuCode& code)
{
    const Read read =
        Read::sheets("ORD-ZU", "Zalacznik_ORD-ZU", Sheets::First, {Read::field("PozycjeSzczegolowe/P_13", "p13")});
    return schema == Schema::Template ? read.in(code.nameSpace) : read;
}

} // namespace tarvo::forms::ministry
