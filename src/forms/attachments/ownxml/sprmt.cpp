// SPR/MT in the own document: the date, the decision, the related entity with its address, and the descriptions.
#include "forms/attachments/ownxml/elements.h"
#include "forms/attachments/ownxml/ownxml.h"

namespace tarvo::forms::attachments::ownxml {

using namespace declaration;

AttachmentKind sprmt(AttachmentKind kind)
{
    // RODZAJ is the kind of agreement under DECYZJA and the text on the kind of change under MEMA; each KRAJ is read
    // below its own parent, the entity's beside its ADRES.
    const std::vector<XmlEntry> decision{value("DATA", "decy_data"), value("NUMER", "decy_numer"),
        value("OKRES_OD", "decy_okresod"), value("OKRES_DO", "decy_okresdo"), value("RODZAJ", "poro_rodzaj")};
    const std::vector<XmlEntry> entity{value("NAZWA", "podm_nazwa"), value("IMIE", "podm_imie"),
        value("NIP", "podm_nip"), value("NUMER", "podm_numer"), named("KRAJ", "podm_kraj", "podm_krajid"),
        group("ADRES", addressWithCountry("adre_"))};
    const std::vector<XmlEntry> descriptions{value("CENA1", "decy_cena1"), value("SPRZEDAZ", "decy_sprzedaz"),
        value("CENA2", "decy_cena2"), value("OKRES", "decy_okres"), value("RODZAJ", "decy_rodzaj"),
        value("PRZYCZYNA", "decy_przyczyna"), value("SKUTKI", "decy_skutki")};
    return std::move(kind.ownXml("1",
        {group("INFO", {value("DATA", "info_data")}), group("DECYZJA", decision), group("PODMIOT", entity),
            group("MEMA", descriptions)}));
}

} // namespace tarvo::forms::attachments::ownxml
