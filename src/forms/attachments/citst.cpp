// The CIT-ST sheets: the establishments among which the tax is shared, and their identification on CIT-ST/A.
#include "forms/attachments/kinds.h"
#include "forms/attachments/ownxml/ownxml.h"

#include "forms/blocks/address.h"
#include "forms/blocks/subject.h"

namespace tarvo::forms::attachments {

using namespace declaration;
using Type = FieldType;

// Each builder fills a Layout with one sheet's fields, moves it into an AttachmentKind that allows
// many sheets, and passes that through its own ownxml function before sharing it as const. Both
// layouts built here repeat an establishment's fields as numbered slots under zak{}_, eighteen on
// the main sheet and five on the address sheet. The copy of the filed information takes its layout
// from the caller but bears the same kind name, CIT-ST.
Kind citst()
{
    Layout layout("c_citst");
    layout.date("info_okresod")
        .date("info_okresdo")
        .integer("info_zalno")
        .integer("info_zalcount")
        .text("info_us", 120)
        .integer("info_cel")
        .integer("info_sposob", 2)
        .text("info_nazwisko", 120)
        .date("info_data", Default::today())
        .choices("info_sposob", {{1, "w terminie wpłaty zaliczki na podatek"}, {2, "z zeznaniem CIT-8"}});
    layout.fields("dane_", taxpayer());
    layout.fields("dane_", address());
    // Slots run from zak1_ to zak18_; the Ministry's writer and reader of CIT-ST count the same
    // eighteen, so the range can only change together with theirs.
    layout.integer("p22").slotFamily("zak{}_", {1, 18}, citstEstablishment());
    return std::make_shared<const AttachmentKind>(
        ownxml::citst(AttachmentKind("CIT-ST", std::move(layout), AttachmentKind::Sheets::Many)));
}

std::vector<Field> citstEstablishment()
{
    // The municipality's name follows its code in the dictionary `gmi`.
    return {Field("wojewodztwo", Type::text(36)), Field("powiat", Type::text(36)), Field("gmina", Type::text(36)),
        Field("gminaid", Type::text(7)), Field("nazwa", Type::text(240)), Field("nip", Type::text(13)),
        Field("regon", Type::text(14)), Field("ilosc", Type::integer())};
}

Kind citstCopy(Layout layout)
{
    return std::make_shared<const AttachmentKind>(
        ownxml::citstCopy(AttachmentKind("CIT-ST", std::move(layout), AttachmentKind::Sheets::Many)));
}

Kind citsta()
{
    std::vector<Field> establishment{Field("nazwa", Type::text(240)), Field("nazwaskr", Type::text(70)),
        Field("regon", Type::text(14)), Field("nip", Type::text(13)), Field("data", Type::date())};
    // The address joins the establishment's own fields before the slot family is laid out, so each
    // of the five slots repeats it under its prefix.
    for (Field& field : addressInPoland())
        establishment.push_back(std::move(field));

    Layout layout("c_citsta");
    layout.integer("info_zalno");
    layout.fields("dane_", taxpayer());
    layout.slotFamily("zak{}_", {1, 5}, establishment);
    return std::make_shared<const AttachmentKind>(
        ownxml::citsta(AttachmentKind("CIT-ST/A", std::move(layout), AttachmentKind::Sheets::Many)));
}

} // namespace tarvo::forms::attachments
