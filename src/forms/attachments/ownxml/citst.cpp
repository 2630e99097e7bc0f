// CIT-ST in the own document: the sheet's own date, the number of employees and eighteen establishments.
#include "forms/attachments/ownxml/ownxml.h"

namespace tarvo::forms::attachments::ownxml {

using namespace declaration;

AttachmentKind citst(AttachmentKind kind)
{
    // The municipality's code is its `ID`; its name is kept as stored, not looked up again.
    const std::vector<XmlEntry> establishment{value("WOJEWODZTWO", "wojewodztwo"), value("POWIAT", "powiat"),
        named("GMINA", "gmina", "gminaid"), value("NAZWA", "nazwa"), value("NIP", "nip"), value("REGON", "regon"),
        value("ILOSC", "ilosc")};
    return std::move(kind.ownXml("7",
        {group("INFO", {value("DATA", "info_data")}), group("POLA", {value("P22", "p22")}),
            slotted("ZAKLADY", "ZAKLAD", {1, 18}, "zak{}_", establishment)}));
}

} // namespace tarvo::forms::attachments::ownxml
