// The header check made before a store opens its tables, the repair of a file's length, and the writing of a
// code-page mark.
#include "dbf/check.h"

#include "core/error.h"
#include "dbf/recovery.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QThread>
#include <QtEndian>

namespace tarvo::dbf {
namespace {

// The longest wait of dbfCheckFix() for a writer to finish, tried again every 10 ms.
constexpr int checkLockTimeoutMs = 2'000;

} // namespace

// The fixed part is read first because it holds the length of the whole header. A file too short
// even for that raises.
QByteArray readHeaderBytes(const File& file, const QString& fileName)
{
    const QByteArray start = file.read(0, header::fields);
    if (start.size() < header::fields)
        throw Error(QString("DbfOpen(): Plik tabeli %1 jest uszkodzony: za krótki nagłówek.").arg(fileName));
    const int length = qFromLittleEndian<quint16>(start.constData() + header::headerLength);
    return file.read(0, std::max(length, header::fields + 1));
}

// Makes the record count and the file's length agree, and returns whether anything was written.
// The count handed back is the one that then holds.
bool repairLength(File& file, const Schema& schema, quint32& count)
{
    const QByteArray bytes = readHeaderBytes(file, schema.fileName());
    const quint32 declared = qFromLittleEndian<quint32>(bytes.constData() + header::recordCount);
    // The division drops a partial record: with a header of 97 bytes, records of 20 and a size of
    // 150, 53 / 20 gives 2 whole ones. A file shorter than its header counts as 0.
    const qint64 whole = std::max<qint64>(0, (file.size() - schema.headerLength()) / schema.recordLength());
    bool repaired = false;
    // The count is only ever lowered. Declared 3 with 2 whole records becomes 2; declared 1 with 2
    // whole stays 1, and the surplus is cut off below.
    if (declared > whole) {
        QByteArray value(4, '\0');
        qToLittleEndian<quint32>(quint32(whole), value.data());
        file.write(header::recordCount, value);
        file.sync();
        repaired = true;
    }
    count = quint32(std::min<qint64>(declared, whole));
    const qint64 end = schema.headerLength() + qint64(count) * schema.recordLength();
    const qint64 size = file.size();
    // A file may end right after its last record or with one end marker. In the example the
    // records end at 137, so sizes 137 and 138 are left alone.
    const bool onlyMarker = size == end + 1 && file.read(end, 1) == QByteArray(1, endOfFile);
    if (size != end && !onlyMarker) {
        file.truncate(end);
        file.write(end, QByteArray(1, endOfFile));
        file.sync();
        repaired = true;
    }
    return repaired;
}

// False means that the table was repaired. True covers a sound table, but also one that is
// missing, in use or not readable as a table.
bool dbfCheckFix(const QString& path)
{
    try {
        const QString found = findIgnoringCase(path);
        if (found.isEmpty())
            return true;
        File file(found, File::Access::ReadWrite);
        // A table that another uses alone, or whose writer does not finish, is left to them.
        if (!file.tryLock(openLockOffset, 1, false))
            return true;
        QDeadlineTimer deadline(checkLockTimeoutMs);
        while (!file.tryLock(writeLockOffset, 1, true)) {
            if (deadline.hasExpired())
                return true;
            QThread::msleep(10);
        }
        // The header is read only after the write lock is held, so a count that another program is
        // just changing is not taken for damage.
        const Schema schema = Schema::parse(readHeaderBytes(file, QFileInfo(found).fileName()), found);
        quint32 count = 0;
        return !repairLength(file, schema, count);
    } catch (const Error&) {
        return true;
    }
}

void cpTable(const QString& path, QStringView codePage)
{
    std::optional<File> file;
    try {
        const QString found = findIgnoringCase(path);
        // When no file is found, the path is tried as given, and a failure to open it gives the
        // message below.
        file.emplace(found.isEmpty() ? path : found, File::Access::ReadWrite);
    } catch (const Error&) {
        throw Error("CPTable(): Nie można otworzyć pliku.");
    }
    // Only the beginning is compared, and any other code page writes 0. The mark alone changes;
    // the texts in the records are not converted.
    const char mark = codePage.startsWith(u"620") ? char(105)
        : codePage.startsWith(u"852")             ? char(100)
        : codePage.startsWith(u"1250")            ? char(200)
                                                  : char(0);
    try {
        file->write(header::codePage, QByteArrayView(&mark, 1));
        file->sync();
    } catch (const Error&) {
        throw Error("CPTable(): Nie udało się wpisać strony kodowej.");
    }
}

} // namespace tarvo::dbf
