// A table file with its memo and index files, shared by several processes.
#pragma once

#include "dbf/codepage.h"
#include "dbf/value.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <utility>

namespace tarvo::dbf {

/// An index tag on one column. Keys of text columns compare without regard to case.
struct Tag {
    QString name;
    QString field;
};

struct TableDefinition {
    QList<Field> fields;
    QList<Tag> tags;
    /// New tables are marked with the Central European Windows code page.
    int codePage = 1250;
};

enum class OpenMode {
    Shared,    ///< others may open it too, and all may write
    Exclusive, ///< nobody else may open it meanwhile; needed to change its structure
    ReadOnly,  ///< shared, and never written
};

/// Column names with their new values; the columns not named keep theirs (blank in a new row).
using Changes = QList<std::pair<QString, Value>>;

class Table;

/// Holds a lock for as long as it lives; it must not outlive the table that gave it.
class Lock {
public:
    Lock() = default;
    Lock(Lock&& other) noexcept;
    Lock& operator=(Lock&& other) noexcept;
    ~Lock();
    void release();
    bool isHeld() const { return release_ != nullptr; }

private:
    friend class Table;
    explicit Lock(std::function<void()> release);
    std::function<void()> release_;
};

/// Every operation either does all it says or raises an Error and leaves each row as it was: a process killed in
/// the middle of a write, or a full disk, leaves every row wholly old or wholly new.
///
/// Reading a row never touches the memo file unless asked for its memos. Writes take the table's write lock for
/// their duration, reads take it shared while they read bytes of the table file; a row that another holds locked
/// cannot be changed.
class Table {
public:
    /// Writes the table file and, as the definition needs them, its memo file and index file. Refuses to replace
    /// an existing table. Raises "DbfCreate(): …".
    static void create(const QString& path, const TableDefinition& definition);

    /// Opens the table file, whatever the case of its name; its memo and index files likewise. The index file is
    /// kept with the given tags: built anew when it is missing, foreign, stale or does not read whole, and changed
    /// key by key with every change of the table after that. An append that a killed process left unfinished is cut
    /// away. A damaged table or memo file raises "DbfOpen(): …" and is left as it is.
    explicit Table(const QString& path, OpenMode mode = OpenMode::Shared, const QList<Tag>& tags = {});
    Table(Table&& other) noexcept;
    Table& operator=(Table&& other) noexcept;
    ~Table();

    /// The table file's path as found on disk.
    QString path() const;
    const QList<Field>& fields() const;
    /// -1 when there is no such column.
    int column(QStringView name) const;
    const CodePage& codePage() const;
    /// Rereads the header: other processes may have appended rows.
    quint32 recordCount();

    /// Rows are numbered from 1 in the order of the file, deleted rows included.
    Record read(quint32 number, bool withMemos = false);
    /// Visits the rows in file order until the visitor returns false; reads the file in large blocks.
    void scan(const std::function<bool(const Record&)>& visit, bool withMemos = false);
    /// The memo as its column reads (text, or bytes for Blob, General and binary Memo columns).
    Value memo(const Record& record, int column);
    /// The memo exactly as stored.
    QByteArray memoBytes(const Record& record, int column);

    /// Adds a row; auto-increment columns not given take their next value. Returns the row as written.
    Record append(const Changes& values);
    void update(quint32 number, const Changes& values);
    void setDeleted(quint32 number, bool deleted);

    /// Keeps others from changing the row until released; raises "DbfLock(): …" when another holds it.
    Lock lockRecord(quint32 number);
    /// Keeps others from writing to the table until released; waits a while for writers that hold it.
    Lock lockTable();

    /// The numbers of the rows, deleted included, whose key in the tag is that of the value, in ascending order.
    /// Answers from the index file while it is current, and from the rows when it is not.
    QList<quint32> find(QStringView tag, const Value& key);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace tarvo::dbf
