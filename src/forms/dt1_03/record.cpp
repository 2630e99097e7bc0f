// The records of the DT-1 declaration and of its DT-1/A annex, their own documents and the company fill, field by
// field as the paper forms number them.
#include "core/clock.h"
#include "forms/attachments/ownxml/elements.h"
#include "forms/blocks/address.h"
#include "forms/dt1_03/dt1_03.h"

namespace tarvo::forms::dt1_03 {

using namespace declaration;
using attachments::ownxml::addressWithCountry;
using attachments::ownxml::joined;
using Type = FieldType;

namespace {

/// The taxpayer as the declaration and its annexes hold it: a legal person's names and REGON, a natural person's.
std::vector<Field> taxpayer(const Default& kind)
{
    return {Field("rodzaj", Type::integer(), kind), Field("nip", Type::text(13)), Field("nazwa", Type::text(240)),
        Field("nazwaskr", Type::text(70)), Field("regon", Type::text(14)), Field("nazwisko", Type::text(81)),
        Field("imie", Type::text(30)), Field("dataur", Type::date()), Field("imieo", Type::text(30)),
        Field("imiem", Type::text(30)), Field("pesel", Type::text(11))};
}

/// One box of a vehicle: its field, "{}" standing for the vehicle's number, its type and default, and its element.
struct VehicleBox {
    const char* field;
    Type type;
    Default initial;
    const char* element;
};

/// One vehicle's 24 boxes, in the order of the annex.
std::vector<VehicleBox> vehicle()
{
    const Type mass = Type::number(4, 1);
    const Type date = Type::date();
    const Type text = Type::text(240);
    const Type integer = Type::integer();
    return {{"p1{}", integer, 1, "P_1"}, {"p2{}", integer, 1, "P_2"}, {"p3{}", date, {}, "P_3"},
        {"p4{}", text, {}, "P_4"}, {"p5{}a", integer, 1, "P_5A"}, {"p5{}", text, {}, "P_5"}, {"p6{}", text, {}, "P_6"},
        {"p7{}", Type::text(4), {}, "P_7"}, {"p8{}", date, {}, "P_8"}, {"p9{}", date, {}, "P_9"},
        {"p10{}", date, {}, "P_10"}, {"p11{}", date, {}, "P_11"}, {"p12{}", date, {}, "P_12"},
        {"p13{}", mass, {}, "P_13"}, {"p14{}", mass, {}, "P_14"}, {"p15{}", mass, {}, "P_15"},
        {"p16{}", integer, {}, "P_16"}, {"p17{}", integer, 1, "P_17"}, {"p18{}", text, {}, "P_18"},
        {"p19{}", integer, {}, "P_19"}, {"p20{}", integer, 1, "P_20"}, {"p20{}a", integer, 1, "P_20A"},
        {"p21{}", Type::currency(), {}, "P_21"}, {"p22{}", Type::currency(), {}, "P_22"}};
}

std::vector<XmlEntry> taxpayerXml()
{
    return {value("NIP", "dane_nip"), value("RODZAJ", "dane_rodzaj"), value("NAZWA", "dane_nazwa"),
        value("NAZWA_SKR", "dane_nazwaskr"), value("REGON", "dane_regon"), value("NAZWISKO", "dane_nazwisko"),
        value("IMIE", "dane_imie"), value("DATA_UR", "dane_dataur"), value("IMIEO", "dane_imieo"),
        value("IMIEM", "dane_imiem"), value("PESEL", "dane_pesel")};
}

} // namespace

Layout mainRecord()
{
    Layout form("c_form");
    form.text("info_okres", 4, Default([] { return Value(QString::number(tarvo::today().year())); })) // 4
        .text("info_organ", 240)                                                                      // 5
        .integer("info_dt1a")                                                                         // 85
        .text("info_imie", 30)                                                                        // 86
        .text("info_nazwisko", 81)                                                                    // 87
        .date("info_data", Default::today())                                                          // 88
        .fields("dane_", taxpayer(2))                                                                 // 1, 6 to 9
        .fields("dane_", addressInPoland())                                                           // 10 to 19
        .integer("p20", 1)
        .text("p21", 240);
    // Part D: for each kind of vehicle the counts of columns b, c and d, then its tax.
    for (int box = 22; box <= 81; box += 4)
        form.integer(QStringLiteral("p%1").arg(box))
            .integer(QStringLiteral("p%1").arg(box + 1))
            .integer(QStringLiteral("p%1").arg(box + 2))
            .currency(QStringLiteral("p%1").arg(box + 3));
    form.amounts(82, 84).choices("dane_rodzaj",
        {{1, "osoba prawna"}, {2, "osoba fizyczna"}, {3, "jednostka organizacyjnabez osobowości prawnej"}});
    return form;
}

Layout annexRecord()
{
    Layout annex("c_dt1a");
    annex.integer("info_zalno", 1).fields("dane_", taxpayer({}));
    for (int number = 1; number <= 3; ++number)
        for (const VehicleBox& box : vehicle())
            annex.add(numbered(box.field, number), box.type, box.initial);
    return annex;
}

OwnXml ownXml()
{
    // Box 85 is written for the printed form's sake; the annexes read give it anew.
    const std::vector<XmlEntry> info{value("OKRES", "info_okres"), value("ORGAN", "info_organ").identification(),
        value("DT1A", "info_dt1a"), value("IMIE", "info_imie").identification(),
        value("NAZWISKO", "info_nazwisko").identification(), value("DATA", "info_data")};
    return OwnXml(
        {group("INFO", info), group("DANE", joined({taxpayerXml(), addressWithCountry("dane_")})).identification(),
            group("POLA", boxes({20, 84}))});
}

std::vector<XmlEntry> annexXml()
{
    std::vector<XmlEntry> boxes;
    for (const VehicleBox& box : vehicle())
        boxes.push_back(value(box.element, box.field));
    return {slotted("POJAZDY", "POJAZD", {1, 3}, {}, boxes)};
}

XmlMapping companyFill()
{
    std::vector<XmlEntry> company{value("NIP", "dane_nip"), value("RODZAJ", "dane_rodzaj"),
        value("NAZWA", "dane_nazwa"), value("NAZWA_SKR", "dane_nazwaskr"), value("REGON", "dane_regon")};
    for (const XmlEntry& entry : addressWithCountry("dane_"))
        company.push_back(entry);
    return XmlMapping({group("DANE", company),
        group("OSOBA",
            {value("NAZWISKO", "dane_nazwisko"), value("IMIE", "dane_imie"), value("DATA_UR", "dane_dataur"),
                value("IMIEO", "dane_imieo"), value("IMIEM", "dane_imiem"), value("PESEL", "dane_pesel")})});
}

} // namespace tarvo::forms::dt1_03
