// Reading and writing whole files, with every failure reported.
#pragma once

#include <QByteArray>
#include <QString>

namespace tarvo {

QByteArray readFile(const QString& path);

/// Replaces the file, or leaves it as it was and raises: the bytes reach the disk before they take its name.
void writeFile(const QString& path, const QByteArray& content);

} // namespace tarvo
