// The single-byte code pages in which table files keep their text.
#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace tarvo::dbf {

/// A code page and the mark by which a table file's header names it.
class CodePage {
public:
    /// Raises "DbfOpen(): …" for a mark of an unknown code page. A table without a mark is read as 1250.
    static const CodePage& forMark(quint8 mark);
    /// Raises "DbfCreate(): …" for a code page that tables cannot be written in.
    static const CodePage& forNumber(int number);

    int number() const { return number_; }
    quint8 mark() const { return mark_; }

    QString decode(QByteArrayView bytes) const;
    /// Nothing when a character has no byte in this code page: no character ever silently becomes "?".
    std::optional<QByteArray> encode(QStringView text) const;
    /// The position of the first character that has no byte in this code page; -1 when there is none.
    qsizetype firstUnencodable(QStringView text) const;
    /// The byte of the character's upper case where this code page has one, else the byte itself.
    quint8 upper(quint8 byte) const { return upper_[byte]; }

    /// upperHalf holds the characters of bytes 128 to 255, 0 for a byte without one; such a byte reads as the
    /// control character of its number, so that it is written back unchanged.
    CodePage(int number, quint8 mark, const char16_t* upperHalf);

private:
    int number_;
    quint8 mark_;
    std::array<char16_t, 256> characters_;
    std::vector<quint8> bytes_;
    std::array<quint8, 256> upper_; ///< by character; 0 for none, since only the character 0 has the byte 0
};

} // namespace tarvo::dbf
