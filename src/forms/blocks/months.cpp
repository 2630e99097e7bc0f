/*
 * Turns the box numbers of a month table into the rules that compute it, the grid that shows it
 * and the nodes that export it. All three ask the table for each number and take the columns as
 * Base, Tax, Remuneration, Due, so they agree on which box is which. The amounts due and the
 * totals come from monthRules, which is why monthGrid marks those boxes computed.
 */
#include "forms/blocks/months.h"

#include "forms/blocks/boxes.h"

namespace tarvo::forms {

using namespace declaration;
using declaration::ministry::Node;

namespace {

Numbers columnOf(const MonthTable& table, MonthTable::Column column)
{
    // A column is not one run of boxes, so each month is mapped singly: with first box 41, month 6
    // of Base is 46 but month 7 is 65.
    return Numbers::mapped(1, MonthTable::months, [&](int month) { return table.box(month, column); });
}

} // namespace

std::vector<Rule> monthRules(const MonthTable& table)
{
    std::vector<Rule> rules;
    // Tax 100 less remuneration 3 leaves 97 due; tax 2 less remuneration 3 leaves 0. Since each
    // month is held at 0 by itself, the total due can exceed the total tax less the total
    // remuneration.
    for (int month = 1; month <= MonthTable::months; ++month)
        rules.push_back(p(table.box(month, MonthTable::Due)) = positive(
                            p(table.box(month, MonthTable::Tax)) - p(table.box(month, MonthTable::Remuneration))));
    for (const MonthTable::Column column :
        {MonthTable::Base, MonthTable::Tax, MonthTable::Remuneration, MonthTable::Due})
        rules.push_back(p(table.total(column)) = formCursor.sum(columnOf(table, column)));
    return rules;
}

// The texts must come in the order of MonthTable::Column, because the enum's value is the index
// into them.
Grid monthGrid(
    const MonthTable& table, int from, int to, bool withTotals, const std::array<MonthColumnTexts, 4>& columns)
{
    Grid grid;
    for (const MonthColumnTexts& column : columns)
        grid.columns << column.heading;
    // The function passed in gives the box numbers, so month rows and the totals row share this
    // code; the row label shows the Base box.
    const auto row = [&](const QString& stem, const std::function<int(MonthTable::Column)>& boxOf) {
        Grid::Row cells{QStringLiteral("%1 (%2):").arg(stem).arg(boxOf(MonthTable::Base)), {}};
        for (const MonthTable::Column column :
            {MonthTable::Base, MonthTable::Tax, MonthTable::Remuneration, MonthTable::Due}) {
            const int number = boxOf(column);
            Box box = numbered(p(number), number, columns[column].heading)
                          .mask(masks::sheetAmount)
                          .help(columns[column].title + " - " + stem, columns[column].help);
            if (column == MonthTable::Due)
                box.computed();
            cells.cells.emplace_back(box);
        }
        grid.rows.push_back(std::move(cells));
    };
    for (int month = from; month <= to; ++month)
        row(QStringLiteral("Miesiąc %1").arg(month), [&](MonthTable::Column c) { return table.box(month, c); });
    if (withTotals) {
        row(QStringLiteral("Razem"), [&](MonthTable::Column c) { return table.total(c); });
        // The row just added has a box in every cell, so none is empty here.
        for (std::optional<Box>& cell : grid.rows.back().cells)
            cell->computed();
    }
    return grid;
}

std::vector<Node> monthElements(const MonthTable& table)
{
    const ministry::Boxes b(formCursor);
    std::vector<Node> elements;
    for (int month = 1; month <= MonthTable::months; ++month) {
        const auto boxOf = [&](MonthTable::Column column) { return table.box(month, column); };
        const Expr any = isSet(p(boxOf(MonthTable::Base))) || isSet(p(boxOf(MonthTable::Tax)))
            || isSet(p(boxOf(MonthTable::Remuneration))) || isSet(p(boxOf(MonthTable::Due)));
        // A month with no box set gives no group, so a short tax year leaves no empty months
        // behind. Once one box is set, base, tax and amount due are all written, even those still
        // unset.
        elements.push_back(Node::group({b.always(boxOf(MonthTable::Base)), b.always(boxOf(MonthTable::Tax)),
                                           b.ifSet(boxOf(MonthTable::Remuneration), boxOf(MonthTable::Remuneration)),
                                           b.always(boxOf(MonthTable::Due))})
                               .when(any));
    }
    for (const MonthTable::Column column :
        {MonthTable::Base, MonthTable::Tax, MonthTable::Remuneration, MonthTable::Due})
        elements.push_back(b.always(table.total(column)));
    return elements;
}

} // namespace tarvo::forms
