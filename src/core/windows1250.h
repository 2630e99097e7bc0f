// The Windows code page of Central Europe, in which Polish Windows programs read and write plain text files.
#pragma once

#include <QByteArray>
#include <QString>

namespace tarvo {

/// A character that the code page lacks becomes "?".
QByteArray toWindows1250(QStringView text);
QString fromWindows1250(QByteArrayView bytes);

} // namespace tarvo
