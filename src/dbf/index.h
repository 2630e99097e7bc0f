// The compound index file beside a table: derived from the rows, written whole, never read for answers.
#pragma once

#include "dbf/schema.h"

#include <QList>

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

} // namespace tarvo::dbf
