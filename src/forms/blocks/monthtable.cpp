// The boxes, totals and grids of a table of months, numbered block by block and column by column.
#include "forms/blocks/monthtable.h"

namespace tarvo::forms {

using namespace declaration;

MonthTable::MonthTable(int firstBox, int columns)
    : firstBox_(firstBox)
    , columns_(columns)
{
}

int MonthTable::box(int month, int column) const
{
    // With first box 37 and four columns, month 8 in column 1 is block 1, row 1: 37 + 24 + 6 + 1 =
    // box 68. Month 24 falls on row 5 of block 3, the place that total() relies on.
    const int block = (month - 1) / 6;
    const int row = (month - 1) % 6;
    return firstBox_ + 6 * columns_ * block + 6 * column + row;
}

Numbers MonthTable::monthsOf(int column) const
{
    return Numbers::mapped(1, months, [this, column](int month) { return box(month, column); });
}

Numbers MonthTable::boxes() const
{
    // The last column's total has the highest number, so four columns from 37 on span 37 to 132.
    return Numbers(firstBox_, total(columns_ - 1));
}

Rule MonthTable::totalRule(int column) const
{
    return p(total(column)) = formCursor.sum(monthsOf(column));
}

Grid MonthTable::grid(
    int firstMonth, int lastMonth, bool withTotals, const QStringList& headings, const Cell& cell) const
{
    Grid grid{headings, {}};
    // The cell function is told the month, while place finds the boxes. They differ only for the
    // totals, told as month 0 but placed at month 24.
    const auto row = [&](const QString& caption, int month, int place) {
        Grid::Row line{QStringLiteral("%1 (%2):").arg(caption).arg(box(place, 0)), {}};
        for (int column = 0; column < columns_; ++column)
            line.cells.emplace_back(cell(p(box(place, column)), month, column));
        grid.rows.push_back(std::move(line));
    };
    for (int month = firstMonth; month <= lastMonth; ++month)
        row(QStringLiteral("Miesiąc %1").arg(month), month, month);
    if (withTotals)
        row(QStringLiteral("Razem"), 0, months + 1);
    return grid;
}

} // namespace tarvo::forms
