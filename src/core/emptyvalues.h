// Which values count as empty: the test behind defaults and required boxes.
#pragma once

#include <QVariant>

namespace tarvo {

/// True for no value, a text of nothing but blanks, tabs and line ends, any kind of zero (a Decimal too), false,
/// and the empty date or date-time.
bool isNullOrEmpty(const QVariant& value);

/// The value unless it is empty, else the replacement.
QVariant notEmpty(const QVariant& value, const QVariant& replacement);

} // namespace tarvo
