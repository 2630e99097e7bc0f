// SSE/A in the own document: seven partnerships of a zone by position.
#include "forms/attachments/ownxml/elements.h"
#include "forms/attachments/ownxml/ownxml.h"

namespace tarvo::forms::attachments::ownxml {

using namespace declaration;

AttachmentKind ssea(AttachmentKind kind)
{
    return std::move(kind.ownXml("1", {slotted("SPOLKI", "SPOLKA", {1, 7}, "sp{}_", partnership())}));
}

} // namespace tarvo::forms::attachments::ownxml
