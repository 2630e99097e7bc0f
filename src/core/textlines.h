// Lines of a text wrapped to a width, for boxes of printed forms that take a text over several lines.
#pragma once

#include <QString>

namespace tarvo {

/// Lines `first` (from 1) to `first + count - 1` of the text wrapped to `width` characters, each ended by CR LF;
/// a count of 0 takes every line from the first; "" when the text has no line `first`. Paragraphs end at every line
/// end; a longer one breaks at blanks, and a word longer than a line is cut at the width.
QString subLines(QStringView text, int first, int count, int width);

} // namespace tarvo
