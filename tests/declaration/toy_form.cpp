#include "toy_form.h"

namespace tarvo::declaration::test {
namespace {

using Type = FieldType;

Layout mainLayout()
{
    Layout layout(QStringLiteral("c_form"));
    layout.date(QStringLiteral("info_okresod"), Default::firstDayOfPreviousYear())
        .date(QStringLiteral("info_okresdo"), Default::lastDayOfPreviousYear())
        .text(QStringLiteral("info_uskid"), 4)
        .text(QStringLiteral("info_us"), 20)
        .integer(QStringLiteral("info_cel"), 1)
        .integer(QStringLiteral("info_items"))
        .integer(QStringLiteral("info_sheets"))
        .text(QStringLiteral("info_nazwisko"), 30)
        .date(QStringLiteral("info_data"), Default::today())
        .text(QStringLiteral("dane_nip"), 13)
        .text(QStringLiteral("dane_nazwa"), 20)
        .amounts(1, 12)
        .except(6, Type::number(6, 2))
        .except(12, Type::number(6, 2));
    return layout;
}

/// The part of a person's name before its first blank.
Expr firstName(const Expr& person)
{
    return Expr::apply([](std::span<const Value> v) { return Value(v[0].text().section(u' ', 0, 0)); }, {person});
}

Form makeForm()
{
    Form form({.type = QStringLiteral("TOY"),
                  .version = 1,
                  .group = QStringLiteral("TEST"),
                  .name = QStringLiteral("Deklaracja TOY"),
                  .filedElectronically = true},
        mainLayout());

    Layout items(QStringLiteral("c_items"));
    items.integer(QStringLiteral("info_zalno"), 1)
        .integer(QStringLiteral("info_zalcount"), 1)
        .text(QStringLiteral("dane_nip"), 13)
        .text(QStringLiteral("info_imie"), 5)
        .currency(QStringLiteral("kwota"))
        .slotFamily(
            QStringLiteral("kraj{}_"), {1, 2}, {Field("id", Type::text(2), "PL"), Field("nazwa", Type::text(20))});
    form.attach(
        Attachment(std::make_shared<AttachmentKind>(QStringLiteral("ITEM"), items, AttachmentKind::Sheets::Many),
            QStringLiteral("Pozycja"))
            .copy({QStringLiteral("dane_nip")})
            .copy(QStringLiteral("info_imie"), firstName(f(QStringLiteral("info_nazwisko"))))
            .countInto(QStringLiteral("info_items"))
            .numberInto(QStringLiteral("info_zalno"))
            .totalInto(QStringLiteral("info_zalcount")));

    Layout extra(QStringLiteral("c_extra"));
    extra.text(QStringLiteral("dane_nazwa"), 5).amounts(1, 2);
    form.attach(
        Attachment(std::make_shared<AttachmentKind>(QStringLiteral("EXTRA"), extra, AttachmentKind::Sheets::One),
            QStringLiteral("Dodatek"))
            .copy({QStringLiteral("dane_nazwa")})
            .countInto(QStringLiteral("info_sheets")));

    Layout justification(QStringLiteral("c_ordzu"));
    justification.memo(QStringLiteral("p13"));
    form.attach(
        Attachment(std::make_shared<AttachmentKind>(QStringLiteral("ORD"), justification, AttachmentKind::Sheets::One),
            QStringLiteral("Uzasadnienie"))
            .countInto(QStringLiteral("info_sheets")));

    const Cursor sheetItems(QStringLiteral("c_items"));
    const Cursor sheetExtra(QStringLiteral("c_extra"));
    form.rules(p(3) = sum(1, 2), p(5) = positive(p(3) - p(4)), p(7) = rounded(p(5) * p(6) / 100, 2),
        p(8) = sheetItems.total(QStringLiteral("kwota")), p(9) = sheetExtra.p(2),
        (sheetExtra.p(2) = sheetExtra.p(1) * 2),
        f(QStringLiteral("info_us")) = lookup(QStringLiteral("usk"), f(QStringLiteral("info_uskid"))),
        sheetItems[QStringLiteral("kraj1_nazwa")] =
            lookup(QStringLiteral("kra"), sheetItems[QStringLiteral("kraj1_id")]),
        f(QStringLiteral("info_cel")) = when(count(QStringLiteral("ORD")) > 0, 2, 1), clearEachOther(p(10), p(11)),
        (p(12) = rounded(p(3) * 100 / p(4), 2)).unchangedWhen(p(4) == 0));

    form.page({QStringLiteral("pagForm"),
        {tab(QStringLiteral("A"),
             {section(QStringLiteral(" A. Dane"),
                 {Box(Box::Kind::Dictionary, f(QStringLiteral("info_uskid"))).from(QStringLiteral("usk")),
                     Pair{QStringLiteral("Okres (1, 2):"), box(f(QStringLiteral("info_okresod")), {}),
                         QStringLiteral("-"), box(f(QStringLiteral("info_okresdo")), {})}})}),
            tab(QStringLiteral("B"),
                {box(1, QStringLiteral("Przychody")).mask(QStringLiteral("99,999,999,999.99")),
                    box(3, QStringLiteral("Razem")).computed(),
                    Grid{{QStringLiteral("Kwota"), QStringLiteral("Stawka")},
                        {{QStringLiteral("Wiersz 1"), {box(5, {}), box(6, {}).visibleWhen(p(5) > 0)}},
                            {QStringLiteral("Wiersz 2"), {box(7, {}), std::nullopt}}}}})}});
    return form;
}

} // namespace

const Form& toyForm()
{
    static const Form form = makeForm();
    return form;
}

const RuleSet& toyRules()
{
    static const RuleSet rules(toyForm());
    return rules;
}

QString ToyDictionaries::find(const QString& dictionary, const QString& code, const QString& column) const
{
    static const QHash<QString, QString> names{{QStringLiteral("kra/PL/nazwa"), QStringLiteral("Polska")},
        {QStringLiteral("kra/DE/nazwa"), QStringLiteral("Niemcy")},
        {QStringLiteral("usk/1471/nazwa"), QStringLiteral("US Warszawa-Mokotów")}};
    return names.value(dictionary + u'/' + code + u'/' + column);
}

Declaration toyDeclaration()
{
    static const ToyDictionaries dictionaries;
    return Declaration(toyForm(), toyRules(), &dictionaries);
}

} // namespace tarvo::declaration::test
