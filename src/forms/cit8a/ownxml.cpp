#include "forms/cit8a/ownxml.h"

#include "forms/attachments/ownxml/elements.h"

namespace tarvo::forms::cit8a {

using namespace declaration;
using attachments::ownxml::addressLines;
using attachments::ownxml::addressWithCountry;
using attachments::ownxml::joined;

namespace {

/// The office, the person, the telephone, the group and the representing company are the identification, which a
/// copy of a declaration takes alone.
std::vector<XmlEntry> sections(const Numbers& boxNumbers, Documentation documentation)
{
    const std::vector<XmlEntry> info{value("OKRESOD", "info_okresod"), value("OKRESDO", "info_okresdo"),
        named("US", "info_us", "info_uskid").identification(), value("CEL", "info_cel"), value("CITST", "info_citst"),
        value("CITD", "info_citd"), value("SPR2", "info_spr2"), value("NAZWISKO", "info_nazwisko").identification(),
        value("DATA", "info_data"), value("TELEFON", "info_telefon").identification()};
    const auto subject = [](const QString& prefix) {
        return joined({{value("NIP", prefix + "nip"), value("NAZWA", prefix + "nazwa")}, addressWithCountry(prefix)});
    };
    // Either the whole group is the identification, or all of it but the answer on documentation.
    const bool whole = documentation == Documentation::Identifies;
    std::vector<XmlEntry> group = subject("dane_");
    if (!whole)
        for (XmlEntry& entry : group)
            entry = entry.identification();
    group.push_back(value("DOKUMENTACJA", "dane_dokumentacja"));
    XmlEntry seat = declaration::group("DANE", std::move(group));
    if (whole)
        seat = seat.identification();
    return {declaration::group("INFO", info), seat, declaration::group("SPOLKA", subject("spol_")).identification(),
        declaration::group("POLA", boxes(boxNumbers))};
}

} // namespace

OwnXml ownXml(const Numbers& boxes, Documentation documentation)
{
    return OwnXml(sections(boxes, documentation)).attachmentOrder({"CIT-D", "CIT-ST/A", "CIT-ST", "SPR/MT", "ORD-ZU"});
}

XmlMapping companyFill()
{
    return XmlMapping(
        joined({{value("NIP", "dane_nip"), value("NAZWA", "dane_nazwa"), named("KRAJ", "dane_kraj", "dane_krajid")},
            addressLines("dane_"), {named("US", "info_us", "info_uskid")}}));
}

} // namespace tarvo::forms::cit8a
