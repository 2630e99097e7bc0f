// Reading and writing whole files, with every failure reported.
#pragma once

#include <QByteArray>
#include <QString>

namespace tarvo {

QByteArray readFile(const QString& path);

/// Replaces the file, or leaves it as it was and raises: the bytes reach the disk before they take its name.
void writeFile(const QString& path, const QByteArray& content);

/// For a file that another library writes: a new empty file beside the target, in the same folder so that
/// replaceFile() can give it the target's name in one step.
QString reserveFileBeside(const QString& target);
/// Gives the finished file the target's name: its bytes reach the disk first, then it replaces the target in one
/// step, so that the target is always either the old file or the new one. Raises and leaves both as they were.
void replaceFile(const QString& finished, const QString& target);

} // namespace tarvo
