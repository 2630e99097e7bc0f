// What follows from the boxes of IFT-1 and IFT-1R: the names of the codes chosen, the purpose that follows ORD-ZU,
// and the payer and the recipient as ORD-ZU's subjects.
#include "forms/blocks/ordzu.h"
#include "forms/ift1/parts.h"

namespace tarvo::forms::ift1 {

using namespace declaration;

Attachment ordZu()
{
    // The subjects are narrower than the fields they copy, and are cut to them.
    return forms::ordZu("ordzu_02", {.withIds = false, .narrowNames = true, .kind = 2, .secondKind = 2})
        .copy({"dane_rodzaj", "dane_nip", "dane_nazwa", "dane_regon", "dane_nazwisko", "dane_imie", "dane_dataur",
            "dane_pesel"})
        .copy("danem_nazwisko", f("odb_nazwisko"))
        .copy("danem_imie", f("odb_imie"))
        .copy("danem_dataur", f("odb_dataur"));
}

std::vector<Rule> rules()
{
    return {
        f("info_us") = taxOfficeName(f("info_uskid")),
        f("dane_kraj") = countryName(f("dane_krajid")),
        f("odb_rodzidkraj") = countryName(f("odb_rodzidkrajid")),
        f("odb_kraj") = countryName(f("odb_krajid")),
        f("odb_rodzajidtxt") = identificationKindText(f("odb_rodzajid")),
        purposeFollowsOrdZu(),
    };
}

} // namespace tarvo::forms::ift1
