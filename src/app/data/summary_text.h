// The description of a data store as the data dialogs show it: one line for each caption and its value.
#pragma once

#include <QString>

namespace tarvo::app {

/// The data-source string's summary, a line a caption and value; empty for an empty string. Raises for a string of
/// neither kind.
QString summaryLines(const QString& dataSource);

} // namespace tarvo::app
