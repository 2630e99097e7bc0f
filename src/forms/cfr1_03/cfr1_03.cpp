// The CFR-1 certificate: its record, its own document, what it takes of a company and its owner, and the stamp-duty
// boxes of which only the one chosen keeps its value.
#include "forms/cfr1_03/cfr1_03.h"

#include "declaration/document.h"
#include "forms/attachments/ownxml/elements.h"
#include "forms/blocks/address.h"

namespace tarvo::forms::cfr1_03 {

using namespace declaration;
using attachments::ownxml::addressLines;
using attachments::ownxml::joined;

namespace {

FormInfo info()
{
    return {.type = "CFR-1",
        .version = 3,
        .variant = 1,
        .group = "Inne",
        .name = "Zaświadczenie CFR-1",
        .description = "Zaświadczenie o miejscu zamieszkania lub siedzibie dla celów podatkowych",
        .basis = "Dz.U. z 2009 r., nr 126, poz. 1042",
        .validFrom = QDate(2009, 9, 1),
        .validTo = QDate(2012, 1, 17),
        .report = "cfr1_03",
        .documentName = "Zaświadczenie",
        .print = {.title = "Zaświadczenie CFR-1", .duplex = 1}};
}

Layout mainRecord()
{
    // The residence is in Poland: no country of its own.
    std::vector<Field> residence = address();
    residence.erase(residence.begin());
    Layout form("c_form");
    form.date("info_okresod") // 1
        .date("info_okresdo") // 2
        .text("info_organ", 240)
        .text("info_miasto", 56)
        .date("info_data", Default::today())
        .text("info_numer", 240) // 3
        .text("dane_nip", 13)    // 6
        .integer("dane_rodzaj", 2)
        .text("dane_nazwa", 240)    // 4
        .text("dane_regon", 14)     // 5
        .text("dane_nazwisko", 81)  // 4
        .text("dane_imie", 30)      // 4
        .text("dane_pesel", 11)     // 5
        .fields("dane_", residence) // 7 to 15
        .text("p16_krajid", 2)
        .text("p16_kraj", 50)
        .integer("p17", 1)
        .currency("p17a")
        .text("p17b", 240)
        .text("p17c", 240)
        .choices("dane_rodzaj", {{1, "podmiot niebędący osobą fizyczną"}, {2, "osoba fizyczna"}});
    return form;
}

std::vector<XmlEntry> subject()
{
    return {value("NIP", "dane_nip"), value("RODZAJ", "dane_rodzaj"), value("NAZWA", "dane_nazwa"),
        value("REGON", "dane_regon")};
}

OwnXml ownXml()
{
    // The authority and the place of issue go with the subject into a copy of the fixed parts.
    const std::vector<XmlEntry> info{value("OKRESOD", "info_okresod"), value("OKRESDO", "info_okresdo"),
        value("ORGAN", "info_organ").identification(), value("MIASTO", "info_miasto").identification(),
        value("DATA", "info_data"), value("NUMER", "info_numer")};
    const auto person = std::vector<XmlEntry>{
        value("NAZWISKO", "dane_nazwisko"), value("IMIE", "dane_imie"), value("PESEL", "dane_pesel")};
    return OwnXml(
        {group("INFO", info), group("DANE", joined({subject(), person, addressLines("dane_")})).identification(),
            group("POLA",
                {named("P16_KRAJ", "p16_kraj", "p16_krajid"), value("P17", "p17"), value("P17A", "p17a"),
                    value("P17B", "p17b"), value("P17C", "p17c")})});
}

XmlMapping companyFill()
{
    return XmlMapping({group("DANE", joined({subject(), addressLines("dane_")})),
        group(
            "OSOBA", {value("NAZWISKO", "dane_nazwisko"), value("IMIE", "dane_imie"), value("PESEL", "dane_pesel")})});
}

} // namespace

Form version3()
{
    Form form(info(), mainRecord());
    // Box 17 leaves in use only the box of the option chosen: the others are cleared, and stay so.
    const Expr duty = p(17);
    form.rules(f("p16_kraj") = countryName(f("p16_krajid")), (f("p17a") = Expr(0)).on({duty}).unchangedWhen(duty == 1),
        (f("p17b") = Expr(QString())).on({duty}).unchangedWhen(duty == 2),
        (f("p17c") = Expr(QString())).on({duty}).unchangedWhen(duty == 3));
    form.page(page());
    form.ownXml(ownXml()).companyMapping(companyFill(), "/FIRMA");
    // The year and month of the period's end; no period while it is empty.
    form.periodKey([](const Row& main) -> std::optional<QString> {
        const QDate end = main.at(main.layout().require("info_okresdo")).date();
        if (end.isNull())
            return std::nullopt;
        return end.toString(QStringLiteral("yyyyMM"));
    });
    return form;
}

} // namespace tarvo::forms::cfr1_03
