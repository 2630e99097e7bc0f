// The CFR-2 certificate: its record, its own document, what it takes of a company and its owner, and the stamp-duty
// boxes of which only those of the option chosen keep their values.
#include "forms/cfr2_02/cfr2_02.h"

#include "forms/attachments/ownxml/elements.h"
#include "forms/blocks/address.h"

namespace tarvo::forms::cfr2_02 {

using namespace declaration;
using attachments::ownxml::addressLines;
using attachments::ownxml::addressWithCountry;
using attachments::ownxml::joined;
using Type = FieldType;

namespace {

FormInfo info()
{
    return {.type = "CFR-2",
        .version = 2,
        .variant = 1,
        .group = "Inne",
        .name = "Zaświadczenie CFR-2",
        .description = "Zaświadczenie o miejscu zamieszkania dla celów podatkowych w Rzeczypospolitej Polskiej osoby "
                       "fizycznej osiągającej przychody (dochody) z oszczędności (faktycznego odbiorcy)",
        .basis = "Dz.U. z 2007 r., nr 72, poz. 482",
        .validFrom = QDate(2007, 5, 1),
        .validTo = QDate(2012, 1, 17),
        .report = "cfr2_02",
        .documentName = "Zaświadczenie",
        .print = {.title = "Zaświadczenie CFR-2", .duplex = 2}};
}

Layout mainRecord()
{
    // The applicant's country name comes before its code, and the paying entity's address has no region.
    std::vector<Field> residence = addressInPoland();
    std::swap(residence[0], residence[1]);
    std::vector<Field> payer = addressWithCode();
    std::swap(payer[0], payer[1]);
    payer.erase(payer.begin() + 2, payer.begin() + 5);
    Layout form("c_form");
    form.text("info_organ", 240)
        .text("info_miasto", 56)
        .date("info_data", Default::today())
        .text("info_numer", 240) // 1
        .text("dane_nip", 13)    // 2
        .text("dane_nazwisko", 81)
        .text("dane_imie", 30) // 3
        .date("dane_dataur")
        .text("dane_miejsceur", 56) // 4
        .fields("dane_", residence) // 5 to 14
        .text("wypl_nazwa", 240)    // 15
        .fields("wypl_", payer)     // 16 to 22
        .text("p23", 240)
        .text("p24", 240)
        .text("p25", 240)
        .text("p26", 240)
        .text("p27", 240)
        .text("p28", 240)
        .integer("p29", 1)
        .currency("p29a")
        .date("p29b")
        .text("p29c", 240)
        .text("p29d", 240)
        .text("p29e", 240);
    return form;
}

std::vector<XmlEntry> payerAddress()
{
    return {named("KRAJ", "wypl_kraj", "wypl_krajid"), value("ULICA", "wypl_ulica"), value("NR_DOMU", "wypl_nrdomu"),
        value("NR_LOKALU", "wypl_nrlokalu"), value("MIEJSCOWOSC", "wypl_miejscowosc"), value("KOD", "wypl_kod"),
        value("POCZTA", "wypl_poczta")};
}

OwnXml ownXml()
{
    // The authority and the place of issue go with the applicant into a copy of the fixed parts.
    const std::vector<XmlEntry> info{value("ORGAN", "info_organ").identification(),
        value("MIASTO", "info_miasto").identification(), value("DATA", "info_data"), value("NUMER", "info_numer")};
    const std::vector<XmlEntry> applicant{value("NIP", "dane_nip"), value("NAZWISKO", "dane_nazwisko"),
        value("IMIE", "dane_imie"), value("DATA_UR", "dane_dataur"), value("MIEJSCE_UR", "dane_miejsceur")};
    std::vector<XmlEntry> boxes{value("P23", "p23"), value("P24", "p24"), value("P25", "p25"), value("P26", "p26"),
        value("P27", "p27"), value("P28", "p28"), value("P29", "p29"), value("P29A", "p29a"), value("P29B", "p29b"),
        value("P29C", "p29c"), value("P29D", "p29d"), value("P29E", "p29e")};
    return OwnXml(
        {group("INFO", info), group("DANE", joined({applicant, addressWithCountry("dane_")})).identification(),
            group("WYPLACAJACY", joined({{value("NAZWA", "wypl_nazwa")}, payerAddress()})), group("POLA", boxes)});
}

XmlMapping companyFill()
{
    return XmlMapping({group("DANE", joined({{value("NIP", "dane_nip")}, addressWithCountry("dane_")})),
        group("OSOBA",
            {value("NAZWISKO", "dane_nazwisko"), value("IMIE", "dane_imie"), value("DATA_UR", "dane_dataur"),
                value("MIEJSCE_UR", "dane_miejsceur")})});
}

} // namespace

Form version2()
{
    Form form(info(), mainRecord());
    // Box 29 leaves in use only the boxes of the option chosen: the others are cleared, and stay so.
    const Expr duty = p(29);
    const auto clearedUnless = [&](const QString& field, const Expr& empty, int option) {
        return (f(field) = empty).on({duty}).unchangedWhen(duty == option);
    };
    form.rules(f("dane_kraj") = countryName(f("dane_krajid")), f("wypl_kraj") = countryName(f("wypl_krajid")),
        clearedUnless("p29a", Expr(0), 1), clearedUnless("p29b", Expr(QDate()), 1),
        clearedUnless("p29c", Expr(QString()), 1), clearedUnless("p29d", Expr(QString()), 2),
        clearedUnless("p29e", Expr(QString()), 3));
    form.page(page());
    form.ownXml(ownXml()).companyMapping(companyFill(), "/FIRMA");
    // The year and month of issue.
    form.periodKey(monthOf("info_data"));
    return form;
}

} // namespace tarvo::forms::cfr2_02
