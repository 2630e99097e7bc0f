// Reading and writing the Name=value items of an ODBC connection string.
#include "core/odbcitems.h"

#include <optional>

namespace tarvo::odbc {
namespace {

/// A value in braces runs to the first "}" that is not doubled; nothing when there is none.
std::optional<QString> readBraced(QStringView text, qsizetype& position)
{
    // On entry the position is that of the opening brace. It moves just past the closing one on
    // success and stays put otherwise, so the caller can fall back to plain text.
    QString value;
    for (qsizetype at = position + 1; at < text.size(); ++at) {
        if (text[at] != u'}') {
            value += text[at];
        } else if (at + 1 < text.size() && text[at + 1] == u'}') {
            value += u'}';
            // Steps over the second brace of the pair, so that "{a}}b}" reads as "a}b".
            ++at;
        } else {
            position = at + 1;
            return value;
        }
    }
    return std::nullopt;
}

qsizetype afterSemicolon(QStringView text, qsizetype from)
{
    const qsizetype semicolon = text.indexOf(u';', from);
    // Without a semicolon the result is one past the size, because parseItems() still runs its
    // loop at a start equal to the size. In both cases the result less one is where the value
    // ends.
    return semicolon < 0 ? text.size() + 1 : semicolon + 1;
}

} // namespace

QList<Item> parseItems(QStringView text)
{
    QList<Item> items;
    for (qsizetype start = 0; start <= text.size();) {
        qsizetype at = start;
        while (at < text.size() && text[at] != u'=' && text[at] != u';')
            ++at;
        if (at >= text.size() || text[at] == u';') {
            // A blank piece ends the reading, while other text without "=" is skipped:
            // "A=1;junk;B=2;;C=3" gives A and B.
            if (text.sliced(start, at - start).trimmed().isEmpty())
                break;
            start = at + 1;
            continue;
        }
        Item item{text.sliced(start, at - start).trimmed().toString(), {}};
        qsizetype valueStart = at + 1;
        while (valueStart < text.size() && text[valueStart] == u' ')
            ++valueStart;
        std::optional<QString> braced;
        qsizetype end = valueStart;
        if (valueStart < text.size() && text[valueStart] == u'{')
            braced = readBraced(text, end);
        if (braced) {
            item.value = *braced;
            start = afterSemicolon(text, end);
        } else {
            start = afterSemicolon(text, at + 1);
            // In "X= 5 ;" the "=" is at 1 and the next start is 6, so the slice is the three
            // characters from 2, trimmed to "5".
            item.value = text.sliced(at + 1, std::min(start - 1, text.size()) - at - 1).trimmed().toString();
        }
        // Tested only after the value is read, so that the start has already moved past a nameless
        // item.
        if (!item.name.isEmpty())
            items.append(std::move(item));
    }
    return items;
}

QString itemText(const QString& name, const QString& value)
{
    QString text = value.trimmed();
    // An opening brace alone also calls for braces, since a value starting with one would be read
    // as braced. Doubling comes before wrapping so that the outer brace stays single: "a}b"
    // becomes "{a}}b}".
    if (text.contains(u';') || text.contains(u'{') || text.contains(u'}'))
        text = u'{' + text.replace(QStringLiteral("}"), QStringLiteral("}}")) + u'}';
    return name + u'=' + text + u';';
}

} // namespace tarvo::odbc
