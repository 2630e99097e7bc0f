// The Windows code page of Central Europe, in which Polish Windows programs read and write plain text files.
#pragma once

#include <QByteArray>
#include <QString>

#include <array>

namespace tarvo {

/// The characters of bytes 128 to 255. The five bytes that the code page leaves unassigned (0x81, 0x83, 0x88, 0x90,
/// 0x98) stand for the control characters of the same number, as Windows reads them.
const std::array<char16_t, 128>& windows1250UpperHalf();
/// Whether the code page assigns a character to the byte.
bool windows1250Assigns(unsigned char byte);

/// A character that the code page lacks becomes "?".
QByteArray toWindows1250(QStringView text);
QString fromWindows1250(QByteArrayView bytes);

} // namespace tarvo
