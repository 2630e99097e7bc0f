// CIT-9R of version 2: the foreign shipping enterprise by its number issued abroad, the tax year's revenue turned
// into whole zloty at the NBP rate of four places, the months of the tax year with the tax to pay or overpaid, and
// the maritime agency; with ORD-ZU, the own document and the company fill.
#include "core/clock.h"
#include "forms/attachments/ownxml/elements.h"
#include "forms/blocks/address.h"
#include "forms/blocks/ordzu.h"
#include "forms/cit9r/cit9r.h"
#include "forms/cit9r/parts.h"

namespace tarvo::forms::cit9r {

using namespace declaration;
using namespace attachments::ownxml;

namespace {

// Puts the whole form together: version2() takes the description and the record, then attaches
// ORD-ZU, the rules, the page, the XML forms and the key of the period. The record's fields are
// the shared state, and the other parts refer to them by name or box number, so a renamed field
// has to be followed through the rules, the page and each XML mapping. Typing changes a field, the
// rules derive names and amounts from it, and both XML documents are described over the same
// fields.
FormInfo info()
{
    return {.type = "CIT-9R",
        .version = 2,
        .variant = 1,
        .group = "CIT",
        .name = "Deklaracja CIT-9R",
        .description = "Deklaracja o wysokości przychodu za wywóz ładunków i pasażerów przyjętych do przewozu w porcie "
                       "polskim, uzyskanego przez zagraniczne przedsiębiorstwo żeglugi handlowej od zagranicznych "
                       "zleceniodawców",
        .basis = "Dz.U. z 2009 r., nr 224, poz. 1798",
        .validFrom = QDate(2010, 1, 1),
        .validTo = QDate(2011, 12, 31),
        .filedElectronically = true,
        .report = "cit9r_02",
        .documentName = "Deklaracja",
        .print = {.duplex = 2}};
}

Layout mainRecord()
{
    Layout form("c_form");
    // The function asks for the date when it is called, not when the layout is built. With today()
    // for the end, a form begun on 15 March 2011 covers 1 January to 15 March 2011.
    form.date("info_okresod", Default([] { return Value(QDate(tarvo::today().year(), 1, 1)); })) // 4
        .date("info_okresdo", Default::today())                                                  // 5
        .text("info_uskid", 4)                                                                   // 6
        .text("info_us", 120)
        .integer("info_cel", 1)              // 7
        .text("info_nazwisko", 81)           // 158
        .text("info_imie", 30)               // 159
        .date("info_data", Default::today()) // 160
        .choices("info_cel", {{1, "złożenie deklaracji"}, {2, "korekta deklaracji"}});
    // The seat's fields are listed one by one, unlike the agency's, which come from
    // addressWithCode(). The country names have no box of their own on the page; rules fill them
    // from the two-letter codes.
    form.text("dane_nip", 13)        // 1
        .text("dane_nazwa", 240)     // 8
        .text("dane_nazwaskr", 70)   // 9
        .integer("dane_rodzajid", 1) // 10
        .text("dane_nipobcy", 30)    // 11
        .text("dane_nipkrajid", 2)   // 12
        .text("dane_nipkraj", 50)
        .text("dane_krajid", 2) // 13 to 18
        .text("dane_kraj", 50)
        .text("dane_ulica", 65)
        .text("dane_nrdomu", 9)
        .text("dane_nrlokalu", 10)
        .text("dane_miejscowosc", 56)
        .text("dane_kod", 8)
        .choices("dane_rodzajid", {{1, "podatkowej"}, {2, "innej"}});
    form.text("pod_nip", 13).text("pod_nazwa", 240).fields("pod_", addressWithCode()); // the agency, 146 to 157
    // The whole range is declared as amounts first and the three different boxes are then
    // replaced. Boxes 25 to 144 are 120 amounts: 23 months and a row of totals, with five columns
    // each.
    form.amounts(19, 144)
        .except(20, FieldType::text(240))     // the currency's name
        .except(21, FieldType::text(3))       // its code
        .except(22, FieldType::number(17, 4)) // the NBP rate
        .integer("p145");                     // the months of the tax year
    return form;
}

std::vector<Rule> rules()
{
    // Names follow their codes, so a changed code replaces the old name. Box 23 is rounded after
    // the multiplication, so the rate keeps all its four places in the product.
    std::vector<Rule> rules{f("info_us") = taxOfficeName(f("info_uskid")),
        f("dane_kraj") = countryName(f("dane_krajid")), f("dane_nipkraj") = countryName(f("dane_nipkrajid")),
        f("pod_kraj") = countryName(f("pod_krajid")), p(23) = rounded(p(19) * p(22))};
    // Every month counts, whatever the length of the tax year that box 145 gives; nothing is rounded.
    for (int month = 1; month <= MonthTable::months; ++month) {
        const auto box = [&](MonthColumn column) { return p(months2.box(month, column)); };
        // The same difference is taken in both directions and kept only when above 0, so at most
        // one of the two boxes is filled. A tax of 500 less an advance of 300 gives 200 to pay and
        // 0 overpaid. The ministry document relies on this when it writes just one of them.
        rules.push_back(box(ToPay) = positive(box(FlatTax) - box(Advance)));
        rules.push_back(box(Overpaid) = positive(box(Advance) - box(FlatTax)));
    }
    // Each column has its own total, so the tax to pay and the overpayment are not set off between
    // months: 200 to pay in one month and 50 overpaid in another leave both totals above 0.
    for (const int column : {Revenue, Advance, FlatTax, ToPay, Overpaid})
        rules.push_back(months2.totalRule(column));
    rules.push_back(purposeFollowsOrdZu());
    return rules;
}

OwnXml ownXml()
{
    const std::vector<XmlEntry> info{value("OKRESOD", "info_okresod"), value("OKRESDO", "info_okresdo"),
        named("US", "info_us", "info_uskid").identification(), value("CEL", "info_cel"),
        value("NAZWISKO", "info_nazwisko").identification(), value("IMIE", "info_imie").identification(),
        value("DATA", "info_data")};
    const std::vector<XmlEntry> taxpayer{value("NIP", "dane_nip"), value("NAZWA", "dane_nazwa"),
        value("NAZWA_SKR", "dane_nazwaskr"), value("RODZAJ_ID", "dane_rodzajid"), value("NIP_OBCY", "dane_nipobcy"),
        named("NIP_KRAJ", "dane_nipkraj", "dane_nipkrajid"), named("KRAJ", "dane_kraj", "dane_krajid"),
        value("ULICA", "dane_ulica"), value("NR_DOMU", "dane_nrdomu"), value("NR_LOKALU", "dane_nrlokalu"),
        value("MIEJSCOWOSC", "dane_miejscowosc"), value("KOD", "dane_kod")};
    const auto agency = joined({{value("NIP", "pod_nip"), value("NAZWA", "pod_nazwa")}, addressWithCountry("pod_")});
    // The range takes in box 20, so the currency's name is kept in the own document, though the
    // ministry document leaves it out.
    return OwnXml({group("INFO", info), group("DANE", taxpayer).identification(),
        group("AGENCJA", agency).identification(), group("POLA", boxes({19, 145}))});
}

// The entries carry the same names as in the taxpayer group of ownXml(), without the kind of
// identification, the number issued abroad and its country, which this mapping does not fill.
XmlMapping companyFill()
{
    return XmlMapping({value("NIP", "dane_nip"), value("NAZWA", "dane_nazwa"), value("NAZWA_SKR", "dane_nazwaskr"),
        named("KRAJ", "dane_kraj", "dane_krajid"), value("ULICA", "dane_ulica"), value("NR_DOMU", "dane_nrdomu"),
        value("NR_LOKALU", "dane_nrlokalu"), value("MIEJSCOWOSC", "dane_miejscowosc"), value("KOD", "dane_kod"),
        named("US", "info_us", "info_uskid")});
}

} // namespace

Form version2()
{
    Form form(info(), mainRecord());
    // The three fields listed identify the enterprise in the attachment too; here the short name
    // stands where version 1 copies the REGON, which this record does not have.
    form.attach(ordZu("ordzu_02", {.withIds = false, .kind = 1, .secondKind = 1})
                    .copy({"dane_nip", "dane_nazwa", "dane_nazwaskr"}));
    form.rules(rules());
    form.page(declarationPage2());
    form.ownXml(ownXml()).companyMapping(companyFill());
    form.ministryXml(ministryXml2());
    // Stored under the year and month in which the period ends.
    form.periodKey(monthOf("info_okresdo"));
    return form;
}

} // namespace tarvo::forms::cit9r
