// The order of the Polish alphabet in which the dictionaries stand, for the tests to check them against.
#pragma once

#include <QStringView>

namespace tarvo::test {

/// Letters compare by the Polish alphabet without regard to case, a letter with a diacritic directly after its base
/// letter; the blank, the slash, the hyphen and the full stop come before every letter, in that order.
bool polishLess(QStringView left, QStringView right);

} // namespace tarvo::test
