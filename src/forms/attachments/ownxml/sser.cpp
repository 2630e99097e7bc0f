// SSE-R in the own document, in both versions of its form: the counts of its lists, two partnerships and the boxes.
#include "forms/attachments/ownxml/elements.h"
#include "forms/attachments/ownxml/ownxml.h"

namespace tarvo::forms::attachments::ownxml {

using namespace declaration;

namespace {

/// The tree that both versions share, around the boxes of each.
AttachmentKind settlement(AttachmentKind kind, const QString& version, std::vector<XmlEntry> ownBoxes)
{
    return std::move(kind.ownXml(version,
        {group("INFO", {value("SSEA", "info_ssea"), value("SSERA", "info_ssera")}),
            slotted("SPOLKI", "SPOLKA", {1, 2}, "sp{}_", partnership()), group("POLA", std::move(ownBoxes))}));
}

} // namespace

AttachmentKind sser2(AttachmentKind kind)
{
    return settlement(std::move(kind), "2",
        joined({{value("P6a", "p6a")}, boxes({7, 17}), {value("P18a", "p18a")}, boxes({18, 77})}));
}

AttachmentKind sser4(AttachmentKind kind)
{
    return settlement(std::move(kind), "4", joined({boxes({7, 19}), {value("P20a", "p20a")}, boxes({20, 62})}));
}

} // namespace tarvo::forms::attachments::ownxml
