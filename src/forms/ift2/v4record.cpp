// The registry rows, the main record `c_form` and the rules of IFT-2 and IFT-2R of version 4: the payer, the
// recipient abroad, and the eight rows of income whose tax follows from the taxable income and the rate.
#include "forms/blocks/ordzu.h"
#include "forms/blocks/payer.h"
#include "forms/ift2/parts.h"
#include "forms/ift2/version4.h"

namespace tarvo::forms::ift2::v4 {

using namespace declaration;
using Type = FieldType;

Edition plain()
{
    return {"IFT-2", "ift2_04", true};
}

Edition annual()
{
    return {"IFT-2R", "ift2r_04", false};
}

FormInfo info(const Edition& edition)
{
    return {.type = edition.type,
        .version = 4,
        .variant = 1,
        .group = "CIT",
        .name = "Informacja " + edition.type,
        // Both forms bear the same title, spelled as the form spells it.
        .description = "Informacja o wysokości przychodu (dochodu) uzyskanego przez podatników podatku dochodowego "
                       "od osób prawnych niemających siedziby lub zarządu na terytorium rzeczypospolitej polskiej",
        .basis = "Dz.U. z 2006 r., nr 243, poz. 1761",
        .validFrom = QDate(2007, 1, 1),
        .validTo = QDate(2009, 12, 31),
        .filedElectronically = true,
        .report = edition.report,
        .documentName = "Informacja"};
}

Layout mainRecord(const Edition& edition)
{
    Layout form("c_form");
    // 4, 5, the office 6, the purpose 7, the signatory 64 and 65, the date 66.
    payer::addInformationHead(form);
    payer::addPayer(form);        // 1 and 8 to 19
    form.text("pod_nazwa", 240)   // 20
        .text("pod_nazwaskr", 70) // 21
        .date("pod_datadzial")    // 22
        .text("pod_tin", 30)      // 23
        .text("pod_tinkrajid", 2) // 23, the country that issued it
        .text("pod_tinkraj", 50)
        .text("pod_krajid", 2) // 24 to 29
        .text("pod_kraj", 50)
        .text("pod_miejscowosc", 56)
        .text("pod_kod", 8)
        .text("pod_ulica", 65)
        .text("pod_nrdomu", 9)
        .text("pod_nrlokalu", 10);
    // Section D: each row's third box is its rate in per cent.
    form.amounts(30, 61);
    for (int row = 1; row <= 8; ++row)
        form.except(firstBoxOfRow(row) + 2, Type::number(6, 2));
    if (edition.requestDate)
        form.date("p62");
    form.date("p63");
    return form;
}

Attachment ordZu()
{
    // The recipient is the second subject, a legal person; the subjects are narrower than what they copy.
    return forms::ordZu("ordzu_02", {.withIds = false, .narrowNames = true, .kind = 2, .secondKind = 1})
        .copy({"dane_rodzaj", "dane_nip", "dane_nazwa", "dane_regon", "dane_nazwisko", "dane_imie", "dane_dataur",
            "dane_pesel"})
        .copy("danem_nazwa", f("pod_nazwa"))
        .copy("danem_nazwaskr", f("pod_nazwaskr"));
}

std::vector<Rule> rules()
{
    std::vector<Rule> rules{
        f("info_us") = taxOfficeName(f("info_uskid")),
        f("dane_kraj") = countryName(f("dane_krajid")),
        f("pod_tinkraj") = countryName(f("pod_tinkrajid")),
        f("pod_kraj") = countryName(f("pod_krajid")),
    };
    for (int row = 1; row <= 8; ++row)
        rules.push_back(rowTax(firstBoxOfRow(row)));
    rules.push_back(purposeFollowsOrdZu());
    return rules;
}

} // namespace tarvo::forms::ift2::v4
