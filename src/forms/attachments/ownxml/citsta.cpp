// CIT-ST/A in the own document: five establishments, each with its identification and address.
#include "forms/attachments/ownxml/elements.h"
#include "forms/attachments/ownxml/ownxml.h"

namespace tarvo::forms::attachments::ownxml {

using namespace declaration;

AttachmentKind citsta(AttachmentKind kind)
{
    const auto establishment = joined({{value("NAZWA", "nazwa"), value("NAZWA_SKR", "nazwaskr"),
                                           value("REGON", "regon"), value("NIP", "nip"), value("DATA", "data")},
        addressWithCountry()});
    return std::move(kind.ownXml("5", {slotted("ZAKLADY", "ZAKLAD", {1, 5}, "zak{}_", establishment)}));
}

} // namespace tarvo::forms::attachments::ownxml
