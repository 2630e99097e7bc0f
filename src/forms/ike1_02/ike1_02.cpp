// The IKE-1 information put together: the office, the filer, the saver and the payout, with boxes 37 and 41 fed by
// the annexes.
#include "forms/ike1_02/ike1_02.h"

#include "forms/attachments/ownxml/elements.h"

namespace tarvo::forms::ike1_02 {

using namespace declaration;
using attachments::ownxml::addressWithCountry;
using attachments::ownxml::joined;

namespace {

// The variant is numbered apart from the form's version: version 2 of the form goes with variant
// 1.
FormInfo info()
{
    return {.type = "IKE-1",
        .version = 2,
        .variant = 1,
        .group = "Inne",
        .name = "Informacja IKE-1",
        .description = "Informacja o dokonaniu wypłaty środków zgromadzonych przez oszczędzającego na indywidualnym "
                       "koncie emerytalnym",
        .basis = "Dz.U. z 2009 r., nr 115, poz. 969",
        // Still current: no last day.
        .validFrom = QDate(2009, 7, 21),
        .report = "ike1_02",
        .documentName = "Informacja",
        .print = {.title = "Informacja IKE-1", .duplex = 2}};
}

// The sums run in two stages. Sheets of IKE-1/A with payments of 100 and 200 on one and 50 on
// another get 300 and 50 in p143, and box 37 becomes 350. IKE-1/B feeds no amount into the main
// form.
std::vector<Rule> rules()
{
    const Cursor payments("c_ike1a");
    const Cursor refunds("c_ike1c");
    Expr sheetTotal = payments["kwota1"];
    // Builds one long sum expression, kwota1 + kwota2 + … + kwota45, over the fields of a single
    // sheet. The bound is the constant that also sizes the record and the page.
    for (int row = 2; row <= paymentRows; ++row)
        sheetTotal = sheetTotal + payments[QStringLiteral("kwota%1").arg(row)];
    // A refund sheet has no total field, so each row's column is totalled over the sheets and the
    // 15 totals are added: 100 and 50 in kwota1 and 20 in kwota2 give 150 + 20 = 170.
    Expr refunded = refunds.total("kwota1");
    for (int row = 2; row <= refundRows; ++row)
        refunded = refunded + refunds.total(QStringLiteral("kwota%1").arg(row));
    return {
        f("info_us") = taxOfficeHead(f("info_uskid")),
        f("dane_kraj") = countryName(f("dane_krajid")),
        f("oszc_kraj") = countryName(f("oszc_krajid")),
        payments["p143"] = sheetTotal,
        p(37) = payments.total("p143"),
        p(41) = refunded,
    };
}

} // namespace

// The cursor names and field names used by the rules and the pages are those that mainRecord and
// attachAnnexes declare, so a renamed field has to be changed in each of these places.
Form version2()
{
    Form form(info(), mainRecord());
    attachAnnexes(form);
    form.rules(rules());
    form.page(page());
    form.ownXml(ownXml());
    form.companyMapping(XmlMapping(joined({{value("NIP", "dane_nip"), value("NAZWA", "dane_nazwa"),
                                               value("NAZWA_SKR", "dane_nazwaskr"), value("REGON", "dane_regon")},
        addressWithCountry("dane_"), {named("US", "info_us", "info_uskid")}})));
    // Filed under the year and month of preparation.
    form.periodKey(monthOf("info_data"));
    return form;
}

} // namespace tarvo::forms::ike1_02
