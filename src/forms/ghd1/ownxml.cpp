// The own document `FORM` of GHD-1, the only document it has, and what a new information takes from the company
// register.
#include "forms/attachments/ownxml/elements.h"
#include "forms/ghd1/parts.h"

namespace tarvo::forms::ghd1 {

using namespace declaration;
using attachments::ownxml::addressWithCountry;
using attachments::ownxml::joined;

OwnXml ownXml()
{
    // The authority, the person and the contact data are read also for a copy of the identification only.
    const std::vector<XmlEntry> info{value("OKRES", "info_okres"),
        named("ORGAN", "info_organ", "info_organid").identification(), value("CEL", "info_cel"),
        value("IMIE", "info_imie").identification(), value("NAZWISKO", "info_nazwisko").identification(),
        value("TELEFON", "info_telefon").identification(), value("EMAIL", "info_email").identification(),
        value("DATA", "info_data")};
    const auto entity = joined({{value("NIP", "dane_nip"), value("NAZWA", "dane_nazwa"), value("REGON", "dane_regon")},
        addressWithCountry("dane_")});
    return OwnXml({group("INFO", info), group("DANE", entity).identification(),
        group("POLA", boxes(Numbers::of({21, 23, 24, 26, 27, 29, 30, 31, 32, 33, 34})))});
}

XmlMapping companyFill()
{
    return XmlMapping(joined({{value("NIP", "dane_nip"), value("NAZWA", "dane_nazwa"), value("REGON", "dane_regon")},
        addressWithCountry("dane_")}));
}

} // namespace tarvo::forms::ghd1
