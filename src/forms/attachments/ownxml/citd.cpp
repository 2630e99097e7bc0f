// CIT-D in the own document: the kind of information, the donors and the donees by position, and the boxes.
#include "forms/attachments/ownxml/elements.h"
#include "forms/attachments/ownxml/ownxml.h"

namespace tarvo::forms::attachments::ownxml {

using namespace declaration;

// Field names here are relative: the slot prefix turns `kwota` of the second donor into
// `dar2_kwota`. The address takes no prefix of its own for the same reason.
XmlEntry citdDonors()
{
    return slotted("DARCZYNCY", "DARCZYNCA", {1, 3}, "dar{}_",
        joined({{value("KWOTA", "kwota"), value("NAZWA", "nazwa")}, addressWithCountry()}));
}

// KWOTAP and KWOTAO are separate amounts, and KOD_KRAJU is stored apart from the KRAJ of the
// address.
XmlEntry citdDonees()
{
    return slotted("OBDAROWANI", "OBDAROWANY", {1, 3}, "obd{}_",
        joined({{value("KWOTAP", "kwotap"), value("KWOTAO", "kwotao"), value("NUMER", "numer"),
                    value("KOD_KRAJU", "kodkraju"), value("NAZWA", "nazwa")},
            addressWithCountry()}));
}

XmlEntry citdBoxes()
{
    return group("POLA", joined({{value("P23", "p23")}, boxes({60, 74})}));
}

AttachmentKind citd(AttachmentKind kind, CitdHost host)
{
    std::vector<XmlEntry> info{value("RODZAJ", "info_rodzaj")};
    // Only a group's return stores the signatory and date here; for another host, INFO holds
    // RODZAJ alone.
    if (host == CitdHost::GroupReturn)
        info = joined(
            {info, {value("NAZWISKO", "info_nazwisko"), value("IMIE", "info_imie"), value("DATA", "info_data")}});
    return std::move(kind.ownXml("3", {group("INFO", std::move(info)), citdDonors(), citdDonees(), citdBoxes()}));
}

} // namespace tarvo::forms::attachments::ownxml
