/*
 * Builds the fields that the zone sheets share: settlementHeader() starts a settlement's layout
 * and draws on the other two functions, which the list sheets also call directly.
 */
#include "forms/attachments/zones.h"

#include "forms/blocks/subject.h"

namespace tarvo::forms::attachments {

using namespace declaration;
using Type = FieldType;

// Changes the layout in place and returns the same one, so calls can be chained.
Layout& addSubmitter(Layout& layout)
{
    return layout.fields("dane_", submitter(Regon::Without));
}

std::vector<Field> partnership(FieldType zone)
{
    return {Field("nip", Type::text(13)), Field("udzial", Type::number(6, 2)), Field("nazwa", Type::text(240)),
        Field("strefa", zone), Field("adres", Type::text(240))};
}

Layout settlementHeader(const QString& cursor, FieldType zone)
{
    Layout layout(cursor);
    layout.date("info_okresod").date("info_okresdo").integer("info_ssea").integer("info_ssera");
    addSubmitter(layout).slotFamily("sp{}_", {1, 2}, partnership(zone));
    return layout;
}

} // namespace tarvo::forms::attachments
