// The platform's calls for opening, reading, writing, syncing and locking files: POSIX open-file-description locks
// on Linux, LockFileEx on Windows. Both lock ranges beyond the end of the data, so locks never keep anyone from
// reading.
#include "dbf/file.h"

#include <QFile>

#include <algorithm>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tarvo::dbf {

#ifdef _WIN32

namespace {

// Carries out File's opening, positioned input and output, syncing and locking with the system's
// calls, once for Windows and once for POSIX, of which the preprocessor keeps one. Reads and
// writes pass their own offset, so they do not depend on the handle's file position. Operations
// that change a file call before first, and a failed call goes to fail, which raises an Error with
// the system's reason. A lock held by someone else is no failure: tryLock answers false.
HANDLE native(qintptr handle)
{
    return reinterpret_cast<HANDLE>(handle);
}

// Splits the offset into two 32-bit halves: 0x100000010 becomes Offset 0x10 and OffsetHigh 1. The
// rest must be zero, the event handle included.
OVERLAPPED at(qint64 offset)
{
    OVERLAPPED overlapped = {};
    overlapped.Offset = DWORD(quint64(offset) & 0xFFFFFFFF);
    overlapped.OffsetHigh = DWORD(quint64(offset) >> 32);
    return overlapped;
}

} // namespace

QString File::lastSystemError()
{
    wchar_t* text = nullptr;
    // Taken before FormatMessageW, which may set an error of its own.
    const DWORD code = GetLastError();
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    const QString message = text ? QString::fromWCharArray(text).trimmed() : QString::number(code);
    // The system allocated the text, so it is released here; LocalFree accepts the null left when
    // no text was found.
    LocalFree(text);
    return message;
}

File::File(const QString& path, Access access)
    : path_(path)
    , access_(access)
{
    // Runs while no handle exists yet, so an Error from the hook leaves neither a new file nor
    // anything to close.
    if (access == Access::CreateNew)
        before(FileOperation::Create);
    const DWORD rights = access == Access::Read ? GENERIC_READ : GENERIC_READ | GENERIC_WRITE;
    const DWORD disposition = access == Access::CreateNew ? CREATE_NEW : OPEN_EXISTING;
    // Sharing is granted for reading, writing and deleting, so opening keeps nobody out; exclusion
    // between users of the file rests on tryLock. CREATE_NEW fails when the name is already taken.
    const HANDLE handle = CreateFileW(reinterpret_cast<const wchar_t*>(path.utf16()), rights,
        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        fail("Nie można otworzyć pliku");
    handle_ = reinterpret_cast<qintptr>(handle);
}

File::~File()
{
    if (isOpen())
        CloseHandle(native(handle_));
}

qint64 File::size() const
{
    LARGE_INTEGER size;
    if (!GetFileSizeEx(native(handle_), &size))
        fail("Nie można odczytać rozmiaru pliku");
    return size.QuadPart;
}

qint64 File::read(qint64 offset, char* data, qint64 size) const
{
    qint64 done = 0;
    while (done < size) {
        OVERLAPPED overlapped = at(offset + done);
        DWORD count = 0;
        // ReadFile counts in 32 bits, so long reads go in pieces of at most 1 GiB: 2.5 GiB takes
        // at least three calls.
        const DWORD wanted = DWORD(std::min<qint64>(size - done, 1 << 30));
        if (!ReadFile(native(handle_), data + done, wanted, &count, &overlapped)) {
            // A read with an offset at or past the end reports this error instead of a count of 0;
            // both end the loop with what was read so far.
            if (GetLastError() == ERROR_HANDLE_EOF)
                break;
            fail("Nie można odczytać pliku");
        }
        if (count == 0)
            break;
        done += count;
    }
    return done;
}

void File::write(qint64 offset, QByteArrayView bytes)
{
    before(FileOperation::Write);
    OVERLAPPED overlapped = at(offset);
    DWORD count = 0;
    if (!WriteFile(native(handle_), bytes.data(), DWORD(bytes.size()), &count, &overlapped)
        || count != DWORD(bytes.size()))
        fail("Nie można zapisać pliku");
}

void File::sync()
{
    before(FileOperation::Sync);
    // Needs a handle opened for writing; on one opened with Access::Read the flush is refused and
    // raises.
    if (!FlushFileBuffers(native(handle_)))
        fail("Nie można zapisać pliku na dysk");
}

void File::truncate(qint64 size)
{
    before(FileOperation::Truncate);
    LARGE_INTEGER position;
    position.QuadPart = size;
    // SetEndOfFile cuts at the file position, so the position has to be moved first.
    if (!SetFilePointerEx(native(handle_), position, nullptr, FILE_BEGIN) || !SetEndOfFile(native(handle_)))
        fail("Nie można skrócić pliku");
}

bool File::tryLock(qint64 offset, qint64 length, bool exclusive)
{
    OVERLAPPED overlapped = at(offset);
    // Fails at once instead of waiting, so any waiting or retrying is up to the caller.
    const DWORD flags = LOCKFILE_FAIL_IMMEDIATELY | (exclusive ? LOCKFILE_EXCLUSIVE_LOCK : 0);
    if (LockFileEx(native(handle_), flags, 0, DWORD(length), 0, &overlapped))
        return true;
    // These two codes mean that another lock is in the way; any other is a real failure and
    // raises.
    if (GetLastError() != ERROR_LOCK_VIOLATION && GetLastError() != ERROR_IO_PENDING)
        fail("Nie można zablokować pliku");
    return false;
}

void File::unlock(qint64 offset, qint64 length)
{
    OVERLAPPED overlapped = at(offset);
    // Windows releases only a range that matches a locked one exactly, so pass the same offset and
    // length as to tryLock. The result is not checked.
    UnlockFileEx(native(handle_), 0, DWORD(length), 0, &overlapped);
}

#else

QString File::lastSystemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

File::File(const QString& path, Access access)
    : path_(path)
    , access_(access)
{
    // Keeps the descriptor out of programs started by this process; an inherited copy would hold
    // the locks even after this one is closed.
    int flags = O_CLOEXEC;
    if (access == Access::Read)
        flags |= O_RDONLY;
    else if (access == Access::ReadWrite)
        flags |= O_RDWR;
    else {
        before(FileOperation::Create);
        // O_EXCL makes the call fail when the name exists, so a new file never takes over an old
        // one.
        flags |= O_RDWR | O_CREAT | O_EXCL;
    }
    const int handle = ::open(QFile::encodeName(path).constData(), flags, 0666);
    if (handle < 0)
        fail("Nie można otworzyć pliku");
    handle_ = handle;
}

File::~File()
{
    if (isOpen())
        ::close(int(handle_));
}

qint64 File::size() const
{
    struct stat status;
    if (::fstat(int(handle_), &status) != 0)
        fail("Nie można odczytać rozmiaru pliku");
    return status.st_size;
}

qint64 File::read(qint64 offset, char* data, qint64 size) const
{
    qint64 done = 0;
    while (done < size) {
        const ssize_t count = ::pread(int(handle_), data + done, size_t(size - done), off_t(offset + done));
        // A signal interrupted the call before it read anything; the same piece is asked for
        // again.
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            fail("Nie można odczytać pliku");
        if (count == 0)
            break;
        done += count;
    }
    return done;
}

void File::write(qint64 offset, QByteArrayView bytes)
{
    before(FileOperation::Write);
    qint64 done = 0;
    // pwrite may take fewer bytes than given: if 4 of 10 are written, the next round writes the
    // remaining 6 at offset + 4.
    while (done < bytes.size()) {
        const ssize_t count =
            ::pwrite(int(handle_), bytes.data() + done, size_t(bytes.size() - done), off_t(offset + done));
        if (count < 0 && errno == EINTR)
            continue;
        // A count of 0 is a failure too, or the loop would never end.
        if (count <= 0)
            fail("Nie można zapisać pliku");
        done += count;
    }
}

void File::sync()
{
    before(FileOperation::Sync);
    if (::fsync(int(handle_)) != 0)
        fail("Nie można zapisać pliku na dysk");
}

void File::truncate(qint64 size)
{
    before(FileOperation::Truncate);
    if (::ftruncate(int(handle_), off_t(size)) != 0)
        fail("Nie można skrócić pliku");
}

bool File::tryLock(qint64 offset, qint64 length, bool exclusive)
{
    // Open-file-description locks require l_pid to be 0, which the empty initializer provides.
    struct flock lock = {};
    lock.l_type = exclusive ? F_WRLCK : F_RDLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = off_t(offset);
    // A length of 0 would lock everything from the offset on, however far the file grows.
    lock.l_len = off_t(length);
    // The lock belongs to the open file, not to the process, so closing another handle of the same
    // file does not drop it. Asking again through the same handle converts the lock it already
    // has.
    if (::fcntl(int(handle_), F_OFD_SETLK, &lock) == 0)
        return true;
    if (errno != EAGAIN && errno != EACCES)
        fail("Nie można zablokować pliku");
    return false;
}

void File::unlock(qint64 offset, qint64 length)
{
    struct flock lock = {};
    lock.l_type = F_UNLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = off_t(offset);
    lock.l_len = off_t(length);
    ::fcntl(int(handle_), F_OFD_SETLK, &lock);
}

#endif

} // namespace tarvo::dbf
