// An open file with positioned reads and writes, syncs and byte-range locks, and the seam that every change of a
// file passes through.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace tarvo::dbf {

enum class FileOperation { Write, Sync, Truncate, Create };

/// Called before every write, sync, truncation and creation of a table, memo or index file. Raising an Error from it
/// makes that operation fail; tests use it to stop the files at every point of a write. Empty by default.
using FileOperationHook = std::function<void(FileOperation operation, const QString& path)>;

/// Installs the hook for as long as it lives; not for use while other threads write tables.
class FileOperationHookScope {
public:
    explicit FileOperationHookScope(FileOperationHook hook);
    ~FileOperationHookScope();
    FileOperationHookScope(const FileOperationHookScope&) = delete;
    FileOperationHookScope& operator=(const FileOperationHookScope&) = delete;

private:
    FileOperationHook previous_;
};

/// The existing file in the path's folder whose name equals the path's own but for case; empty when there is none.
QString findIgnoringCase(const QString& path);

/// Owns the system's handle. Failures raise an Error that names the file and gives the system's reason.
class File {
public:
    enum class Access { Read, ReadWrite, CreateNew };

    File() = default;
    File(const QString& path, Access access);
    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    ~File();

    bool isOpen() const;
    bool isWritable() const { return access_ != Access::Read; }
    const QString& path() const { return path_; }

    qint64 size() const;
    /// Reads up to size bytes; fewer only at the end of the file.
    qint64 read(qint64 offset, char* data, qint64 size) const;
    QByteArray read(qint64 offset, qint64 size) const;
    /// Writes all the bytes in one call.
    void write(qint64 offset, QByteArrayView bytes);
    /// Returns once what was written is on the disk.
    void sync();
    void truncate(qint64 size);

    /// Locks are held by this handle: another handle of the same process conflicts with them as another process's
    /// would. Shared locks need only read access.
    bool tryLock(qint64 offset, qint64 length, bool exclusive);
    void unlock(qint64 offset, qint64 length);

private:
    /// Raises with the reason the system gave for the last failure.
    [[noreturn]] void fail(const QString& what) const;
    static QString lastSystemError();
    void before(FileOperation operation) const;

    QString path_;
    Access access_ = Access::Read;
    qintptr handle_ = -1;
};

} // namespace tarvo::dbf
