// Reading, checking and writing a table file's header.
#include "dbf/schema.h"

#include "core/clock.h"
#include "core/error.h"

#include <QtEndian>

namespace tarvo::dbf {
namespace {

// Bits of the flags byte, byte 18 of a field's entry. parse reads them and fieldEntry and
// headerBytes write them, so both sides must agree on the values.
constexpr quint8 systemColumn = 0x01;
constexpr quint8 nullableColumn = 0x02;
constexpr quint8 binaryColumn = 0x04;
constexpr quint8 autoIncrementColumn = 0x08;
/// The database-container path that follows the field entries of the newer format.
constexpr int backlinkLength = 263;

// Never returns, so the checks in parse need no else branch: whatever follows a call may rely on
// the check having passed.
[[noreturn]] void damaged(const QString& fileName, const QString& what)
{
    throw Error(QString("DbfOpen(): Plik tabeli %1 jest uszkodzony: %2.").arg(fileName, what));
}

// The hidden null-flags column has the type '0', which is not among these letters, so parse must
// pick it out before it asks here.
bool isKnownType(char letter)
{
    return QByteArrayView("CVMWGITDNFYLBQ").contains(letter);
}

/// The width that a column of a fixed-width type must have; 0 for types of a chosen width.
int fixedWidth(FieldType type)
{
    switch (type) {
    case FieldType::Integer:
        return 4;
    case FieldType::DateTime:
    case FieldType::Date:
    case FieldType::Currency:
    case FieldType::Double:
        return 8;
    case FieldType::Logical:
        return 1;
    default:
        return 0;
    }
}

// Columns of these types take a bit in the row's null flags even when they cannot be null, so this
// decides how the bits are numbered.
bool hasLengthBit(FieldType type)
{
    return type == FieldType::Varchar || type == FieldType::Varbinary;
}

} // namespace

Schema Schema::parse(QByteArrayView bytes, const QString& fileName)
{
    Schema schema;
    schema.fileName_ = fileName;
    // The fixed part and one byte for the terminator must be present before anything is read by
    // offset.
    if (bytes.size() < header::fields + 1)
        damaged(fileName, "za krótki nagłówek");
    schema.version_ = quint8(bytes[header::version]);
    if (!QByteArrayView("\x03\x30\x31\x32\xF5").contains(char(schema.version_)))
        damaged(fileName, QString("nieznany rodzaj pliku %1").arg(schema.version_));
    schema.headerLength_ = qFromLittleEndian<quint16>(bytes.data() + header::headerLength);
    schema.recordLength_ = qFromLittleEndian<quint16>(bytes.data() + header::recordLength);
    schema.codePage_ = &CodePage::forMark(quint8(bytes[header::codePage]));
    // The loop below trusts this length as its bound, so a length beyond the bytes given must be
    // refused first.
    if (schema.headerLength_ > bytes.size() || schema.headerLength_ < header::fields + 1)
        damaged(fileName, "niewłaściwa długość nagłówka");

    // A row's first byte is its deletion mark, so the first column starts at 1.
    int offset = 1;
    int entry = 0;
    // Ends only at the terminator or by raising an error. The entry number counts the hidden
    // column too, so fieldEntryOffset stays right wherever that column stands.
    for (int at = header::fields;; at += header::fieldSize, ++entry) {
        if (at >= schema.headerLength_)
            damaged(fileName, "brak końca opisu pól");
        // Tested before the check for a whole entry, because the terminator takes one byte and may
        // stand closer than 32 bytes to the header's end.
        if (bytes[at] == '\r')
            break;
        if (at + header::fieldSize > schema.headerLength_)
            damaged(fileName, "niepełny opis pola");
        const QByteArrayView item = bytes.sliced(at, header::fieldSize);
        const QByteArrayView rawName = item.first(11);
        // A name that fills all 11 bytes has no closing zero and is taken whole.
        const qsizetype end = rawName.indexOf('\0');
        const QString name = QString::fromLatin1(end < 0 ? rawName : rawName.first(end)).trimmed();
        const char letter = item[11];
        // Read as unsigned, or a width such as 200 would come out negative.
        const int width = quint8(item[16]);
        const quint8 flags = quint8(item[18]);
        const quint32 declaredOffset = qFromLittleEndian<quint32>(item.data() + 12);
        if (name.isEmpty() || width == 0)
            damaged(fileName, "pole bez nazwy lub szerokości");
        // The oldest writers leave memory addresses where the newer ones put the column's place in the row.
        if (schema.version_ >= 0x30 && declaredOffset != 0 && declaredOffset != quint32(offset))
            damaged(fileName, QString("niezgodne położenie pola %1").arg(name));
        // The null-flags column is kept out of the field list, so callers never see it as a
        // column, but its width still moves the offset on. A system column of another name is
        // treated as an ordinary field.
        if ((flags & systemColumn) && name.compare("_NullFlags", Qt::CaseInsensitive) == 0) {
            schema.nullFlagsOffset_ = offset;
            schema.nullFlagsWidth_ = width;
            schema.nullFlagsEntry_ = item.toByteArray();
        } else {
            if (!isKnownType(letter))
                damaged(fileName, QString("nieznany typ pola %1").arg(name));
            Field field;
            field.name = name;
            field.type = FieldType(letter);
            field.width = width;
            field.decimals = quint8(item[17]);
            field.nullable = flags & nullableColumn;
            field.binary = flags & binaryColumn;
            field.autoIncrement = field.type == FieldType::Integer && (flags & autoIncrementColumn);
            field.autoIncrementNext = qFromLittleEndian<qint32>(item.data() + header::autoIncrementNext);
            field.autoIncrementStep = quint8(item[23]);
            // An expected width of 0 means that the type sets none. Memo columns hold a block
            // number, either 4 binary bytes or 10 digits.
            const int expected = field.isMemo() ? 0 : fixedWidth(field.type);
            if ((expected && width != expected) || (field.isMemo() && width != 4 && width != 10))
                damaged(fileName, QString("niewłaściwa szerokość pola %1").arg(name));
            schema.fields_.append(field);
            schema.offsets_.append(offset);
            schema.entryOfField_.append(entry);
        }
        offset += width;
    }
    // Columns of widths 10 and 4 need a row length of 1 + 10 + 4 = 15. A mismatch would put every
    // row after the first in the wrong place.
    if (offset != schema.recordLength_)
        damaged(fileName, "długość wiersza nie zgadza się z polami");

    // Bits are given out in column order, the length bit before the null bit. A nullable Varchar
    // followed by a nullable Integer gets length bit 0 and null bit 1, then null bit 2; -1 means
    // no bit.
    int bit = 0;
    for (const Field& field : std::as_const(schema.fields_)) {
        schema.lengthBits_.append(hasLengthBit(field.type) ? bit++ : -1);
        schema.nullBits_.append(field.nullable ? bit++ : -1);
    }
    // Without a null-flags column the width is 0, so a single bit needed is already too many.
    if (bit > schema.nullFlagsWidth_ * 8)
        damaged(fileName, "za mało miejsca na znaczniki wartości pustych");
    return schema;
}

Schema Schema::define(const QList<Field>& fields, const CodePage& codePage)
{
    Schema schema;
    schema.codePage_ = &codePage;
    schema.fields_ = fields;
    schema.layOut();
    return schema;
}

// Works out for a new table what parse reads from an existing one, and must number offsets and
// bits the same way. It appends to the lists, so they must be empty when it runs.
void Schema::layOut()
{
    bool autoIncrement = false;
    bool variable = false;
    int bit = 0;
    int offset = 1;
    for (int i = 0; i < fields_.size(); ++i) {
        Field& field = fields_[i];
        // Memo and fixed-width columns get their width here whatever the caller gave; other types
        // keep the caller's width and are checked below.
        if (const int width = field.isMemo() ? 4 : fixedWidth(field.type))
            field.width = width;
        // The entry stores the width in one byte, and ten characters leave a closing zero in the
        // 11-byte name.
        if (field.width < 1 || field.width > 254 || field.name.isEmpty() || field.name.size() > 10)
            throw Error(QString("DbfCreate(): Niewłaściwy opis pola %1.").arg(field.name));
        autoIncrement |= field.autoIncrement;
        variable |= hasLengthBit(field.type);
        offsets_.append(offset);
        entryOfField_.append(i);
        lengthBits_.append(hasLengthBit(field.type) ? bit++ : -1);
        nullBits_.append(field.nullable ? bit++ : -1);
        offset += field.width;
    }
    // Rounds up to whole bytes: 3 bits take 1 byte, 9 take 2, and none leaves the hidden column
    // out.
    nullFlagsWidth_ = (bit + 7) / 8;
    nullFlagsOffset_ = nullFlagsWidth_ ? offset : -1;
    recordLength_ = offset + nullFlagsWidth_;
    const int entries = int(fields_.size()) + (nullFlagsWidth_ ? 1 : 0);
    // Two fields and the null flags give 32 + 3 * 32 + 1 + 263 = 392 bytes.
    headerLength_ = header::fields + header::fieldSize * entries + 1 + backlinkLength;
    // A table with both variable-width and auto-increment columns gets 0x32, since that test comes
    // first.
    version_ = variable ? 0x32 : autoIncrement ? 0x31 : 0x30;
}

bool Schema::hasMemo() const
{
    return std::any_of(fields_.begin(), fields_.end(), [](const Field& field) { return field.isMemo(); });
}

int Schema::column(QStringView name) const
{
    for (int i = 0; i < fields_.size(); ++i) {
        if (fields_[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QByteArray Schema::fieldEntry(int column) const
{
    const Field& field = fields_[column];
    QByteArray entry(header::fieldSize, '\0');
    const QByteArray name = field.name.toUpper().toLatin1();
    entry.replace(0, name.size(), name);
    entry[11] = char(field.type);
    qToLittleEndian<quint32>(quint32(offsets_[column]), entry.data() + 12);
    entry[16] = char(field.width);
    entry[17] = char(field.decimals);
    // Auto-increment and Blob columns are also marked binary, so after parse their binary member
    // is true even if the definition left it unset.
    entry[18] = char((field.nullable ? nullableColumn : 0) | (field.binary ? binaryColumn : 0)
        | (field.autoIncrement ? autoIncrementColumn | binaryColumn : 0)
        | (field.type == FieldType::Blob ? binaryColumn : 0));
    if (field.autoIncrement) {
        qToLittleEndian<qint32>(field.autoIncrementNext, entry.data() + header::autoIncrementNext);
        entry[23] = char(field.autoIncrementStep);
    }
    return entry;
}

QByteArray Schema::headerBytes(bool hasIndex) const
{
    // Zero-filled, so the row count, the key generation and the backlink area need no writing of
    // their own.
    QByteArray bytes(headerLength_, '\0');
    bytes[header::version] = char(version_);
    const QDate today = tarvo::today();
    bytes[header::updated] = char(today.year() - 1900);
    bytes[header::updated + 1] = char(today.month());
    bytes[header::updated + 2] = char(today.day());
    qToLittleEndian<quint16>(quint16(headerLength_), bytes.data() + header::headerLength);
    qToLittleEndian<quint16>(quint16(recordLength_), bytes.data() + header::recordLength);
    bytes[header::flags] = char((hasIndex ? 0x01 : 0) | (hasMemo() ? 0x02 : 0));
    bytes[header::codePage] = char(codePage_->mark());
    int at = header::fields;
    for (int i = 0; i < fields_.size(); ++i, at += header::fieldSize)
        bytes.replace(at, header::fieldSize, fieldEntry(i));
    // Follows the last field's entry, just as layOut put the flags after the last column of the
    // row.
    if (nullFlagsWidth_) {
        QByteArray entry(header::fieldSize, '\0');
        entry.replace(0, 10, "_NullFlags");
        entry[11] = '0';
        qToLittleEndian<quint32>(quint32(nullFlagsOffset_), entry.data() + 12);
        entry[16] = char(nullFlagsWidth_);
        entry[18] = char(systemColumn | binaryColumn);
        bytes.replace(at, header::fieldSize, entry);
        at += header::fieldSize;
    }
    bytes[at] = '\r';
    return bytes;
}

bool Schema::flag(QByteArrayView record, int bit) const
{
    // A bit of -1 gives false before the row is touched. Bit 10 is read from the second flags
    // byte, shifted right by 2.
    return bit >= 0 && (quint8(record[nullFlagsOffset_ + bit / 8]) >> (bit % 8)) & 1;
}

// Unlike flag, this needs a real bit: -1 is not caught. The byte's other bits, which belong to
// other columns, stay as they were.
void Schema::setFlag(QByteArray& record, int bit, bool on) const
{
    char& byte = record[nullFlagsOffset_ + bit / 8];
    byte = char(on ? quint8(byte) | (1 << (bit % 8)) : quint8(byte) & ~(1 << (bit % 8)));
}

} // namespace tarvo::dbf
