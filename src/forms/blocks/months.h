// The table of a payer's tax year month by month that the withholding returns share: up to 23 months of four
// amounts each, the tax base, the tax withheld, the payer's remuneration and the amount due, with their totals.
#pragma once

#include "declaration/ministry.h"
#include "declaration/page.h"

#include <array>

namespace tarvo::forms {

/// The boxes run in blocks of six months, each block 24 boxes, column after column; the last block has five months,
/// and the sixth place of each of its columns holds that column's total.
class MonthTable {
public:
    enum Column { Base = 0, Tax = 1, Remuneration = 2, Due = 3 };
    static constexpr int months = 23;

    explicit MonthTable(int first)
        : first_(first)
    {
    }

    /// Month 1 to 23 of the column.
    int box(int month, Column column) const { return first_ + 24 * ((month - 1) / 6) + 6 * column + (month - 1) % 6; }
    int total(Column column) const { return first_ + 24 * 3 + 6 * column + 5; }
    int last() const { return total(Due); }

private:
    int first_;
};

/// Each month's amount due, its tax less the remuneration and never below 0, and the four totals over all 23 months
/// whatever the length of the tax year.
std::vector<declaration::Rule> monthRules(const MonthTable& table);

/// What the pages say of each column: its heading and the field help's title and text.
struct MonthColumnTexts {
    QString heading;
    QString title;
    QString help;
};

/// The rows of months from to to as a grid of four amount columns, the amounts due computed; with the totals, a row
/// "Razem" under them. A row's label is "Miesiąc 1 (41):", and each box's help title is its column's, " - " and the
/// month.
declaration::Grid monthGrid(
    const MonthTable& table, int from, int to, bool withTotals, const std::array<MonthColumnTexts, 4>& columns);

/// Month by month, the four boxes of each month that has any of them set, the remuneration only when set; then the
/// four totals.
std::vector<declaration::ministry::Node> monthElements(const MonthTable& table);

} // namespace tarvo::forms
