// CIT-D in the own document: the kind of information, the donors and the donees by position, and the boxes.
#include "forms/attachments/ownxml/elements.h"
#include "forms/attachments/ownxml/ownxml.h"

namespace tarvo::forms::attachments::ownxml {

using namespace declaration;

AttachmentKind citd(AttachmentKind kind, CitdHost host)
{
    std::vector<XmlEntry> info{value("RODZAJ", "info_rodzaj")};
    if (host == CitdHost::GroupReturn)
        info = joined(
            {info, {value("NAZWISKO", "info_nazwisko"), value("IMIE", "info_imie"), value("DATA", "info_data")}});
    const auto donor = joined({{value("KWOTA", "kwota"), value("NAZWA", "nazwa")}, addressWithCountry()});
    const auto donee = joined({{value("KWOTAP", "kwotap"), value("KWOTAO", "kwotao"), value("NUMER", "numer"),
                                   value("KOD_KRAJU", "kodkraju"), value("NAZWA", "nazwa")},
        addressWithCountry()});
    return std::move(kind.ownXml("3",
        {group("INFO", std::move(info)), slotted("DARCZYNCY", "DARCZYNCA", {1, 3}, "dar{}_", donor),
            slotted("OBDAROWANI", "OBDAROWANY", {1, 3}, "obd{}_", donee),
            group("POLA", joined({{value("P23", "p23")}, boxes({60, 74})}))}));
}

} // namespace tarvo::forms::attachments::ownxml
