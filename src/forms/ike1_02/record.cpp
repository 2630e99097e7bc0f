// The records of the IKE-1 information and of its three annex kinds, and the own document that holds them all.
#include "forms/attachments/ownxml/elements.h"
#include "forms/blocks/address.h"
#include "forms/blocks/saver.h"
#include "forms/ike1_02/ike1_02.h"

namespace tarvo::forms::ike1_02 {

using namespace declaration;
using attachments::ownxml::addressWithCountry;
using attachments::ownxml::joined;
using Type = FieldType;

namespace {

/// The header of every sheet: its number and count, and the copies of the filer and the saver.
Layout annexHeader(const QString& cursor)
{
    // The copied fields bear the same names as in the main record, since attachAnnexes gives one
    // list of names for both sides. The lengths of dane_nip and dane_nazwa equal those in
    // mainRecord, so a full value fits in the copy.
    Layout annex(cursor);
    annex.integer("info_zalno", 1)
        .integer("info_zalcount", 1)
        .text("dane_nip", 13)
        .text("dane_nazwa", 240)
        .text("oszc_nip", 13)
        .text("oszc_imie", 30)
        .text("oszc_nazwisko", 81)
        .date("oszc_dataur");
    return annex;
}

/// The rows of a sheet, each a group of the fields given, numbered by the row: rok1, kwota1, nazwa1, rok2, …
void addRows(Layout& annex, int rows, const std::vector<std::pair<QString, Type>>& fields)
{
    // The row number is appended without padding, so the names run from kwota1 to kwota45. The
    // pages, the rules and the own document build the same names by themselves and depend on this
    // form.
    for (int row = 1; row <= rows; ++row)
        for (const auto& [name, type] : fields)
            annex.add(name + QString::number(row), type);
}

/// The elements of the rows by position, as WPLATY with a WPLATA a row.
XmlEntry rowsXml(
    const QString& group, const QString& element, int rows, const std::vector<std::pair<QString, QString>>& elements)
{
    // Each child is bound to a pattern instead of a fixed field: "kwota{}" stands for kwota1,
    // kwota2 and so on, with the braces giving way to the row's position.
    std::vector<XmlEntry> children;
    for (const auto& [name, field] : elements)
        children.push_back(value(name, field + "{}"));
    // The range starts at 1, as in addRows, and ends at the same row constant, so that the
    // elements and the fields cover the same rows.
    return slotted(group, element, {1, rows}, {}, children);
}

// Makes an annex kind that may have many sheets. The key is more than a label: annexPage selects
// the page by it, and attachmentOrder in ownXml lists it. The version is that of the annex in the
// own document and can differ between the kinds.
std::shared_ptr<AttachmentKind> kind(
    const QString& key, Layout layout, const QString& version, std::vector<XmlEntry> entries)
{
    auto made = std::make_shared<AttachmentKind>(key, std::move(layout), AttachmentKind::Sheets::Many);
    made->ownXml(version, std::move(entries));
    return made;
}

} // namespace

Layout mainRecord()
{
    // The numbers beside the fields are their boxes on the form; info_us has none because it holds
    // the office name looked up from info_uskid. The three annex counts, p37 and p41 are stored
    // like the rest but filled by the attachments and the rules. A new form starts with today's
    // date in info_data, which also places it under the current month until the date is changed.
    Layout form("c_form");
    form.text("info_uskid", 4) // 4
        .text("info_us", 120)
        .text("info_imie", 30)               // 42
        .text("info_nazwisko", 81)           // 43
        .text("info_funkcja", 240)           // 44
        .date("info_data", Default::today()) // 45
        .integer("info_kopia")               // 47
        .integer("info_ike1a")               // 48
        .integer("info_ike1b")               // 49
        .integer("info_ike1c")               // 50
        .text("dane_nip", 13)                // 1
        .text("dane_nazwa", 240)             // 5
        .text("dane_nazwaskr", 70)           // 6
        .text("dane_regon", 14)              // 7
        .fields("dane_", addressInPoland())  // 8 to 17
        .fields("oszc_", saver::fields())    // 19 to 35
        .text("p18", 240)
        .date("p36")
        .currency("p37")
        .currency("p38")
        .date("p39")
        .currency("p40")
        .currency("p41");
    return form;
}

OwnXml ownXml()
{
    // A copy of the fixed parts takes the office, the person, the date and the filer; not the annexes, and so none of
    // their counts.
    const std::vector<XmlEntry> info{named("US", "info_us", "info_uskid").identification(),
        value("IMIE", "info_imie").identification(), value("NAZWISKO", "info_nazwisko").identification(),
        value("FUNKCJA", "info_funkcja").identification(), value("DATA", "info_data").identification(),
        value("KOPIA", "info_kopia").identification(), value("IKE1A", "info_ike1a"), value("IKE1B", "info_ike1b"),
        value("IKE1C", "info_ike1c")};
    // The same elements and fields stand in the company mapping in ike1_02.cpp, so a change to the
    // filer's data concerns both.
    const auto filer = joined({{value("NIP", "dane_nip"), value("NAZWA", "dane_nazwa"),
                                   value("NAZWA_SKR", "dane_nazwaskr"), value("REGON", "dane_regon")},
        addressWithCountry("dane_")});
    const std::vector<XmlEntry> boxes{value("P18", "p18"), value("P36", "p36"), value("P37", "p37"),
        value("P38", "p38"), value("P39", "p39"), value("P40", "p40"), value("P41", "p41")};
    // The filer's group is marked as identification as a whole, whereas INFO is marked entry by
    // entry to leave out the annex counts. The saver and the payout boxes carry no mark and so
    // stay out of such a copy. The keys in the order list must be spelled as in attachAnnexes.
    return OwnXml({group("INFO", info), group("DANE", filer).identification(), group("OSZCZEDZAJACY", saver::xml()),
                      group("POLA", boxes)})
        .attachmentOrder({"IKE-1/A", "IKE-1/B", "IKE-1/C"});
}

void attachAnnexes(Form& form)
{
    Layout payments = annexHeader("c_ike1a");
    addRows(payments, paymentRows, {{"rok", Type::text(4)}, {"kwota", Type::currency()}, {"nazwa", Type::text(240)}});
    // The total stands once on a sheet, so it is added outside the rows, and its element goes into
    // POLA instead of a WPLATA.
    payments.currency("p143");
    Layout transfers = annexHeader("c_ike1b");
    addRows(transfers, transferRows,
        {{"data", Type::date()}, {"kwota", Type::currency()}, {"papiery", Type::text(240)},
            {"nazwa", Type::text(240)}});
    Layout refunds = annexHeader("c_ike1c");
    addRows(refunds, refundRows, {{"data", Type::date()}, {"kwota", Type::currency()}, {"nazwa", Type::text(240)}});

    // The layout is moved into the kind, so payments must be complete by this point and is not to
    // be used afterwards.
    const auto paymentsKind = kind("IKE-1/A", std::move(payments), "1",
        {rowsXml("WPLATY", "WPLATA", paymentRows, {{"ROK", "rok"}, {"KWOTA", "kwota"}, {"NAZWA", "nazwa"}}),
            group("POLA", {value("P143", "p143")})});
    const auto transfersKind = kind("IKE-1/B", std::move(transfers), "2",
        {rowsXml("WYPLATY", "WYPLATA", transferRows,
            {{"DATA", "data"}, {"KWOTA", "kwota"}, {"PAPIERY", "papiery"}, {"NAZWA", "nazwa"}})});
    const auto refundsKind = kind("IKE-1/C", std::move(refunds), "1",
        {rowsXml("ZWROTY", "ZWROT", refundRows, {{"DATA", "data"}, {"KWOTA", "kwota"}, {"NAZWA", "nazwa"}})});

    // Six of the eight header fields are copies. The other two, info_zalno and info_zalcount,
    // differ from these in coming from the numbering of the sheets.
    const QStringList copied{"dane_nip", "dane_nazwa", "oszc_nip", "oszc_imie", "oszc_nazwisko", "oszc_dataur"};
    // Holds what the three annexes have in common: the page found by key, the copied header, the
    // count on the main form and the sheet numbering. Only the title, the count field and the
    // report differ from call to call.
    const auto carried = [&](const std::shared_ptr<AttachmentKind>& annex, const QString& name, const QString& count,
                             const QString& report) {
        return Attachment(annex, name)
            .page(annexPage(annex->key()))
            .report(report)
            .copy(copied)
            .countInto(count)
            .numberInto("info_zalno")
            .totalInto("info_zalcount");
    };
    // The title is written without the slash, unlike the key "IKE-1/A"; the page and the order of
    // attachments go by the key.
    form.attach(carried(paymentsKind, "Informacja IKE-1A", "info_ike1a", "ike1a_01"));
    form.attach(carried(transfersKind, "Informacja IKE-1B", "info_ike1b", "ike1b_02"));
    form.attach(carried(refundsKind, "Informacja IKE-1C", "info_ike1c", "ike1c_01"));
}

} // namespace tarvo::forms::ike1_02
