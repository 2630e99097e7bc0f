// The SPR/MT sheet: a report on a decision on the method of setting transfer prices with a related entity.
#include "forms/attachments/kinds.h"
#include "forms/attachments/ownxml/ownxml.h"

#include "forms/blocks/address.h"
#include "forms/blocks/subject.h"

namespace tarvo::forms::attachments {

using namespace declaration;

Kind sprmt()
{
    Layout layout("c_sprmt");
    layout.date("info_okresod").date("info_okresdo").date("info_data", Default::today());
    // Zone sheets take the same submitter block with Regon::Without; this sheet asks for the other
    // variant.
    layout.fields("dane_", submitter(Regon::With));
    // The choices refer to `poro_rodzaj` by name, so renaming that field means changing both
    // calls.
    layout.date("decy_data")
        .text("decy_numer", 240)
        .date("decy_okresod")
        .date("decy_okresdo")
        .integer("poro_rodzaj", 1)
        .choices("poro_rodzaj", {{1, "jednostronne"}, {2, "dwustronne"}, {3, "wielostronne"}})
        .text("podm_nazwa", 240)
        .text("podm_imie", 30)
        .text("podm_nip", 13)
        .text("podm_numer", 240)
        .text("podm_krajid", 2)
        .text("podm_kraj", 50);
    layout.fields("adre_", addressWithCode());
    // The seven long answers differ only in the end of their names: "cena1" becomes the memo
    // `decy_cena1`.
    for (const char* text : {"cena1", "sprzedaz", "cena2", "okres", "rodzaj", "przyczyna", "skutki"})
        layout.memo(QStringLiteral("decy_") + QLatin1String(text));
    // The layout is moved into the kind, so fields must be added before this point.
    return std::make_shared<const AttachmentKind>(
        ownxml::sprmt(AttachmentKind("SPR/MT", std::move(layout), AttachmentKind::Sheets::Many)));
}

} // namespace tarvo::forms::attachments
