// The parts of file handling that do not differ by platform.
#include "dbf/file.h"

#include "core/error.h"

#include <QDir>
#include <QFileInfo>

namespace tarvo::dbf {
namespace {

// Keeps one hook for the whole process and the parts of File written without platform calls. A
// FileOperationHookScope swaps its hook in and puts the previous one back at its end, so nested
// scopes must end in reverse order. File::before hands the operation and the path to the hook, and
// an Error raised there stops the operation before the system is asked.
FileOperationHook& currentHook()
{
    static FileOperationHook hook;
    return hook;
}

} // namespace

FileOperationHookScope::FileOperationHookScope(FileOperationHook hook)
    : previous_(std::exchange(currentHook(), std::move(hook)))
{
}

FileOperationHookScope::~FileOperationHookScope()
{
    currentHook() = std::move(previous_);
}

void File::before(FileOperation operation) const
{
    if (currentHook())
        currentHook()(operation, path_);
}

QString findIgnoringCase(const QString& path)
{
    const QFileInfo info(path);
    if (info.exists())
        return info.filePath();
    const QDir folder = info.dir();
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    // Where the file system tells case apart, several names can match; the first one listed wins.
    for (const QString& name : names) {
        if (name.compare(info.fileName(), Qt::CaseInsensitive) == 0)
            return folder.filePath(name);
    }
    return {};
}

QByteArray File::read(qint64 offset, qint64 size) const
{
    QByteArray bytes(size, Qt::Uninitialized);
    bytes.truncate(read(offset, bytes.data(), size));
    return bytes;
}

File::File(File&& other) noexcept
    : path_(std::move(other.path_))
    , access_(other.access_)
    , handle_(std::exchange(other.handle_, -1))
{
}

File& File::operator=(File&& other) noexcept
{
    if (this != &other) {
        // Takes the old handle along and closes it at the end of this block, once the new one is
        // in place.
        File dropped(std::move(*this));
        path_ = std::move(other.path_);
        access_ = other.access_;
        handle_ = std::exchange(other.handle_, -1);
    }
    return *this;
}

bool File::isOpen() const
{
    return handle_ != -1;
}

void File::fail(const QString& what) const
{
    throw Error(QString("%1 %2: %3").arg(what, QDir::toNativeSeparators(path_), lastSystemError()));
}

} // namespace tarvo::dbf
