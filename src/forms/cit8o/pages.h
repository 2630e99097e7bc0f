// The seven tabs of the CIT-8/O information, laid out once for both versions from what each version numbers and
// says differently.
#pragma once

#include "declaration/page.h"

#include <map>

namespace tarvo::forms::cit8o {

/// A box's caption without its number, and its field help.
struct BoxText {
    QString caption;
    QString title;
    QString help;
};

/// What a version's pages hold, by the numbers of its own boxes.
struct Edition {
    /// The width of each text field, for the boxes' maximum length.
    const declaration::Layout* layout;
    std::map<int, BoxText> texts;
    /// The boxes of section B.1 before its titled amount, then the title's box; its amount follows it.
    std::vector<int> exemptIncome;
    int exemptTitle;
    int exemptTotal;
    /// The year box of the first row of losses; each row holds four boxes.
    int firstLossYear;
    int lossTotal;
    std::vector<int> donations;
    int donationTotal;
    int credits;
    int deductionTitle;
    int deductionTotal;
    std::vector<int> investments;
    int investmentTotal;
    /// Section D: its amounts and, where the version has one, its total.
    std::vector<int> taxBase;
    int taxBaseTotal = 0;
    bool regon;
};

/// The texts of version 8, by its box numbers.
std::map<int, BoxText> textsOfVersion8();

declaration::Page informationPage(const Edition& edition);

} // namespace tarvo::forms::cit8o
