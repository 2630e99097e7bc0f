// The order in which Polish users expect texts: ą after a, ł after l, ż last, letter case of no account.
#pragma once

#include <QCollatorSortKey>
#include <QString>

namespace tarvo {

/// Below zero when a comes first, zero when the two are equal but for letter case.
int polishCompare(QStringView a, QStringView b);

/// A key whose comparison gives the same order, for sorting many texts or keeping an index.
QCollatorSortKey polishSortKey(const QString& text);

/// The comparator of std::sort and of ordered containers.
struct PolishLess {
    bool operator()(QStringView a, QStringView b) const { return polishCompare(a, b) < 0; }
};

} // namespace tarvo
