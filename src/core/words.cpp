/*
 * Reads one word, plain or quoted, and moves the caller's position past it.
 */
#include "core/words.h"

namespace tarvo {

std::optional<QString> readWord(QStringView line, qsizetype& at)
{
    QString word;
    if (at >= line.size() || line[at] != u'"') {
        // At a blank this gives an empty word and does not move, so a caller has to skip blanks
        // between words itself.
        while (at < line.size() && !line[at].isSpace())
            word += line[at++];
        return word;
    }
    ++at;
    while (at < line.size()) {
        const QChar c = line[at++];
        if (c == u'"')
            return word;
        // A backslash that is the last character is taken as it stands, and the quote then counts
        // as not closed.
        if (c == u'\\' && at < line.size()) {
            const QChar escaped = line[at++];
            word += escaped == u'n' ? QChar(u'\n') : escaped;
        } else {
            word += c;
        }
    }
    return std::nullopt;
}

} // namespace tarvo
