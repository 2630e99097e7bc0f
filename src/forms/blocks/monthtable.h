// The table of the months of a payer's tax year, which may run to 23 months: four blocks of six rows in which each
// column takes six consecutive boxes, the sixth row of the fourth block holding the columns' totals.
#pragma once

#include "declaration/page.h"

namespace tarvo::forms {

class MonthTable {
public:
    static constexpr int months = 23;

    /// The first box of month 1 in the first column, and the number of columns.
    MonthTable(int firstBox, int columns);

    /// The box of the month, from 1, in the column, from 0.
    int box(int month, int column) const;
    /// The box that holds the column's total.
    int total(int column) const { return box(months + 1, column); }
    /// The 23 month boxes of the column, in month order.
    declaration::Numbers monthsOf(int column) const;
    /// Every box of the table, totals included, in box order.
    declaration::Numbers boxes() const;

    /// The total of the column: the sum of its months.
    declaration::Rule totalRule(int column) const;

    /// A grid of the months first to last, and of the totals row "Razem (…):" when asked, under the column headings;
    /// a row is captioned "Miesiąc 1 (37):" by the box of its first column. The cell function makes the box of a
    /// month, or of the totals (month 0), in a column.
    using Cell = std::function<declaration::Box(const declaration::FieldExpr& field, int month, int column)>;
    declaration::Grid grid(
        int firstMonth, int lastMonth, bool withTotals, const QStringList& headings, const Cell& cell) const;

private:
    int firstBox_;
    int columns_;
};

} // namespace tarvo::forms
