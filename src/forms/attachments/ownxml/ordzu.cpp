// ORD-ZU in the own document: the text of the justification alone, as every form that carries the kind stores it.
#include "forms/attachments/ownxml/ownxml.h"

namespace tarvo::forms::attachments::ownxml {

using namespace declaration;

AttachmentKind ordzu(AttachmentKind kind)
{
    return std::move(kind.ownXml("2", {group("POLA", {value("P13", "p13")})}));
}

} // namespace tarvo::forms::attachments::ownxml
