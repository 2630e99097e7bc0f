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
    std::set<quint32> lockedRecords;
    quint32 count = 0;
    bool hasIndexFile = false;
    QList<TagKeys> cachedKeys;
    std::optional<std::pair<quint32, quint32>> cacheStamp;

    bool writable() const { return mode != OpenMode::ReadOnly; }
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

    void acquireWriteLock()
    {
        if (writeLockDepth++ > 0)
            return;
        QDeadlineTimer deadline(writeLockTimeoutMs);
        while (!file.tryLock(writeLockOffset, 1, true)) {
            if (deadline.hasExpired()) {
                writeLockDepth = 0;
                throw Error(QString("DbfLock(): Tabela %1 jest zablokowana przez innego użytkownika.").arg(fileName));
            }
            QThread::msleep(10);
        }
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
        if (number == 0 || number > count)
            refresh();
        if (number == 0 || number > count)
            throw Error(QString("DbfRead(): Tabela %1 nie ma wiersza %2.").arg(fileName).arg(number));
        QByteArray bytes = file.read(recordOffset(number), schema->recordLength());
        if (bytes.size() != schema->recordLength())
            throw Error(QString("DbfRead(): Wiersz %1 tabeli %2 jest niepełny.").arg(number).arg(fileName));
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

    /// Every tag's keys, sorted, as the rows hold them now. Needs exclusion from writers.
    QList<TagKeys> collectKeys()
    {
        QList<TagKeys> keys;
        for (int i = 0; i < tags.size(); ++i) {
            const Field& field = schema->fields()[tagColumns[i]];
            keys.append({tags[i].name, tags[i].field.toLower(), field.width, field.type == FieldType::Character, {}});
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

    std::pair<quint32, quint32> changeStamp() const
    {
        char bytes[header::updateCount + 4];
        file.read(0, bytes, sizeof bytes);
        return {qFromLittleEndian<quint32>(bytes + header::updateCount),
            qFromLittleEndian<quint32>(bytes + header::recordCount)};
    }

    /// Remembers the keys for lookups until the table changes.
    void remember(QList<TagKeys> keys)
    {
        cachedKeys = std::move(keys);
        cacheStamp = changeStamp();
    }

    /// The keys of every tag, read anew only when the table has changed since they were.
    const QList<TagKeys>& currentKeys()
    {
        // Writers are kept out while the keys are checked and read, so that no half-made change is remembered.
        bool shared = false;
        if (writeLockDepth == 0) {
            QDeadlineTimer deadline(writeLockTimeoutMs);
            while (!file.tryLock(writeLockOffset, 1, false)) {
                if (deadline.hasExpired())
                    throw Error(
                        QString("DbfLock(): Tabela %1 jest zablokowana przez innego użytkownika.").arg(fileName));
                QThread::msleep(10);
            }
            shared = true;
        }
        const auto unlock = qScopeGuard([&] {
            if (shared)
                file.unlock(writeLockOffset, 1);
        });
        refresh();
        if (!cacheStamp || *cacheStamp != changeStamp())
            remember(collectKeys());
        return cachedKeys;
    }

    /// Whether the remembered keys are those of the table as it stands; asked under the write lock before a change.
    bool keysAreCurrent() const { return cacheStamp && *cacheStamp == changeStamp(); }

    /// The remembered keys with a row's old keys taken out and its new ones put in, each where it sorts.
    QList<TagKeys> patchedKeys(quint32 number, QByteArrayView oldBytes, QByteArrayView newBytes) const
    {
        QList<TagKeys> keys = cachedKeys;
        for (qsizetype i = 0; i < keys.size(); ++i) {
            auto& list = keys[i].keys;
            if (!oldBytes.isEmpty()) {
                const std::pair<QByteArray, quint32> old(keyOf(oldBytes, tagColumns[i]), number);
                const auto at = std::lower_bound(list.begin(), list.end(), old);
                if (at != list.end() && *at == old)
                    list.erase(at);
            }
            const std::pair<QByteArray, quint32> fresh(keyOf(newBytes, tagColumns[i]), number);
            list.insert(std::upper_bound(list.begin(), list.end(), fresh), fresh);
        }
        return keys;
    }

    /// Writes the index anew, from the given keys or else from the rows, and remembers them. Needs the write lock.
    /// The index is derived data: a failure to write it leaves it stale, to be built at the next chance, and does
    /// not undo the change that the table already holds.
    void refreshIndex(std::optional<QList<TagKeys>> keys = std::nullopt) noexcept
    {
        if (tags.isEmpty())
            return;
        try {
            if (!keys)
                keys = collectKeys();
            writeIndex(indexPath, *keys, currentStamp());
            remember(std::move(*keys));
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

    void bumpKeyGeneration()
    {
        QByteArray value(4, '\0');
        qToLittleEndian<quint32>(keyGeneration() + 1, value.data());
        file.write(header::keyGeneration, value);
    }

    /// Visits the rows' bytes in file order, read in large blocks.
    void scanBytes(const std::function<bool(quint32, QByteArrayView)>& visit)
    {
        refresh();
        const int length = schema->recordLength();
        const quint32 perBlock = quint32(std::max<qint64>(1, scanBlockSize / length));
        for (quint32 first = 1; first <= count; first += perBlock) {
            const quint32 rows = std::min(perBlock, count - first + 1);
            const QByteArray block = file.read(recordOffset(first), qint64(rows) * length);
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
        }
        if (!d.writable()) {
            d.refresh();
            return;
        }
        const Lock lock = d.writeLock();
        d.recover();
        if (!d.tags.isEmpty() && readIndexStamp(d.indexPath) != d.currentStamp())
            d.refreshIndex();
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
        if (!d.writable())
            throw Error(QString("DbfWrite(): Tabela %1 jest otwarta tylko do odczytu.").arg(d.fileName));
        const Lock lock = d.writeLock();
        d.recover();
        d.refresh();
        if (d.count == std::numeric_limits<quint32>::max())
            throw Error(QString("DbfWrite(): Tabela %1 jest pełna.").arg(d.fileName));
        const quint32 number = d.count + 1;
        const bool keysWereCurrent = d.keysAreCurrent();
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
        d.refreshIndex(keysWereCurrent ? std::optional(d.patchedKeys(number, {}, bytes)) : std::nullopt);
        return Record(d.schema, number, bytes);
    });
}

void Table::update(quint32 number, const Changes& values)
{
    guarded("DbfWrite", [&] {
        Impl& d = *impl_;
        if (!d.writable())
            throw Error(QString("DbfWrite(): Tabela %1 jest otwarta tylko do odczytu.").arg(d.fileName));
        const Lock lock = d.writeLock();
        const Lock row = d.rowGuard(number);
        const Record old = d.readRecord(number, false);
        const bool keysWereCurrent = d.keysAreCurrent();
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
        QByteArray updates(4, '\0');
        qToLittleEndian<quint32>(d.changeStamp().first + 1, updates.data());
        d.file.write(header::updateCount, updates);
        d.file.write(d.recordOffset(number), bytes);
        d.file.sync();
        if (keysChanged)
            d.refreshIndex(keysWereCurrent ? std::optional(d.patchedKeys(number, old.bytes(), bytes)) : std::nullopt);
        else if (keysWereCurrent)
            d.remember(d.cachedKeys);
    });
}

void Table::setDeleted(quint32 number, bool deleted)
{
    guarded("DbfWrite", [&] {
        Impl& d = *impl_;
        if (!d.writable())
            throw Error(QString("DbfWrite(): Tabela %1 jest otwarta tylko do odczytu.").arg(d.fileName));
        const Lock lock = d.writeLock();
        const Lock row = d.rowGuard(number);
        d.readRecord(number, false);
        d.file.write(d.recordOffset(number), QByteArray(1, deleted ? '*' : ' '));
        d.file.sync();
    });
}

Lock Table::lockRecord(quint32 number)
{
    return guarded("DbfLock", [&] {
        Impl& d = *impl_;
        if (!d.writable())
            throw Error(QString("DbfLock(): Tabela %1 jest otwarta tylko do odczytu.").arg(d.fileName));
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
        if (!impl_->writable())
            throw Error(QString("DbfLock(): Tabela %1 jest otwarta tylko do odczytu.").arg(impl_->fileName));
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
        const auto& keys = d.currentKeys()[index].keys;
        auto at = std::lower_bound(keys.begin(), keys.end(), std::pair<QByteArray, quint32>(wanted, 0));
        QList<quint32> found;
        for (; at != keys.end() && at->first == wanted; ++at)
            found.append(at->second);
        return found;
    });
}

} // namespace tarvo::dbf
