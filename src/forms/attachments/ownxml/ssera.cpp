// SSE-R/A in the own document: six items of public aid and twenty-six qualifying costs by position.
#include "forms/attachments/ownxml/ownxml.h"

namespace tarvo::forms::attachments::ownxml {

using namespace declaration;

AttachmentKind ssera(AttachmentKind kind)
{
    const std::vector<XmlEntry> aid{value("PODSTAWA", "podstawa"), value("DATA", "data"), value("WARTOSC", "wartosc"),
        value("DYSKONT", "dyskont"), value("RODZAJ", "rodzaj")};
    // RODZAJ of a cost is the number of its kind in the page's list, 0 while none is chosen.
    const std::vector<XmlEntry> cost{value("MIESIAC", "miesiac"), value("ROK", "rok"), value("WARTOSC", "wartosc"),
        value("DYSKONT", "dyskont"), value("RODZAJ", "rodzaj")};
    return std::move(kind.ownXml(
        "2", {slotted("POMOCE", "POMOC", {1, 6}, "pop{}_", aid), slotted("KOSZTY", "KOSZT", {1, 26}, "kos{}_", cost)}));
}

} // namespace tarvo::forms::attachments::ownxml
