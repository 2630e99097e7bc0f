// What the versions of IFT-2 share: the eight kinds of income and their tab.
#pragma once

#include "declaration/page.h"

namespace tarvo::forms::ift2 {

/// A kind of income of section D: the row's caption, and its title in Polish and in English for the boxes' help.
struct IncomeKind {
    QString caption;
    QString polish;
    QString english;
};
const std::vector<IncomeKind>& incomeKinds();

/// Whether help on a row's caption shows that of the row's first box, the exempt income, as from version 5 on.
enum class RowCaptionHelp { None, FirstBox };

/// The rows of income from the first box on: the tax withheld of each row is computed, the exempt income reports
/// nothing, and every box's help is the row's title and the column's.
declaration::Tab incomeTab(int firstBox, RowCaptionHelp captionHelp);

/// The tax of a row from the first box of the row: the taxable income at the rate, in whole units.
declaration::Rule rowTax(int firstBox);

} // namespace tarvo::forms::ift2
