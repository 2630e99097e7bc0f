// CIT-8/O in the own document: its boxes alone, since its period and taxpayer are the return's.
#include "forms/attachments/ownxml/ownxml.h"

namespace tarvo::forms::attachments::ownxml {

using namespace declaration;

AttachmentKind cit8o(AttachmentKind kind)
{
    return std::move(kind.ownXml("8", {group("POLA", boxes({8, 72}))}));
}

} // namespace tarvo::forms::attachments::ownxml
