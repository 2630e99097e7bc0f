/*
 * Reads and writes whole files, raising an Error with the path and a reason when that fails.
 * Content held in memory needs writeFile() alone. A file that other code produces takes two calls:
 * reserveFileBeside() creates it, and once it is filled under that name, replaceFile() puts it in
 * the target's place.
 */
#include "core/files.h"

#include "core/error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace tarvo {

QByteArray readFile(const QString& path)
{
    QFile file(path);
    const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // Asked after the read, so that one test covers both a failed open and a read that broke off.
    // An empty file has no error and gives empty content.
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

QString reserveFileBeside(const QString& target)
{
    QTemporaryFile file(target + QStringLiteral(".XXXXXX"));
    // Otherwise the destructor would delete the file on return and free the reserved name. From
    // here on the caller owns the file.
    file.setAutoRemove(false);
    if (!file.open())
        throw Error(
            QString("Nie można utworzyć pliku obok %1: %2").arg(QDir::toNativeSeparators(target), file.errorString()));
    return file.fileName();
}

namespace {

bool syncToDisk(const QString& path)
{
    QFile file(path);
    // WriteOnly by itself would empty the file; ReadWrite keeps its bytes and still gives the
    // writable handle that _commit() needs.
    if (!file.open(QIODevice::ReadWrite))
        return false;
#ifdef Q_OS_WIN
    return _commit(file.handle()) == 0;
#else
    return ::fsync(file.handle()) == 0;
#endif
}

/// The folder's entry of a renamed file reaches the disk only when the folder itself is synced.
void syncFolder([[maybe_unused]] const QString& folder)
{
#ifndef Q_OS_WIN
    const int handle = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    // The rename has already happened by now, so a folder that cannot be opened is passed over
    // without an error.
    if (handle >= 0) {
        ::fsync(handle);
        ::close(handle);
    }
#endif
}

} // namespace

void replaceFile(const QString& finished, const QString& target)
{
    const auto failed = [&](const QString& reason) {
        return Error(QString("Nie można zapisać pliku %1: %2").arg(QDir::toNativeSeparators(target), reason));
    };
    if (!syncToDisk(finished))
        throw failed(QStringLiteral("zapis na dysk nie powiódł się"));
    std::error_code code;
    // Replaces an existing target in one step on every system, unlike QFile::rename.
    std::filesystem::rename(QFile::encodeName(finished).toStdString(), QFile::encodeName(target).toStdString(), code);
    // This overload of rename() reports through the code instead of throwing, so the failure
    // leaves here as an Error like the others.
    if (code)
        throw failed(QString::fromLocal8Bit(code.message()));
    syncFolder(QFileInfo(target).absolutePath());
}

} // namespace tarvo
