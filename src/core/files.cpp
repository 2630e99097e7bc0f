#include "core/files.h"

#include "core/error.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace tarvo {

QByteArray readFile(const QString& path)
{
    QFile file(path);
    const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (file.error() != QFileDevice::NoError)
        throw Error(QString("Nie można odczytać pliku %1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    return content;
}

void writeFile(const QString& path, const QByteArray& content)
{
    QSaveFile file(path);
    // commit() alone reports success after a short write.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.flush() || !file.commit())
        throw Error(QString("Nie można zapisać pliku %1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
}

} // namespace tarvo
