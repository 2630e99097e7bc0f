// Opening, reading and writing a table with its memo and index files, in an order that survives a crash.
#include "dbf/table.h"

#include "core/clock.h"
#include "core/error.h"
#include "dbf/file.h"
#include "dbf/index.h"
#include "dbf/memo.h"
#include "dbf/recovery.h"
#include "dbf/schema.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QThread>
#include <QtEndian>

#include <set>

namespace tarvo::dbf {
namespace {

constexpr int writeLockTimeoutMs = 10'000;
constexpr qint64 scanBlockSize = 1 << 20;

QString withSuffix(const QString& tablePath, const char* lowerSuffix)
{
    const QFileInfo info(tablePath);
    const bool upper = info.suffix() == info.suffix().toUpper() && !info.suffix().isEmpty();
    const QString suffix = upper ? QString(lowerSuffix).toUpper() : QString(lowerSuffix);
    return info.dir().filePath(info.completeBaseName() + '.' + suffix);
}

/// Runs an operation so that every error it raises begins with the operation's name.
template <typename Function>
auto guarded(const char* operation, Function&& function)
{
    try {
        return function();
    } catch (const Error& error) {
        static const QRegularExpression named("^\\w+\\(\\): ");
        if (named.match(error.message()).hasMatch())
            throw;
        throw Error(QString("%1(): %2").arg(operation, error.message()), error.where());
    }
}

} // namespace

Lock::Lock(std::function<void()> release)
    : release_(std::move(release))
{
}

Lock::Lock(Lock&& other) noexcept
    : release_(std::exchange(other.release_, nullptr))
{
}

Lock& Lock::operator=(Lock&& other) noexcept
{
    if (this != &other) {
        release();
        release_ = std::exchange(other.release_, nullptr);
    }
    return *this;
}

Lock::~Lock()
{
    release();
}

void Lock::release()
{
    if (release_)
        std::exchange(release_, nullptr)();
}

struct Table::Impl {
    QString path;
    QString fileName;
    OpenMode mode = OpenMode::Shared;
    File file;
    std::shared_ptr<Schema> schema;
    std::optional<MemoFile> memo;
    QString memoPath;
    QString indexPath;
    QList<Tag> tags;
    QList<int> tagColumns;
    int writeLockDepth = 0;
    int readLockDepth = 0;
    std::set<quint32> lockedRecords;
    quint32 count = 0;
    bool hasIndexFile = false;
    QList<TagShape> shapes;

    bool writable() const { return mode != OpenMode::ReadOnly; }
    void requireWritable(const char* operation) const
    {
        if (!writable())
            throw Error(
                QString("%1(): Tabela %2 jest otwarta tylko do odczytu.").arg(QLatin1String(operation), fileName));
    }
    qint64 recordOffset(quint32 number) const
    {
        return schema->headerLength() + qint64(number - 1) * schema->recordLength();
    }

    QByteArray readHeader() const { return readHeaderBytes(file, fileName); }

    /// Rereads the counts that other processes change; the layout of the rows must stay as it was.
    void refresh()
    {
        const QByteArray bytes = readHeader();
        Schema fresh = Schema::parse(bytes, fileName);
        if (fresh.headerLength() != schema->headerLength() || fresh.recordLength() != schema->recordLength()
            || fresh.fields().size() != schema->fields().size())
            throw Error(
                QString("DbfOpen(): Struktura tabeli %1 została zmieniona przez innego użytkownika.").arg(fileName));
        for (int i = 0; i < fresh.fields().size(); ++i)
            schema->fields()[i].autoIncrementNext = fresh.fields()[i].autoIncrementNext;
        count = qFromLittleEndian<quint32>(bytes.constData() + header::recordCount);
        count = std::min<qint64>(count, wholeRecords());
    }

    qint64 wholeRecords() const
    {
        return std::max<qint64>(0, (file.size() - schema->headerLength()) / schema->recordLength());
    }

    quint32 keyGeneration() const
    {
        char bytes[4];
        file.read(header::keyGeneration, bytes, 4);
        return qFromLittleEndian<quint32>(bytes);
    }

    /// Waits a while for the writers, or for a writer and the readers, that hold the write lock.
    void waitForLock(bool exclusive)
    {
        QDeadlineTimer deadline(writeLockTimeoutMs);
        while (!file.tryLock(writeLockOffset, 1, exclusive)) {
            if (deadline.hasExpired())
                throw Error(QString("DbfLock(): Tabela %1 jest zablokowana przez innego użytkownika.").arg(fileName));
            QThread::msleep(10);
        }
    }

    void acquireWriteLock()
    {
        Q_ASSERT(readLockDepth == 0);
        if (writeLockDepth > 0) {
            ++writeLockDepth;
            return;
        }
        waitForLock(true);
        writeLockDepth = 1;
    }

    void releaseWriteLock()
    {
        if (--writeLockDepth == 0)
            file.unlock(writeLockOffset, 1);
    }

    Lock writeLock()
    {
        acquireWriteLock();
        return Lock([this] { releaseWriteLock(); });
    }

    void lockRow(quint32 number)
    {
        if (!file.tryLock(writeLockOffset - number, 1, true))
            throw Error(QString("DbfLock(): Wiersz %1 tabeli %2 jest zablokowany przez innego użytkownika.")
                            .arg(number)
                            .arg(fileName));
    }

    /// Keeps others' record locks from being broken; our own are welcome.
    Lock rowGuard(quint32 number)
    {
        if (lockedRecords.count(number))
            return {};
        lockRow(number);
        return Lock([this, number] { file.unlock(writeLockOffset - number, 1); });
    }

    /// Needs the write lock.
    bool recover() { return repairLength(file, *schema, count); }

    MemoFile& memoFile()
    {
        if (!memo) {
            const QString found = findIgnoringCase(memoPath);
            if (found.isEmpty())
                throw Error(QString("DbfRead(): Brak pliku memo tabeli %1.").arg(fileName));
            memo.emplace(found, writable());
        }
        return *memo;
    }

    void loadMemos(Record& record)
    {
        for (int column = 0; column < schema->fields().size(); ++column) {
            if (schema->fields()[column].isMemo())
                record.setMemo(column, memoValue(record, column));
        }
    }

    void checkMemoColumn(int column) const
    {
        if (column < 0 || column >= schema->fields().size() || !schema->fields()[column].isMemo())
            throw Error(QString("DbfRead(): Pole numer %1 tabeli %2 nie jest polem memo.").arg(column).arg(fileName));
    }

    QByteArray memoBytes(const Record& record, int column)
    {
        checkMemoColumn(column);
        const quint32 block = record.memoBlock(column);
        return block == 0 ? QByteArray() : memoFile().read(block);
    }

    Value memoValue(const Record& record, int column)
    {
        checkMemoColumn(column);
        if (record.isNull(column))
            return Null();
        const Field& field = schema->fields()[column];
        const QByteArray bytes = memoBytes(record, column);
        if (field.type == FieldType::Memo && !field.binary)
            return schema->codePage().decode(bytes);
        return bytes;
    }

    Record readRecord(quint32 number, bool withMemos)
    {
        QByteArray bytes;
        {
            const Lock lock = readLock();
            if (number == 0 || number > count)
                refresh();
            if (number == 0 || number > count)
                throw Error(QString("DbfRead(): Tabela %1 nie ma wiersza %2.").arg(fileName).arg(number));
            bytes = file.read(recordOffset(number), schema->recordLength());
        }
        if (bytes.size() != schema->recordLength())
            throw Error(QString("DbfRead(): Wiersz %1 tabeli %2 jest niepełny.").arg(number).arg(fileName));
        // Memo blocks are never written over, so the row's memos can be read after the lock is let go.
        Record record(schema, number, std::move(bytes));
        if (withMemos)
            loadMemos(record);
        return record;
    }

    /// Writes the changes into the row's bytes; memos go to new blocks of the memo file, synced before returning.
    void applyChanges(QByteArray& bytes, const Changes& changes)
    {
        bool wroteMemo = false;
        for (const auto& [name, value] : changes) {
            const int column = schema->column(name);
            if (column < 0)
                throw Error(QString("DbfWrite(): Tabela %1 nie ma pola %2.").arg(fileName, name));
            const Field& field = schema->fields()[column];
            if (!field.isMemo()) {
                encodeValue(*schema, bytes, column, value);
                continue;
            }
            if (std::holds_alternative<Null>(value)) {
                if (!field.nullable)
                    throw Error(QString("DbfWrite(): Pole %1: pole nie przyjmuje wartości NULL.").arg(field.name));
                encodeMemoBlock(*schema, bytes, column, 0, true);
                continue;
            }
            QByteArray stored;
            if (const QByteArray* given = std::get_if<QByteArray>(&value))
                stored = *given;
            else if (const QString* text = std::get_if<QString>(&value); text && field.type == FieldType::Memo) {
                std::optional<QByteArray> encoded = schema->codePage().encode(*text);
                if (!encoded) {
                    const QChar character = text->at(schema->codePage().firstUnencodable(*text));
                    throw Error(QString("DbfWrite(): Pole %1: znaku „%2” (U+%3) nie można zapisać w stronie kodowej "
                                        "%4.")
                                    .arg(field.name, character)
                                    .arg(character.unicode(), 4, 16, QChar('0'))
                                    .arg(schema->codePage().number()));
                }
                stored = *encoded;
            } else
                throw Error(QString("DbfWrite(): Pole %1: niewłaściwy rodzaj wartości.").arg(field.name));
            // General columns, and memo columns of the older format that number their blocks in digits.
            if (field.type == FieldType::General || field.width != 4)
                throw Error(QString("DbfWrite(): Pole %1: pole tego rodzaju można tylko odczytać.").arg(field.name));
            const quint32 block = stored.isEmpty() ? 0 : memoFile().append(stored, field.type == FieldType::Memo);
            wroteMemo |= block != 0;
            encodeMemoBlock(*schema, bytes, column, block, false);
        }
        if (wroteMemo)
            memoFile().sync();
    }

    QByteArray keyOf(QByteArrayView bytes, int column) const { return indexKey(*schema, column, bytes); }

    IndexStamp currentStamp() const
    {
        QList<std::pair<QString, QString>> definitions;
        for (const Tag& tag : tags)
            definitions.append({tag.name, tag.field.toLower()});
        return {keyGeneration(), count, tagsChecksum(definitions)};
    }

    /// Whether the index file is that of the table as it stands. Needs exclusion from writers.
    bool indexIsCurrent() const { return !tags.isEmpty() && readIndexStamp(indexPath) == currentStamp(); }

    /// Every tag's keys, sorted, as the rows hold them now. Needs exclusion from writers.
    QList<TagKeys> collectKeys()
    {
        QList<TagKeys> keys;
        for (int i = 0; i < tags.size(); ++i) {
            keys.append({tags[i].name, tags[i].field.toLower(), shapes[i].keyLength, shapes[i].isText, {}});
            keys.back().keys.reserve(count);
        }
        scanBytes([&](quint32 number, QByteArrayView bytes) {
            for (int i = 0; i < tags.size(); ++i)
                keys[i].keys.append({keyOf(bytes, tagColumns[i]), number});
            return true;
        });
        for (TagKeys& tag : keys)
            std::sort(tag.keys.begin(), tag.keys.end());
        return keys;
    }

    /// Writes the index anew from the rows. Needs the write lock. The index is derived data: a failure to write it
    /// leaves it stale, to be built at the next chance, and does not undo the change that the table already holds.
    void rebuildIndex() noexcept
    {
        if (tags.isEmpty())
            return;
        try {
            writeIndex(indexPath, collectKeys(), currentStamp());
            if (!hasIndexFile) {
                // Other programs open the index only when the header says there is one.
                const char flags = char(readHeader()[header::flags] | 0x01);
                file.write(header::flags, QByteArrayView(&flags, 1));
                file.sync();
                hasIndexFile = true;
            }
        } catch (const Error&) {
        }
    }

    /// The keys that a row's change takes out of the tags and puts in.
    QList<KeyChange> keyChanges(quint32 number, QByteArrayView oldBytes, QByteArrayView newBytes) const
    {
        QList<KeyChange> changes;
        for (qsizetype i = 0; i < tags.size(); ++i) {
            const QByteArray fresh = keyOf(newBytes, tagColumns[i]);
            if (!oldBytes.isEmpty()) {
                QByteArray old = keyOf(oldBytes, tagColumns[i]);
                if (old == fresh)
                    continue;
                changes.append({i, std::move(old), number, false});
            }
            changes.append({i, fresh, number, true});
        }
        return changes;
    }

    /// Brings the index, stamped `from` before the change when it was current then, up to the table as it now
    /// stands: key by key when it can, else whole. Needs the write lock; never fails the change, as rebuildIndex.
    void maintainIndex(const std::optional<IndexStamp>& from, const QList<KeyChange>& changes) noexcept
    {
        if (tags.isEmpty())
            return;
        if (from) {
            try {
                if (updateIndex(indexPath, shapes, changes, *from, currentStamp()))
                    return;
            } catch (const Error&) {
                // Damaged, or a write failed: the stamp still says `from`, so the whole index is built below.
            }
        }
        rebuildIndex();
    }

    void bumpKeyGeneration()
    {
        QByteArray value(4, '\0');
        qToLittleEndian<quint32>(keyGeneration() + 1, value.data());
        file.write(header::keyGeneration, value);
    }

    /// Keeps writers out while a read sees the header and rows, so that it never meets a row or a count half
    /// written; the write lock keeps them out already. Held only while bytes are read, never while a caller's
    /// visitor runs, so a handle never writes while it holds it.
    Lock readLock()
    {
        if (writeLockDepth > 0)
            return {};
        if (readLockDepth == 0)
            waitForLock(false);
        ++readLockDepth;
        return Lock([this] {
            if (--readLockDepth == 0)
                file.unlock(writeLockOffset, 1);
        });
    }

    /// Visits the rows' bytes in file order, read in large blocks, each under the read lock: every row is seen
    /// whole, and the rows that the header counted when the scan began are all that it sees.
    void scanBytes(const std::function<bool(quint32, QByteArrayView)>& visit)
    {
        quint32 rowCount = 0;
        {
            const Lock lock = readLock();
            refresh();
            rowCount = count;
        }
        const int length = schema->recordLength();
        const quint32 perBlock = quint32(std::max<qint64>(1, scanBlockSize / length));
        for (quint32 first = 1; first <= rowCount; first += perBlock) {
            const quint32 rows = std::min(perBlock, rowCount - first + 1);
            QByteArray block;
            {
                const Lock lock = readLock();
                block = file.read(recordOffset(first), qint64(rows) * length);
            }
            if (block.size() != qint64(rows) * length)
                throw Error(QString("DbfRead(): Tabela %1 jest niepełna.").arg(fileName));
            for (quint32 i = 0; i < rows; ++i) {
                if (!visit(first + i, QByteArrayView(block).sliced(qsizetype(i) * length, length)))
                    return;
            }
        }
    }

    void scanRecords(const std::function<bool(const Record&)>& visit, bool withMemos)
    {
        scanBytes([&](quint32 number, QByteArrayView bytes) {
            Record record(schema, number, bytes.toByteArray());
            if (withMemos)
                loadMemos(record);
            return visit(record);
        });
    }
};

void Table::create(const QString& path, const TableDefinition& definition)
{
    guarded("DbfCreate", [&] {
        const Schema schema = Schema::define(definition.fields, CodePage::forNumber(definition.codePage));
        for (const Tag& tag : definition.tags) {
            const int column = schema.column(tag.field);
            if (column < 0 || !canCarryTag(schema.fields()[column]) || tag.name.isEmpty() || tag.name.size() > 10)
                throw Error(QString("DbfCreate(): Niewłaściwy znacznik indeksu %1.").arg(tag.name));
        }
        const QString memoPath = withSuffix(path, "fpt");
        const QString indexPath = withSuffix(path, "cdx");
        for (const QString& file : {path, memoPath, indexPath}) {
            if (!findIgnoringCase(file).isEmpty())
                throw Error(QString("DbfCreate(): Plik %1 już istnieje.").arg(QDir::toNativeSeparators(file)));
        }
        // The table file comes last: until it exists there is no table to open half made.
        if (schema.hasMemo())
            MemoFile::create(memoPath);
        if (!definition.tags.isEmpty()) {
            QList<TagKeys> keys;
            QList<std::pair<QString, QString>> definitions;
            for (const Tag& tag : definition.tags) {
                const Field& field = schema.fields()[schema.column(tag.field)];
                keys.append({tag.name, tag.field.toLower(), field.width, field.type == FieldType::Character, {}});
                definitions.append({tag.name, tag.field.toLower()});
            }
            writeIndex(indexPath, keys, {0, 0, tagsChecksum(definitions)});
        }
        File file(path, File::Access::CreateNew);
        file.write(0, schema.headerBytes(!definition.tags.isEmpty()) + endOfFile);
        file.sync();
    });
}

Table::Table(const QString& path, OpenMode mode, const QList<Tag>& tags)
    : impl_(std::make_unique<Impl>())
{
    guarded("DbfOpen", [&] {
        Impl& d = *impl_;
        d.path = findIgnoringCase(path);
        d.fileName = QFileInfo(path).fileName();
        if (d.path.isEmpty())
            throw Error(QString("DbfOpen(): Brak pliku tabeli %1.").arg(QDir::toNativeSeparators(path)));
        d.mode = mode;
        d.file = File(d.path, d.writable() ? File::Access::ReadWrite : File::Access::Read);
        if (!d.file.tryLock(openLockOffset, 1, mode == OpenMode::Exclusive))
            throw Error(QString("DbfOpen(): Tabela %1 jest używana przez innego użytkownika.").arg(d.fileName));
        d.schema = std::make_shared<Schema>(Schema::parse(d.readHeader(), d.fileName));
        d.hasIndexFile = d.readHeader()[header::flags] & 0x01;
        d.memoPath = withSuffix(d.path, "fpt");
        d.indexPath = withSuffix(d.path, "cdx");
        if (d.schema->hasMemo() && findIgnoringCase(d.memoPath).isEmpty())
            throw Error(QString("DbfOpen(): Brak pliku memo tabeli %1.").arg(d.fileName));
        for (const Tag& tag : tags) {
            const int column = d.schema->column(tag.field);
            if (column < 0 || !canCarryTag(d.schema->fields()[column]))
                throw Error(QString("DbfOpen(): Niewłaściwy znacznik indeksu %1.").arg(tag.name));
            d.tags.append(tag);
            d.tagColumns.append(column);
            const Field& field = d.schema->fields()[column];
            const bool isText = field.type == FieldType::Character;
            d.shapes.append({tag.name, isText ? field.width : 4, isText});
        }
        if (!d.writable()) {
            const Lock lock = d.readLock();
            d.refresh();
            return;
        }
        const Lock lock = d.writeLock();
        d.recover();
        // A stamp is not taken on trust: the trees must read whole, with a key for every row.
        if (!d.tags.isEmpty() && (!d.indexIsCurrent() || !indexIsSound(d.indexPath, d.shapes, d.count)))
            d.rebuildIndex();
    });
}

Table::Table(Table&& other) noexcept = default;
Table& Table::operator=(Table&& other) noexcept = default;
Table::~Table() = default;

QString Table::path() const
{
    return impl_->path;
}

const QList<Field>& Table::fields() const
{
    return impl_->schema->fields();
}

int Table::column(QStringView name) const
{
    return impl_->schema->column(name);
}

const CodePage& Table::codePage() const
{
    return impl_->schema->codePage();
}

quint32 Table::recordCount()
{
    return guarded("DbfRead", [&] {
        const Lock lock = impl_->readLock();
        impl_->refresh();
        return impl_->count;
    });
}

Record Table::read(quint32 number, bool withMemos)
{
    return guarded("DbfRead", [&] { return impl_->readRecord(number, withMemos); });
}

void Table::scan(const std::function<bool(const Record&)>& visit, bool withMemos)
{
    guarded("DbfRead", [&] { impl_->scanRecords(visit, withMemos); });
}

Value Table::memo(const Record& record, int column)
{
    return guarded("DbfRead", [&] { return impl_->memoValue(record, column); });
}

QByteArray Table::memoBytes(const Record& record, int column)
{
    return guarded("DbfRead", [&] { return impl_->memoBytes(record, column); });
}

Record Table::append(const Changes& values)
{
    return guarded("DbfWrite", [&] {
        Impl& d = *impl_;
        d.requireWritable("DbfWrite");
        const Lock lock = d.writeLock();
        d.recover();
        d.refresh();
        if (d.count == std::numeric_limits<quint32>::max())
            throw Error(QString("DbfWrite(): Tabela %1 jest pełna.").arg(d.fileName));
        const quint32 number = d.count + 1;
        const std::optional<IndexStamp> indexStamp =
            d.indexIsCurrent() ? std::optional(d.currentStamp()) : std::nullopt;
        QByteArray bytes = blankRecord(*d.schema);

        // Auto-increment values move on before the row is written, so that no value is ever given twice.
        QList<int> advanced;
        for (int column = 0; column < d.schema->fields().size(); ++column) {
            Field& field = d.schema->fields()[column];
            if (!field.autoIncrement)
                continue;
            const auto given = std::find_if(values.begin(), values.end(),
                [&](const auto& change) { return change.first.compare(field.name, Qt::CaseInsensitive) == 0; });
            qint32 value = field.autoIncrementNext;
            if (given != values.end()) {
                if (const qint32* number = std::get_if<qint32>(&given->second))
                    value = *number;
            }
            encodeValue(*d.schema, bytes, column, value);
            if (value >= field.autoIncrementNext) {
                field.autoIncrementNext = value + std::max(1, field.autoIncrementStep);
                advanced.append(column);
            }
        }
        Changes rest;
        for (const auto& change : values) {
            const int column = d.schema->column(change.first);
            if (column < 0 || !d.schema->fields()[column].autoIncrement)
                rest.append(change);
        }
        d.applyChanges(bytes, rest);

        for (const int column : std::as_const(advanced)) {
            QByteArray next(4, '\0');
            qToLittleEndian<qint32>(d.schema->fields()[column].autoIncrementNext, next.data());
            d.file.write(d.schema->fieldEntryOffset(column) + header::autoIncrementNext, next);
        }
        d.file.write(d.recordOffset(number), bytes + endOfFile);
        d.file.sync();

        // The count is what makes the row part of the table.
        QByteArray counts(7, '\0');
        const QDate today = tarvo::today();
        counts[0] = char(today.year() - 1900);
        counts[1] = char(today.month());
        counts[2] = char(today.day());
        qToLittleEndian<quint32>(number, counts.data() + 3);
        d.file.write(header::updated, counts);
        d.file.sync();
        d.count = number;
        d.maintainIndex(indexStamp, d.keyChanges(number, {}, bytes));
        return Record(d.schema, number, bytes);
    });
}

void Table::update(quint32 number, const Changes& values)
{
    guarded("DbfWrite", [&] {
        Impl& d = *impl_;
        d.requireWritable("DbfWrite");
        const Lock lock = d.writeLock();
        const Lock row = d.rowGuard(number);
        const Record old = d.readRecord(number, false);
        const std::optional<IndexStamp> indexStamp =
            d.indexIsCurrent() ? std::optional(d.currentStamp()) : std::nullopt;
        QByteArray bytes = old.bytes();
        d.applyChanges(bytes, values);
        // A handle that was not told the tags cannot know which columns are keys: any change may move one.
        bool keysChanged = d.tags.isEmpty() && d.hasIndexFile;
        for (const int column : std::as_const(d.tagColumns))
            keysChanged |= d.keyOf(bytes, column) != d.keyOf(old.bytes(), column);
        if (keysChanged) {
            // The index's stamp goes out of date before the row changes, so that no index ever looks fresh while
            // it holds the old key.
            d.bumpKeyGeneration();
            d.file.sync();
        }
        d.file.write(d.recordOffset(number), bytes);
        d.file.sync();
        if (keysChanged)
            d.maintainIndex(indexStamp, d.keyChanges(number, old.bytes(), bytes));
    });
}

void Table::setDeleted(quint32 number, bool deleted)
{
    guarded("DbfWrite", [&] {
        Impl& d = *impl_;
        d.requireWritable("DbfWrite");
        const Lock lock = d.writeLock();
        const Lock row = d.rowGuard(number);
        d.readRecord(number, false);
        // A row marked deleted keeps its keys, as the format's indexes have it: the index does not change.
        d.file.write(d.recordOffset(number), QByteArray(1, deleted ? '*' : ' '));
        d.file.sync();
    });
}

Lock Table::lockRecord(quint32 number)
{
    return guarded("DbfLock", [&] {
        Impl& d = *impl_;
        d.requireWritable("DbfLock");
        if (d.lockedRecords.count(number))
            throw Error(QString("DbfLock(): Wiersz %1 tabeli %2 jest już zablokowany.").arg(number).arg(d.fileName));
        d.lockRow(number);
        d.lockedRecords.insert(number);
        return Lock([&d, number] {
            d.lockedRecords.erase(number);
            d.file.unlock(writeLockOffset - number, 1);
        });
    });
}

Lock Table::lockTable()
{
    return guarded("DbfLock", [&] {
        impl_->requireWritable("DbfLock");
        return impl_->writeLock();
    });
}

QList<quint32> Table::find(QStringView tag, const Value& key)
{
    return guarded("DbfRead", [&] {
        Impl& d = *impl_;
        qsizetype index = -1;
        for (qsizetype i = 0; i < d.tags.size(); ++i) {
            if (d.tags[i].name.compare(tag, Qt::CaseInsensitive) == 0)
                index = i;
        }
        if (index < 0)
            throw Error(QString("DbfRead(): Tabela %1 nie ma znacznika indeksu %2.").arg(d.fileName, tag));
        const QByteArray wanted = indexKey(*d.schema, d.tagColumns[index], key);
        {
            const Lock lock = d.readLock();
            d.refresh();
            try {
                if (auto found = findInIndex(d.indexPath, d.shapes[index], wanted, d.currentStamp()))
                    return *found;
            } catch (const Error&) {
                // A damaged index answers nothing; the rows do.
            }
        }
        // The index is stale, as a handle that was not told the tags leaves it, or damaged.
        QList<quint32> found;
        d.scanBytes([&](quint32 number, QByteArrayView bytes) {
            if (d.keyOf(bytes, d.tagColumns[index]) == wanted)
                found.append(number);
            return true;
        });
        return found;
    });
}

} // namespace tarvo::dbf
