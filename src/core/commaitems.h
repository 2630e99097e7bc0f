// Comma-packed values: the form of every packed option and print-settings string.
#pragma once

#include <QString>

namespace tarvo {

/// The n-th item (from 1) of a text whose items are parted by commas, unchanged: no quoting, escaping or trimming.
/// "" for an item that the text does not have.
QString getParam(QStringView text, int index);

} // namespace tarvo
