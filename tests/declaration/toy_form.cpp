/*
 * Builds the small form that the declaration tests share, with its rules, dictionaries and a
 * factory for new declarations. makeForm puts the layout, the attachment kinds, the rules, the own
 * and Ministry documents and the page together; toyForm keeps the result for the whole run, and
 * toyRules derives the rule set from that same object. Each toyDeclaration has its own values over
 * this shared form, so tests do not see one another's entries. Expected numbers in the tests
 * depend on the widths, defaults and rules given here.
 */
#include "toy_form.h"

namespace tarvo::declaration::test {
namespace {

using Type = FieldType;

// Declares boxes p1 to p12 as amounts, then gives 6 and 12 a narrower type with two decimals: p6
// is the percentage applied in p7, and p12 is itself a percentage.
Layout mainLayout()
{
    Layout layout("c_form");
    layout.date("info_okresod", Default::firstDayOfPreviousYear())
        .date("info_okresdo", Default::lastDayOfPreviousYear())
        .text("info_uskid", 4)
        .text("info_us", 20)
        .integer("info_cel", 1)
        .integer("info_items")
        .integer("info_sheets")
        .text("info_nazwisko", 30)
        .date("info_data", Default::today())
        .text("dane_nip", 13)
        .text("dane_nazwa", 20)
        .amounts(1, 12)
        .except(6, Type::number(6, 2))
        .except(12, Type::number(6, 2));
    return layout;
}

std::shared_ptr<AttachmentKind> kind(const QString& key, const Layout& layout, AttachmentKind::Sheets sheets,
    const QString& version, std::vector<XmlEntry> entries)
{
    auto kind = std::make_shared<AttachmentKind>(key, layout, sheets);
    kind->ownXml(version, std::move(entries));
    return kind;
}

/// The part of a person's name before its first blank.
Expr firstName(const Expr& person)
{
    // Takes the first section only: "Jan Kowalski" gives "Jan", and a name without a blank is
    // returned whole.
    return Expr::apply([](std::span<const Value> v) { return Value(v[0].text().section(u' ', 0, 0)); }, {person});
}

void attachItems(Form& form)
{
    Layout items("c_items");
    // The slot family yields kraj1_id, kraj1_nazwa, kraj2_id and kraj2_nazwa. Both codes default
    // to PL while the names start empty.
    items.integer("info_zalno", 1)
        .integer("info_zalcount", 1)
        .text("dane_nip", 13)
        .text("info_imie", 5)
        .currency("kwota")
        .slotFamily("kraj{}_", {1, 2}, {Field("id", Type::text(2), "PL"), Field("nazwa", Type::text(20))});
    // This is an initializer_list, which auto can deduce only while the entries share one type; it
    // becomes a vector in the call to kind().
    const auto entries = {
        value("KWOTA", "kwota"), slotted("KRAJE", "KRAJ", {1, 2}, "kraj{}_", {named("NAZWA", "nazwa", "id")})};
    form.attach(Attachment(kind("ITEM", items, AttachmentKind::Sheets::Many, "3", entries), "Pozycja")
                    .copy({"dane_nip"})
                    .copy("info_imie", firstName(f("info_nazwisko")))
                    .countInto("info_items")
                    .numberInto("info_zalno")
                    .totalInto("info_zalcount"));
}

void attachOthers(Form& form)
{
    // The name is 5 characters wide here against 20 in the main layout, so the header copy is cut
    // to fit.
    Layout extra("c_extra");
    extra.text("dane_nazwa", 5).amounts(1, 2);
    form.attach(
        Attachment(kind("EXTRA", extra, AttachmentKind::Sheets::One, "1", {group("POLA", boxes({1, 2}))}), "Dodatek")
            .copy({"dane_nazwa"})
            .countInto("info_sheets"));

    // Counts into the same main field as EXTRA, so the two kinds add up there: one sheet of each
    // gives 2.
    Layout justification("c_ordzu");
    justification.memo("p13");
    form.attach(
        Attachment(kind("ORD", justification, AttachmentKind::Sheets::One, "2", {group("POLA", {value("P13", "p13")})}),
            "Uzasadnienie")
            .countInto("info_sheets"));
}

OwnXml ownXml()
{
    std::vector<XmlEntry> info{named("US", "info_us", "info_uskid").identification(),
        value("NAZWISKO", "info_nazwisko").identification(), value("OKRESOD", "info_okresod"),
        value("OKRESDO", "info_okresdo"), value("CEL", "info_cel"), value("DATA", "info_data")};
    const std::vector<XmlEntry> subject{value("NIP", "dane_nip"), value("NAZWA", "dane_nazwa")};
    // Variant 0 is a shorter form of the document for reading: it has no INFO group, and its POLA
    // stops at box 3. The attachment order puts EXTRA before ITEM, unlike the order of attaching.
    return OwnXml({group("INFO", info), group("DANE", subject).identification(), group("POLA", boxes({1, 12}))})
        .attachmentOrder({"EXTRA", "ITEM", "ORD"})
        .readsVariant(0, {group("DANE", subject), group("POLA", boxes({1, 3}))}, false);
}

Page page()
{
    const Pair period{"Okres (1, 2):", box(f("info_okresod"), {}).help("Okres od"), "-",
        box(f("info_okresdo"), "do (2):").help("Okres do")};
    // Each row fills the columns Kwota and Stawka; nullopt leaves the second cell of row 2 empty.
    // Box 6 shows only while p5 is above zero, as otherwise there is nothing to apply the rate to.
    const Grid grid{{"Kwota", "Stawka"},
        {{"Wiersz 1", {box(5, {}).help("Kwota 1"), box(6, {}).visibleWhen(p(5) > 0)}, {"Kwota 1", "Pierwszy wiersz"}},
            {"Wiersz 2", {box(7, {}), std::nullopt}}}};
    return {"pagForm",
        {tab("A", {section(" A. Dane", {Box(Box::Kind::Dictionary, f("info_uskid")).from("usk"), period})}),
            tab("B",
                {box(1, "Przychody").mask("99,999,999,999.99").help("Przychody").labelHelp("Przychody razem"),
                    Box(Box::Kind::Check, p(2)).labelled("(2):").besideTick("Ulga"), box(3, "Razem").computed(),
                    grid})}};
}

Form makeForm()
{
    Form form({.type = "TOY", .version = 1, .group = "TEST", .name = "Deklaracja TOY", .filedElectronically = true},
        mainLayout());
    attachItems(form);
    attachOthers(form);

    const Cursor items("c_items");
    const Cursor extra("c_extra");
    // With p1 = 100, p2 = 50, p4 = 30 and p6 = 19: p3 = 150, p5 = 120, p7 = 22.80 and p12 =
    // 500.00. p5 never falls below zero, and p12 keeps its value when p4 is 0, which avoids a
    // division by zero. The listing order is not the order of computing: p9 stands before the
    // extra.p(2) it reads and still follows it.
    form.rules(p(3) = sum(1, 2), p(5) = positive(p(3) - p(4)), p(7) = rounded(p(5) * p(6) / 100, 2),
        p(8) = items.total("kwota"), p(9) = extra.p(2), extra.p(2) = extra.p(1) * 2,
        f("info_us") = lookup("usk", f("info_uskid")), items["kraj1_nazwa"] = lookup("kra", items["kraj1_id"]),
        f("info_cel") = when(count("ORD") > 0, 2, 1), clearEachOther(p(10), p(11)),
        (p(12) = rounded(p(3) * 100 / p(4), 2)).unchangedWhen(p(4) == 0));
    form.ownXml(ownXml()).ministryXml(toyMinistryXml()).page(page());
    form.periodKey(monthOf("info_okresdo"));
    form.companyMapping(
        XmlMapping({value("NIP", "dane_nip"), value("NAZWA", "dane_nazwa"), named("US", "info_us", "info_uskid")}));
    return form;
}

} // namespace

const Form& toyForm()
{
    // Built on the first call and kept until the program ends, so the reference stays valid for
    // the rules and declarations that use it.
    static const Form form = makeForm();
    return form;
}

const RuleSet& toyRules()
{
    // Calling toyForm() here completes the form first, so at exit the rules are destroyed before
    // the form they were built from.
    static const RuleSet rules(toyForm());
    return rules;
}

QString ToyDictionaries::find(const QString& dictionary, const QString& code, const QString& column) const
{
    // Keys join dictionary, code and column, as in "kra/DE/nazwa". An unknown combination gives an
    // empty text, not an error.
    static const QHash<QString, QString> names{
        {"kra/PL/nazwa", "Polska"}, {"kra/DE/nazwa", "Niemcy"}, {"usk/1471/nazwa", "US Warszawa-Mokotów"}};
    return names.value(dictionary + u'/' + code + u'/' + column);
}

Declaration toyDeclaration()
{
    // Static because the declaration receives its address; a local object would be gone once this
    // function returns.
    static const ToyDictionaries dictionaries;
    return Declaration(toyForm(), toyRules(), &dictionaries);
}

} // namespace tarvo::declaration::test
