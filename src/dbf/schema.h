// The header of a table file: its columns, where each lies in a row, and the counts the header keeps.
#pragma once

#include "dbf/codepage.h"
#include "dbf/value.h"

#include <QByteArray>
#include <QList>

namespace tarvo::dbf {

/// Byte offsets of the header's fields.
namespace header {
constexpr int version = 0;
constexpr int updated = 1;
constexpr int recordCount = 4;
constexpr int headerLength = 8;
constexpr int recordLength = 10;
/// Four bytes that the format leaves to multi-user use: a count of the changes to indexed columns, by which an
/// index file tells whether it is stale.
constexpr int keyGeneration = 16;
constexpr int flags = 28;
constexpr int codePage = 29;
constexpr int fields = 32;
constexpr int fieldSize = 32;
/// Within a field's entry.
constexpr int autoIncrementNext = 19;
} // namespace header

class Schema {
public:
    /// Checks everything the header says against itself; raises "DbfOpen(): …" when it is damaged. The bytes are
    /// at least the whole header.
    static Schema parse(QByteArrayView bytes, const QString& fileName);
    static Schema define(const QList<Field>& fields, const CodePage& codePage);

    /// The whole header for a new table without rows.
    QByteArray headerBytes(bool hasIndex) const;
    /// The header's field entry of an auto-increment column, as it stands now.
    QByteArray fieldEntry(int column) const;
    qint64 fieldEntryOffset(int column) const { return header::fields + header::fieldSize * entryOfField_[column]; }

    QList<Field>& fields() { return fields_; }
    const QList<Field>& fields() const { return fields_; }
    int column(QStringView name) const;
    int offset(int column) const { return offsets_[column]; }
    int nullBit(int column) const { return nullBits_[column]; }
    int lengthBit(int column) const { return lengthBits_[column]; }
    int nullFlagsOffset() const { return nullFlagsOffset_; }
    int headerLength() const { return headerLength_; }
    int recordLength() const { return recordLength_; }
    bool hasMemo() const;
    const CodePage& codePage() const { return *codePage_; }
    const QString& fileName() const { return fileName_; }

    /// Whether the bit of the row's null flags is set.
    bool flag(QByteArrayView record, int bit) const;
    void setFlag(QByteArray& record, int bit, bool on) const;

private:
    void layOut();

    QString fileName_;
    quint8 version_ = 0x30;
    const CodePage* codePage_ = nullptr;
    QList<Field> fields_;
    QList<int> offsets_;
    QList<int> nullBits_;
    QList<int> lengthBits_;
    QList<int> entryOfField_;
    QByteArray nullFlagsEntry_;
    int nullFlagsOffset_ = -1;
    int nullFlagsWidth_ = 0;
    int headerLength_ = 0;
    int recordLength_ = 0;
};

/// Writes the value into the column of the row's bytes; raises "DbfWrite(): …" for a value that the column cannot
/// hold, whole and unchanged. Memo columns take the block number instead.
void encodeValue(const Schema& schema, QByteArray& record, int column, const Value& value);
void encodeMemoBlock(const Schema& schema, QByteArray& record, int column, quint32 block, bool isNull);
/// A new row: not deleted, every column blank and, where it may be, null.
QByteArray blankRecord(const Schema& schema);

} // namespace tarvo::dbf
