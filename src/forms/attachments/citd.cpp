// The CIT-D sheet: donations received from three legal persons and given to three donees.
#include "forms/attachments/kinds.h"
#include "forms/attachments/ownxml/ownxml.h"

#include "forms/blocks/address.h"
#include "forms/blocks/subject.h"

namespace tarvo::forms::attachments {

using namespace declaration;
using Type = FieldType;

namespace {

/// The seat of a donor or donee; a group's return proposes Poland.
std::vector<Field> seat(CitdHost host)
{
    // Mind the direction: for a group's return the donors and donees get addressInPoland(), while
    // the taxpayer's own address in citd() gets addressWithCode().
    return host == CitdHost::GroupReturn ? addressInPoland() : addressWithCode();
}

} // namespace

// The names carry no prefix; citd() repeats the set for each donor under "dar1_" to "dar3_".
std::vector<Field> citdDonor(CitdHost host)
{
    std::vector<Field> fields{Field("kwota", Type::currency()), Field("nazwa", Type::text(240))};
    // The loop keeps the temporary vector alive until it ends, so its fields can be moved out.
    for (Field& field : seat(host))
        fields.push_back(std::move(field));
    return fields;
}

// Differs from a donor by a second amount, a number and a country code; the seat again comes last.
std::vector<Field> citdDonee(CitdHost host)
{
    std::vector<Field> fields{Field("kwotap", Type::currency()), Field("kwotao", Type::currency()),
        Field("numer", Type::text(30)), Field("kodkraju", Type::text(2)), Field("nazwa", Type::text(240))};
    for (Field& field : seat(host))
        fields.push_back(std::move(field));
    return fields;
}

Kind citd(CitdHost host)
{
    // The host decides which fields exist and what they start with, so sheets of the two kinds do
    // not have the same layout.
    const bool group = host == CitdHost::GroupReturn;
    Layout layout("c_citd");
    layout.date("info_okresod", Default::firstDayOfPreviousYear())
        .date("info_okresdo", Default::lastDayOfPreviousYear())
        .integer("info_zalno", 1)
        .integer("info_zalcount", 1);
    // This field exists only on the sheet of a group's return; code shared by both hosts cannot
    // count on it.
    if (group)
        layout.text("info_uskid", 4);
    // A new sheet starts with info_zezn 2, an attachment to the CIT-8, and info_rodzaj 1, a
    // taxpayer who only received donations. A group's return also proposes info_cel 1 and today's
    // date.
    layout.text("info_us", 120)
        .integer("info_zezn", 2)
        .integer("info_cel", group ? Default(1) : Default())
        .integer("info_rodzaj", 1)
        .text("info_nazwisko", 81)
        .text("info_imie", 30)
        .date("info_data", group ? Default::today() : Default());
    layout.fields("dane_", taxpayer());
    layout.fields("dane_", group ? addressWithCode() : address());
    // The braces take the slot number, so {1, 3} gives three sets of donor fields.
    layout.currency("p23").slotFamily("dar{}_", {1, 3}, citdDonor(host));
    // The purposes of the donations, a ticked box a 1.
    layout.family("p{}", {60, 74}, Type::integer()).slotFamily("obd{}_", {1, 3}, citdDonee(host));
    // The numbers are the stored values of the two integer fields added above, so a text may be
    // reworded but not renumbered.
    layout
        .choices("info_zezn",
            {{1, "dotyczy podatnika nieskładającego zeznania"}, {2, "stanowi załącznik do zeznania CIT-8"}})
        .choices("info_rodzaj",
            {{1, "wyłącznie otrzymujący darowiznę"},
                {2, "wyłącznie przekazujący darowiznę i korzystający z odliczenia"},
                {3, "otrzymujący oraz przekazujący darowiznę i korzystający z odliczenia"}});
    // The layout is moved away here and must not be used afterwards. The host is passed on as
    // well, because the fields depend on it.
    return std::make_shared<const AttachmentKind>(
        ownxml::citd(AttachmentKind("CIT-D", std::move(layout), AttachmentKind::Sheets::Many), host));
}

} // namespace tarvo::forms::attachments
