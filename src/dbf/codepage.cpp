// Decoding and strict encoding of text in a table's code page.
#include "dbf/codepage.h"

#include "core/error.h"

namespace tarvo::dbf {

// Translates table text between bytes and UTF-16 through lookup tables that a CodePage fills once,
// in its constructor. forMark and forNumber search the list of known pages and return references
// into it, raising an Error when none fits. In the reverse table a 0 means that the character has
// no byte, except for character 0 itself; encode and firstUnencodable share that test.
const CodePage* knownCodePages();
int knownCodePageCount();

CodePage::CodePage(int number, quint8 mark, const char16_t* upperHalf)
    : number_(number)
    , mark_(mark)
    , bytes_(0x10000, 0)
{
    for (int byte = 0; byte < 256; ++byte) {
        const char16_t character = byte < 128 || upperHalf[byte - 128] == 0 ? char16_t(byte) : upperHalf[byte - 128];
        characters_[byte] = character;
        bytes_[character] = quint8(byte);
    }
    for (int byte = 0; byte < 256; ++byte) {
        const char16_t upper = QChar::toUpper(characters_[byte]);
        // Needs the reverse table complete, hence a second loop. In a page with µ but no Greek
        // capital mu, the lookup finds 0 and µ keeps its own byte.
        upper_[byte] = upper < bytes_.size() && (bytes_[upper] != 0 || upper == 0) ? bytes_[upper] : quint8(byte);
    }
}

const CodePage& CodePage::forMark(quint8 mark)
{
    // Tables written without a mark come from Polish Windows, whose code page is 1250.
    const quint8 wanted = mark == 0 ? 0xC8 : mark;
    for (int i = 0; i < knownCodePageCount(); ++i) {
        if (knownCodePages()[i].mark() == wanted)
            return knownCodePages()[i];
    }
    throw Error(QString("DbfOpen(): Nieobsługiwana strona kodowa tabeli (znacznik %1).").arg(mark));
}

const CodePage& CodePage::forNumber(int number)
{
    for (int i = 0; i < knownCodePageCount(); ++i) {
        if (knownCodePages()[i].number() == number)
            return knownCodePages()[i];
    }
    throw Error(QString("DbfCreate(): Nieobsługiwana strona kodowa %1.").arg(number));
}

QString CodePage::decode(QByteArrayView bytes) const
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes)
        *out++ = QChar(characters_[quint8(byte)]);
    return text;
}

std::optional<QByteArray> CodePage::encode(QStringView text) const
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    for (const QChar character : text) {
        // One UTF-16 unit gives one byte, so the result is as long as the text; the first unit
        // without a byte abandons the whole result.
        const quint8 byte = bytes_[character.unicode()];
        if (byte == 0 && character.unicode() != 0)
            return std::nullopt;
        *out++ = char(byte);
    }
    return bytes;
}

qsizetype CodePage::firstUnencodable(QStringView text) const
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (bytes_[text[i].unicode()] == 0 && text[i].unicode() != 0)
            return i;
    }
    return -1;
}

} // namespace tarvo::dbf
