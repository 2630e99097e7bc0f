/*
 * Decides, character by character, what becomes of text that a code page cannot hold. For XML it
 * walks the document once, keeping track of the syntactic place it is in, and either writes a
 * numeric reference or raises the operation's error. Plain text has no such notation, so there the
 * first character that does not fit raises the error. Both ways read a surrogate pair as one
 * character and share one error message.
 */
#include "store/folder/text_encoding.h"

namespace tarvo::store::folder {

namespace {

/// The code point at a position, and how many UTF-16 units it takes.
std::pair<char32_t, int> codePointAt(const QString& text, qsizetype i)
{
    const QChar c = text[i];
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        return {QChar::surrogateToUcs4(c, text[i + 1]), 2};
    // A surrogate without its partner counts as one unit, so the scan in fitXml still moves
    // forward.
    return {c.unicode(), 1};
}

QString hex(char32_t character)
{
    // Pads to four digits but never cuts: 0x3A9 gives 03A9, 0x1F600 gives 1F600.
    return QString::number(uint(character), 16).toUpper().rightJustified(4, '0');
}

[[noreturn]] void failCharacter(rules::Operation operation, const char* column, char32_t character, int codePage)
{
    rules::fail(operation,
        QString("Znak „%1” (U+%2) w polu %3 nie istnieje w stronie kodowej %4 tabel danych.")
            .arg(QString::fromUcs4(&character, 1), hex(character), QString(column), QString::number(codePage)));
}

} // namespace

QString fitXml(const QString& xml, const dbf::CodePage& codePage, rules::Operation operation, const char* column)
{
    if (codePage.firstUnencodable(xml) < 0)
        return xml;

    enum class Place { text, markup, quoted, comment, cdata, instruction, declaration };
    Place place = Place::text;
    QChar quote;
    QString result;
    result.reserve(xml.size() + 64);
    for (qsizetype i = 0; i < xml.size();) {
        const auto [character, units] = codePointAt(xml, i);
        const QStringView rest = QStringView(xml).mid(i);
        switch (place) {
        case Place::text:
            // The comment and CDATA openings are tested before the general declaration opening,
            // because both begin with it. Only the state changes here; the character itself is
            // copied after the switch.
            if (rest.startsWith(u"<!--"))
                place = Place::comment;
            else if (rest.startsWith(u"<![CDATA["))
                place = Place::cdata;
            else if (rest.startsWith(u"<?"))
                place = Place::instruction;
            else if (rest.startsWith(u"<!"))
                place = Place::declaration;
            else if (character == '<')
                place = Place::markup;
            break;
        case Place::markup:
            // Quotes are tracked so that a closing angle bracket inside an attribute value does
            // not end the tag.
            if (character == '"' || character == '\'') {
                place = Place::quoted;
                quote = QChar(character);
            } else if (character == '>') {
                place = Place::text;
            }
            break;
        case Place::quoted:
            if (QChar(character) == quote)
                place = Place::markup;
            break;
        case Place::comment:
            if (rest.startsWith(u"-->")) {
                result += u"-->";
                i += 3;
                place = Place::text;
                continue;
            }
            break;
        case Place::cdata:
            if (rest.startsWith(u"]]>")) {
                result += u"]]>";
                i += 3;
                place = Place::text;
                continue;
            }
            break;
        case Place::instruction:
            if (rest.startsWith(u"?>")) {
                result += u"?>";
                i += 2;
                place = Place::text;
                continue;
            }
            break;
        case Place::declaration:
            if (character == '>')
                place = Place::text;
            break;
        }
        const QStringView unit = QStringView(xml).mid(i, units);
        // The place already takes this character into account. If the code page lacks U+03A9, that
        // letter in an attribute value becomes &#x03A9; while the same letter in an element name
        // raises the error.
        if (codePage.firstUnencodable(unit) < 0) {
            result += unit;
        } else if (place == Place::text || place == Place::quoted) {
            result += "&#x" + hex(character) + ';';
        } else {
            failCharacter(operation, column, character, codePage.number());
        }
        i += units;
    }
    return result;
}

void checkPlainText(const QString& text, const dbf::CodePage& codePage, rules::Operation operation, const char* column)
{
    // The position counts UTF-16 units, so the whole code point is read there for the message.
    const qsizetype position = codePage.firstUnencodable(text);
    if (position >= 0)
        failCharacter(operation, column, codePointAt(text, position).first, codePage.number());
}

} // namespace tarvo::store::folder
