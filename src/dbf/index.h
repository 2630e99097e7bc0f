// The compound index file beside a table: derived from the rows, built whole or changed key by key, and believed only
// while its stamp is that of the table.
#pragma once

#include "dbf/schema.h"

#include <QList>

#include <optional>

namespace tarvo::dbf {

/// What the index was built from; an index whose stamp differs from the table's is stale.
struct IndexStamp {
    quint32 keyGeneration = 0;
    quint32 recordCount = 0;
    quint16 tagsChecksum = 0;
    friend bool operator==(const IndexStamp&, const IndexStamp&) = default;
};

struct TagKeys {
    QString name;
    QString expression;
    int keyLength = 0;
    bool isText = false;
    /// Keys with their row numbers, in any order.
    QList<std::pair<QByteArray, quint32>> keys;
};

/// What the index needs to know of a tag to read and write its tree.
struct TagShape {
    QString name;
    int keyLength = 0;
    bool isText = false;
};

/// A key that leaves or enters a tag; the tag is an index into the shapes given with it.
struct KeyChange {
    qsizetype tag = 0;
    QByteArray key;
    quint32 record = 0;
    bool added = true;
};

/// The key a row has in a tag on the column: text upper-cased and padded to the width, integers as unsigned
/// big-endian numbers that sort as the signed ones do. Raises for a column that cannot carry a tag.
QByteArray indexKey(const Schema& schema, int column, const Value& value);
/// The key of the column of a row as the file holds it.
QByteArray indexKey(const Schema& schema, int column, QByteArrayView record);
bool canCarryTag(const Field& field);
quint16 tagsChecksum(const QList<std::pair<QString, QString>>& tags);

/// The stamp of the index file; nothing when it is missing, foreign or unreadable.
std::optional<IndexStamp> readIndexStamp(const QString& path);

/// Replaces the index file's content; the stamp is written last, so an index cut short by a failure is stale.
void writeIndex(const QString& path, QList<TagKeys> tags, const IndexStamp& stamp);

/// Makes the changes in the trees of an index stamped `from`, splitting and freeing nodes as needed, and stamps it
/// `to`; returns false, having changed nothing, when its stamp is not `from`. The nodes are on the disk before the
/// stamp is written, so that an index that a failure or a crash leaves half changed keeps the stamp `from`, which
/// the table has already left behind. Raises "DbfIndex(): …" when the index is damaged or a write fails.
bool updateIndex(const QString& path, const QList<TagShape>& tags, const QList<KeyChange>& changes,
    const IndexStamp& from, const IndexStamp& to);

/// The rows whose key in the tag is the key, ascending, as the index has them; nothing when its stamp is not the one
/// given. Raises "DbfIndex(): …" when it is damaged or lacks the tag.
std::optional<QList<quint32>> findInIndex(
    const QString& path, const TagShape& tag, const QByteArray& key, const IndexStamp& stamp);

/// Whether every tag's tree reads whole, in order and linked as it is built, with one key for each row.
bool indexIsSound(const QString& path, const QList<TagShape>& tags, quint32 recordCount);

} // namespace tarvo::dbf
