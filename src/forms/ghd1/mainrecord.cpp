// The registry row, the main record `c_form` and the rules of GHD-1: the surcharges at their fixed rates, their total
// and the settlement against what was already paid.
#include "core/clock.h"
#include "forms/blocks/address.h"
#include "forms/blocks/ordzu.h"
#include "forms/blocks/subject.h"
#include "forms/ghd1/parts.h"

namespace tarvo::forms::ghd1 {

using namespace declaration;

FormInfo info()
{
    return {.type = "GHD-1",
        .version = 1,
        .variant = 1,
        .group = "Inne",
        .name = "Informacja GHD-1",
        .description = "Informacja o dopłatach w grach liczbowych, loteriach pieniężnych i grze telebingo",
        .basis = "Dz.U. z 2010 r., nr 53, poz. 313",
        // Valid from January 2010 and still current.
        .validFrom = QDate(2010, 1, 1),
        .filedElectronically = false,
        .report = "ghd1_01",
        .documentName = "Informacja"};
}

Layout mainRecord()
{
    // The information is made for the month before the one in which it is prepared.
    const Default previousMonth([] { return Value(today().addMonths(-1).toString(QStringLiteral("yyyyMM"))); });
    Layout form("c_form");
    form.text("info_okres", 6, previousMonth) // 4, 5
        .text("info_organid", 240)            // 7
        .text("info_organ", 240)              // 6
        .integer("info_cel", 1)               // 8
        .text("info_imie", 30)                // 36
        .text("info_nazwisko", 81)            // 35
        .text("info_telefon", 40)             // 37
        .text("info_email", 127)              // 38
        .date("info_data", Default::today())  // 39
        .choices("info_cel", {{1, "złożenie informacji"}, {2, "korekta informacji"}});
    form.fields("dane_", taxpayer());        // 1, 9, 10
    form.fields("dane_", addressInPoland()); // 11 to 20
    // 22, 25 and 28 are the rates, which are printed on the form and have no fields.
    form.amounts(Numbers::of({21, 23, 24, 26, 27, 29, 30, 31, 32, 33, 34}));
    return form;
}

Attachment ordZu()
{
    return forms::ordZu("ordzu_02", {.withIds = false, .kind = 1, .secondKind = 0})
        .copy({"dane_nip", "dane_nazwa", "dane_regon"});
}

std::vector<Rule> rules()
{
    const Expr paid = p(31) + p(32);
    return {
        f("dane_kraj") = countryName(f("dane_krajid")),
        p(23) = rounded(p(21) * 25 / 100), // number games, 25 %
        p(26) = rounded(p(24) * 10 / 100), // cash lotteries, 10 %
        p(29) = rounded(p(27) * 10 / 100), // telebingo, 10 %
        p(30) = p(23) + p(26) + p(29),
        p(33) = positive(p(30) - paid),
        p(34) = positive(paid - p(30)),
        purposeFollowsOrdZu(),
    };
}

} // namespace tarvo::forms::ghd1
