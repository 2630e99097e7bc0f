#include "forms/cit8/ownxml.h"

#include "forms/attachments/ownxml/elements.h"

namespace tarvo::forms::cit8 {

using namespace declaration;
using attachments::ownxml::addressWithCountry;
using attachments::ownxml::joined;

namespace {

/// The sections of `FORM`, in the order written. The office, the person, the telephone and the whole taxpayer are the
/// identification, which a copy of a declaration takes alone.
std::vector<XmlEntry> sections()
{
    const std::vector<XmlEntry> info{value("OKRESOD", "info_okresod"), value("OKRESDO", "info_okresdo"),
        named("US", "info_us", "info_uskid").identification(), value("CEL", "info_cel"), value("CITST", "info_citst"),
        value("SSER", "info_sser"), value("CIT8O", "info_cit8o"), value("CITD", "info_citd"),
        value("SPR2", "info_spr2"), value("NAZWISKO", "info_nazwisko").identification(), value("DATA", "info_data"),
        value("TELEFON", "info_telefon").identification()};
    const auto taxpayer =
        joined({{value("NIP", "dane_nip"), value("NAZWA", "dane_nazwa"), value("REGON", "dane_regon")},
            addressWithCountry("dane_"),
            {value("ZWOLNIENIE", "dane_zwolnienie"), value("DOKUMENTACJA", "dane_dokumentacja")}});
    return {group("INFO", info), group("DANE", taxpayer).identification(), group("POLA", boxes({27, 100}))};
}

} // namespace

OwnXml ownXml()
{
    return OwnXml(sections())
        .attachmentOrder(
            {"CIT-8/O", "CIT-D", "SSE-R", "SSE-R4", "SSE/A", "SSE-R/A", "CIT-ST/A", "CIT-ST", "SPR/MT", "ORD-ZU"})
        // The older layout has the same elements; its ZALACZNIKI, should it hold any, are not read.
        .readsVariant(0, sections(), false);
}

XmlMapping companyFill()
{
    return XmlMapping(attachments::ownxml::companyTaxpayer());
}

} // namespace tarvo::forms::cit8
