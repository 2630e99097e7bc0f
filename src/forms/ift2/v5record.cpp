// The registry rows, the main record `c_form` and the rules of IFT-2 and IFT-2R of version 5: the payer, the
// recipient abroad with its kind of identification, the rows of income, and the months of the payer's tax year.
#include "forms/blocks/ordzu.h"
#include "forms/blocks/payer.h"
#include "forms/ift2/parts.h"
#include "forms/ift2/version5.h"

namespace tarvo::forms::ift2::v5 {

using namespace declaration;
using Type = FieldType;

Edition plain()
{
    return {"IFT-2", "ift2_05", "ift2_05_1", "2011/12/22/738/", false};
}

Edition annual()
{
    return {"IFT-2R", "ift2r_05", "ift2r_05_1", "2011/12/22/737/", true};
}

FormInfo info(const Edition& edition)
{
    return {.type = edition.type,
        .version = 5,
        .variant = 1,
        .group = "CIT",
        .name = "Informacja " + edition.type,
        // Both forms bear the same title, spelled as the form spells it.
        .description = "Informacja o wysokości przychodu (dochodu) uzyskanego przez podatników podatku dochodowego "
                       "od osób prawnych niemających siedziby lub zarządu na terytorium rzeczypospolitej polskiej",
        .basis = "Dz.U. z 2011 r., nr 265, poz. 1575",
        .validFrom = QDate(2010, 1, 1),
        .validTo = QDate(2014, 12, 31),
        .filedElectronically = true,
        .report = edition.report,
        .documentName = "Informacja"};
}

Layout mainRecord()
{
    Layout form("c_form");
    // 4, 5, the office 6, the purpose 7, the signatory 116 and 117, the date 118.
    payer::addInformationHead(form);
    payer::addPayer(form);           // 1 and 8 to 19
    form.text("pod_nip", 13)         // 20
        .text("pod_nazwa", 240)      // 21
        .text("pod_nazwaskr", 70)    // 22
        .date("pod_datadzial")       // 23
        .integer("pod_tinrodzaj", 1) // 24
        .text("pod_tin", 30)         // 25
        .text("pod_tinkrajid", 2)    // 26
        .text("pod_tinkraj", 50)
        .text("pod_krajid", 2) // 27 to 32
        .text("pod_kraj", 50)
        .text("pod_miejscowosc", 56)
        .text("pod_kod", 8)
        .text("pod_ulica", 65)
        .text("pod_nrdomu", 9)
        .text("pod_nrlokalu", 10)
        .choices("pod_tinrodzaj", {{1, "podatkowej"}, {2, "innej"}});
    // Section D, whose rows' third boxes are rates in per cent, then the months of section E.
    form.amounts(33, 112);
    for (int row = 1; row <= 8; ++row)
        form.except(firstBoxOfRow(row) + 2, Type::number(6, 2));
    form.integer("p113") // months of the payer's tax year
        .date("p114")    // the taxpayer's request
        .date("p115");   // handed or sent to the taxpayer
    return form;
}

Attachment ordZu(const Edition& edition)
{
    // The recipient is the second subject, a legal person; the subjects are narrower than what they copy. Only IFT-2
    // keeps the subjects' kinds, and prints over the template of that layout.
    const bool withIds = !edition.annual;
    return forms::ordZu(
        withIds ? "ordzu_02_1" : "ordzu_02", {.withIds = withIds, .narrowNames = true, .kind = 2, .secondKind = 1})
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
    // Kept in both forms, though only the twin lets the months be typed.
    rules.push_back(months.totalRule(0));
    rules.push_back(months.totalRule(1));
    rules.push_back(purposeFollowsOrdZu());
    return rules;
}

} // namespace tarvo::forms::ift2::v5
