// CIT-ST in the own document: the sheet's own date, the number of employees and eighteen establishments.
#include "forms/attachments/ownxml/ownxml.h"

namespace tarvo::forms::attachments::ownxml {

using namespace declaration;

XmlEntry citstEstablishments()
{
    // The municipality's code is its `ID`; its name is kept as stored, not looked up again.
    const std::vector<XmlEntry> establishment{value("WOJEWODZTWO", "wojewodztwo"), value("POWIAT", "powiat"),
        named("GMINA", "gmina", "gminaid"), value("NAZWA", "nazwa"), value("NIP", "nip"), value("REGON", "regon"),
        value("ILOSC", "ilosc")};
    return slotted("ZAKLADY", "ZAKLAD", {1, 18}, "zak{}_", establishment);
}

AttachmentKind citst(AttachmentKind kind)
{
    return std::move(kind.ownXml("7",
        {group("INFO", {value("DATA", "info_data")}), group("POLA", {value("P22", "p22")}), citstEstablishments()}));
}

AttachmentKind citstCopy(AttachmentKind kind)
{
    return std::move(kind.ownXml("7", {citstEstablishments()}));
}

} // namespace tarvo::forms::attachments::ownxml
