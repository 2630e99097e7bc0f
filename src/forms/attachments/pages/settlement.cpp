/*
 * Supplies both zone settlements with amount and percentage boxes whose number picks the field as
 * well as the label. periodGrid arranges such amounts by row and period, while warnAbove and
 * eitherPercentageOrAmount add conditions to boxes the caller has already built. Fields are
 * reached through the cursor passed in, so no state is kept here.
 */
#include "forms/attachments/pages/settlement.h"

#include "forms/blocks/boxes.h"

#include <QLocale>

namespace tarvo::forms::attachments::settlement {

using namespace declaration;

namespace {

Box titled(Box box, const QString& title, const QString& help)
{
    // An empty title keeps the one the box already has, and with both texts empty the box stays
    // untouched.
    if (!title.isEmpty() || !help.isEmpty())
        box.help(title.isEmpty() ? box.help().title : title, help);
    return box;
}

} // namespace

Grid periodGrid(const Cursor& cursor, const QStringList& periods, const std::vector<PeriodRow>& rows)
{
    Grid grid{{"Rok poprzedzający", "Rok podatkowy", "Rok składania"}, {}};
    for (const PeriodRow& row : rows) {
        Grid::Row cells{row.caption, {}};
        for (size_t column = 0; column < row.boxes.size(); ++column) {
            if (!row.boxes[column]) {
                // The empty cell keeps the later boxes of the row under their own periods.
                cells.cells.emplace_back();
                continue;
            }
            const int number = *row.boxes[column];
            // The last help text serves the remaining columns: one text gives index 0 throughout,
            // three give 0, 1 and 2. The list must not be empty.
            Box box =
                amount(cursor, number, grid.columns[qsizetype(column)], row.title + " - " + periods[qsizetype(column)],
                    row.help[qsizetype(std::min(column, size_t(row.help.size() - 1)))]);
            cells.cells.emplace_back(row.sums ? box.computed() : box);
        }
        grid.rows.push_back(std::move(cells));
    }
    return grid;
}

Box amount(const Cursor& cursor, int number, const QString& caption, const QString& title, const QString& help)
{
    return titled(numbered(cursor.p(number), number, caption).mask(masks::sheetAmount), title, help);
}

Box percentage(const Cursor& cursor, int number, const QString& caption, const QString& title, const QString& help)
{
    return titled(numbered(cursor.p(number), number, caption).mask(masks::rate), title, help);
}

Box& warnAbove(Box& box, const Cursor& cursor, int number, int limit, const QString& title)
{
    // "Możesz odliczyć co najwyżej 950,50 zł": the limit with two decimals and the system's decimal mark, no blanks.
    const Expr most = Expr::apply(
        [](std::span<const Value> values) {
            QString amount = values[0].number().toString(2);
            amount.replace(u'.', QLocale().decimalPoint());
            return Value(QStringLiteral("Możesz odliczyć co najwyżej ") + amount + QStringLiteral(" zł"));
        },
        {cursor.p(limit)});
    // Strictly above: a value equal to the limit draws no warning.
    return box.warnWhen(cursor.p(number) > cursor.p(limit), title, most);
}

void eitherPercentageOrAmount(Box& percentage, Box& amount, const Cursor& cursor, int first)
{
    const FieldExpr share = cursor.p(first);
    const FieldExpr sum = cursor.p(first + 1);
    // With 20 and 0 only the percentage is open; with 0 and 0, or 20 and 500, both are.
    percentage.enabledWhen(sum == 0 || share != 0);
    amount.enabledWhen(share == 0 || sum != 0);
}

} // namespace tarvo::forms::attachments::settlement
