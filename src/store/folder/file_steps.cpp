/*
 * Carries out single file operations for a store and turns a failed move, removal or folder
 * creation into an Error that names the path. Those steps first call the installed hook, which can
 * throw and so stop the step before the disk changes. Copying and writing go through dbf::File
 * instead and end with sync().
 */
#include "store/folder/file_steps.h"

#include "core/error.h"
#include "dbf/file.h"

#include <QDir>
#include <QFile>

namespace tarvo::store::folder {

namespace {

FileStepHook& currentHook()
{
    static FileStepHook hook;
    return hook;
}

void before(FileStep step, const QString& path)
{
    if (currentHook())
        currentHook()(step, path);
}

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

// The hook found here is put back by the destructor, so nested scopes must end in reverse order.
FileStepHookScope::FileStepHookScope(FileStepHook hook)
    : previous_(std::exchange(currentHook(), std::move(hook)))
{
}

FileStepHookScope::~FileStepHookScope()
{
    currentHook() = std::move(previous_);
}

void copyFile(const QString& from, const QString& to)
{
    const dbf::File source(from, dbf::File::Access::Read);
    dbf::File target(to, dbf::File::Access::CreateNew);
    constexpr qint64 block = 1 << 20;
    const qint64 size = source.size();
    // A file of 2.5 MiB goes over in blocks of 1, 1 and 0.5 MiB. An empty one skips the loop, yet
    // the target is still created and synced.
    for (qint64 offset = 0; offset < size; offset += block)
        target.write(offset, source.read(offset, std::min(block, size - offset)));
    target.sync();
}

void writeNewFile(const QString& path, const QByteArray& content)
{
    dbf::File file(path, dbf::File::Access::CreateNew);
    file.write(0, content);
    file.sync();
}

void moveFile(const QString& from, const QString& to)
{
    before(FileStep::move, from);
    if (QFileInfo::exists(to) || !QFile::rename(from, to))
        throw Error(QString("Nie można przenieść pliku %1 do %2.").arg(native(from), native(to)));
}

void removeFile(const QString& path)
{
    // A missing file returns before the hook is called, so the hook sees only removals that are
    // really tried.
    if (!QFileInfo::exists(path))
        return;
    before(FileStep::remove, path);
    if (!QFile::remove(path))
        throw Error(QString("Nie można usunąć pliku %1.").arg(native(path)));
}

void removeFolder(const QString& path)
{
    if (!QFileInfo::exists(path))
        return;
    before(FileStep::remove, path);
    if (!QDir(path).removeRecursively())
        throw Error(QString("Nie można usunąć foldera %1.").arg(native(path)));
}

void makeFolder(const QString& path)
{
    before(FileStep::makeFolder, path);
    if (!QDir().mkpath(path))
        throw Error(QString("Nie można utworzyć foldera %1.").arg(native(path)));
}

} // namespace tarvo::store::folder
