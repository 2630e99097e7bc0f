// Words of a line of the program's own text files: a run of characters up to a blank, or a quoted text.
#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace tarvo {

/// The word that begins at `at`, which is then left just behind it. A word that begins with a quote runs to the next
/// quote and may hold blanks; in it "\n" stands for a line break and a backslash before any other character for that
/// character. Any other word runs up to the next blank. Nothing when a quote is not closed.
std::optional<QString> readWord(QStringView line, qsizetype& at);

} // namespace tarvo
