/*
 * Supplies the taxpayer's part of a declaration: its fields, the XML entries that carry them, the
 * boxes that show them, the default period and the warning of a deduction above its limit. The
 * fields are declared without a prefix, while the boxes and companyFill reach them under "dane_",
 * so a layout using these must add them under that prefix. The widths in the boxes repeat those in
 * taxpayer() and have to change together with them.
 */
#include "forms/blocks/narrow.h"

#include "core/clock.h"
#include "forms/attachments/ownxml/elements.h"
#include "forms/blocks/boxes.h"

namespace tarvo::forms::narrow {

using namespace declaration;
using Type = FieldType;

std::vector<Field> taxpayer()
{
    return {Field("nip", Type::text(13)), Field("nazwa", Type::text(120)), Field("krajid", Type::text(2), "PL"),
        Field("kraj", Type::text(50), "Polska"), Field("wojewodztwo", Type::text(40)), Field("powiat", Type::text(40)),
        Field("gmina", Type::text(40)), Field("ulica", Type::text(40)), Field("nrdomu", Type::text(6)),
        Field("nrlokalu", Type::text(6)), Field("miejscowosc", Type::text(40)), Field("kod", Type::text(6)),
        Field("poczta", Type::text(40))};
}

std::vector<XmlEntry> taxpayerXml(const QString& prefix)
{
    using attachments::ownxml::addressWithCountry;
    using attachments::ownxml::joined;
    // The identification comes before the address, and both read their fields under the same
    // prefix.
    return joined({{value("NIP", prefix + "nip"), value("NAZWA", prefix + "nazwa")}, addressWithCountry(prefix)});
}

XmlMapping companyFill()
{
    using attachments::ownxml::joined;
    return XmlMapping(joined({taxpayerXml("dane_"), {named("US", "info_us", "info_uskid")}}));
}

Default firstDayOfPreviousMonth()
{
    // The date is worked out when the default is asked for, not when the layout is built, so a
    // program left running past the end of a month still proposes the right period.
    return Default([] {
        // Only the year and month of the result are used. From 31 March, addMonths gives the last
        // day of February, still the right month; from January it goes back to December of the
        // year before.
        const QDate month = tarvo::today().addMonths(-1);
        return Value(QDate(month.year(), month.month(), 1));
    });
}

Default lastDayOfPreviousMonth()
{
    return Default([] {
        const QDate month = tarvo::today().addMonths(-1);
        // The length comes from the month itself, so February ends on the 29th in a leap year.
        return Value(QDate(month.year(), month.month(), month.daysInMonth()));
    });
}

Box box(const FieldExpr& field, int number, const QString& caption, const QString& title, const QString& text)
{
    Box made = numbered(field, number, caption);
    made.help(title, text);
    return made;
}

Box taxOffice(int number, const QString& title)
{
    Box office = dictionaryBox(f("info_uskid"), number, "Urząd", "usk");
    office.help(title);
    return office;
}

namespace {

Box text(const QString& field, int number, const QString& caption, int width)
{
    // The help title puts the number first, as in "14. Ulica", unlike the label, where it follows
    // in brackets.
    return box(f("dane_" + field), number, caption, QStringLiteral("%1. %2").arg(number).arg(caption)).maxLength(width);
}

} // namespace

std::vector<Item> identification(int nip, int name)
{
    return {box(f("dane_nip"), nip, "NIP", QStringLiteral("%1. Numer Identyfikacji Podatkowej").arg(nip)).maxLength(13),
        box(f("dane_nazwa"), name, "Nazwa firmy", QStringLiteral("%1. Nazwa pełna").arg(name)).maxLength(120)};
}

std::vector<Item> seat(int first)
{
    Box country = dictionaryBox(f("dane_krajid"), first, "Kraj", "kra");
    country.help(QStringLiteral("%1. Kraj").arg(first));
    // One label serves both boxes and shows only the house number's: with first 10 it reads 15,
    // while the flat is box 16 and the town goes on from 17.
    Pair numbers{QStringLiteral("Nr domu / Nr lokalu (%1):").arg(first + 5), text("nrdomu", first + 5, "Nr domu", 6),
        "/", text("nrlokalu", first + 6, "Nr lokalu", 6)};
    return {country, text("wojewodztwo", first + 1, "Województwo", 40), text("powiat", first + 2, "Powiat", 40),
        text("gmina", first + 3, "Gmina", 40), text("ulica", first + 4, "Ulica", 40), numbers,
        text("miejscowosc", first + 7, "Miejscowość", 40), text("kod", first + 8, "Kod pocztowy", 6),
        text("poczta", first + 9, "Poczta", 40)};
}

Expr limitText(const Expr& limit)
{
    return Expr::apply(
        [](std::span<const Value> values) {
            // The limit is rounded to whole złoty and padded on the left: 1234 gets six spaces
            // before it. Padding does not truncate, so a longer number is shown in full.
            const QString whole = values[0].number().rounded(0).toString(0);
            return Value(QStringLiteral("Możesz odliczyć co najwyżej ") + whole.rightJustified(10, u' ')
                + QStringLiteral(" zł"));
        },
        {limit});
}

Box& warnAbove(Box& box, const Expr& value, const Expr& limit, const QString& title)
{
    // A value equal to the limit gives no warning. The comparison uses the limit as it is, and
    // only the message rounds it. The box passed in is returned, so calls can be chained.
    return box.warnWhen(value > limit, title, limitText(limit));
}

} // namespace tarvo::forms::narrow
