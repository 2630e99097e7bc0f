// Reading the columns of a row from its bytes, and writing values into them.
#include "dbf/schema.h"

#include "core/error.h"

#include <QtEndian>

#include <charconv>

namespace tarvo::dbf {
namespace {

// Turns the fixed-width bytes of a row into typed values and back. The schema gives each column's
// offset, width and flag bits, and reading and writing must agree on them: a column's null bit is
// looked at before its bytes, and a variable-length column's length bit tells whether its last
// byte is a length. A new row starts from blankRecord and is then filled by encodeValue, or by
// encodeMemoBlock for a memo's block number. A Record does not open the memo file: the contents of
// its memo columns have to be handed to it by setMemo before value can return them.
constexpr qint64 millisecondsPerDay = 86'400'000;

[[noreturn]] void refuse(const Field& field, const QString& why)
{
    throw Error(QString("DbfWrite(): Pole %1: %2.").arg(field.name, why));
}

// Drops blanks and zero bytes from the end, so a field of nothing else comes out empty. The result
// is a view into the caller's bytes and must not outlive them.
QByteArrayView trimmedRight(QByteArrayView bytes)
{
    while (!bytes.isEmpty() && (bytes.back() == ' ' || bytes.back() == '\0'))
        bytes.chop(1);
    return bytes;
}

QByteArray encodeText(const Schema& schema, const Field& field, const Value& value)
{
    const QString* text = std::get_if<QString>(&value);
    if (!text)
        refuse(field, "niewłaściwy rodzaj wartości");
    std::optional<QByteArray> bytes = schema.codePage().encode(*text);
    if (!bytes) {
        // The message shows the character with its code in at least four hexadecimal digits, so
        // "ł" appears with U+0142.
        const QChar character = (*text)[schema.codePage().firstUnencodable(*text)];
        refuse(field,
            QString("znaku „%1” (U+%2) nie można zapisać w stronie kodowej %3")
                .arg(character)
                .arg(character.unicode(), 4, 16, QChar('0'))
                .arg(schema.codePage().number()));
    }
    // The width is compared with the encoded bytes, not with the length of the QString. A text
    // that is too long is refused, not cut.
    if (bytes->size() > field.width)
        refuse(field, QString("tekst jest dłuższy niż %1 znaków").arg(field.width));
    return *bytes;
}

// Goes through the shortest decimal text that gives the same double back, so a stored 0.1 becomes
// the decimal 0.1 and not its long binary expansion. Fixed notation keeps exponents out of the
// text; the largest doubles then need 309 digits before the point, and the smallest over 320 after
// it, hence the large buffer.
Decimal decodeDouble(double number, const Field& field, const QString& fileName)
{
    char digits[400];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, number, std::chars_format::fixed);
    const std::optional<Decimal> decimal =
        error == std::errc() ? Decimal::parse(QString::fromLatin1(digits, end - digits)) : std::nullopt;
    if (!decimal)
        throw Error(QString("DbfRead(): Pole %1 w tabeli %2 ma wartość spoza zakresu.").arg(field.name, fileName));
    return *decimal;
}

} // namespace

Record::Record(std::shared_ptr<const Schema> schema, quint32 number, QByteArray bytes)
    : schema_(std::move(schema))
    , number_(number)
    , bytes_(std::move(bytes))
{
}

// The first byte of a row is its deletion mark. A record without bytes counts as not deleted.
bool Record::isDeleted() const
{
    return !bytes_.isEmpty() && bytes_[0] == '*';
}

int Record::column(const QString& name) const
{
    const int column = schema_->column(name);
    if (column < 0)
        throw Error(QString("DbfRead(): Tabela %1 nie ma pola %2.").arg(schema_->fileName(), name));
    return column;
}

// The range check here also guards value(int), which calls this before it indexes the fields. A
// record without a schema raises too.
bool Record::isNull(int column) const
{
    if (!schema_ || column < 0 || column >= schema_->fields().size())
        throw Error(QString("DbfRead(): Wiersz nie ma pola numer %1.").arg(column));
    return schema_->flag(bytes_, schema_->nullBit(column));
}

// Expects a valid column number, as it makes no check of its own. Blank or unreadable digits give
// 0, the same as a zeroed four-byte pointer.
quint32 Record::memoBlock(int column) const
{
    const QByteArrayView raw = QByteArrayView(bytes_).sliced(schema_->offset(column), schema_->fields()[column].width);
    if (raw.size() == 4)
        return qFromLittleEndian<quint32>(raw.data());
    // The older format writes the block number in digits.
    bool ok = false;
    const quint32 block = raw.toByteArray().trimmed().toUInt(&ok);
    return ok ? block : 0;
}

// Keeps one value per column: a second call for the same column replaces the first.
void Record::setMemo(int column, Value value)
{
    for (auto& [at, memo] : memos_) {
        if (at == column) {
            memo = std::move(value);
            return;
        }
    }
    memos_.emplace_back(column, std::move(value));
}

bool Record::hasMemo(int column) const
{
    return std::any_of(memos_.begin(), memos_.end(), [column](const auto& memo) { return memo.first == column; });
}

Value Record::value(const QString& name) const
{
    return value(column(name));
}

Value Record::value(int column) const
{
    if (isNull(column))
        return Null();
    const Field& field = schema_->fields()[column];
    // The row's own bytes hold just a block number for such a field, so a value that setMemo has
    // not supplied is an error and not an empty text.
    if (field.isMemo()) {
        for (const auto& [at, memo] : memos_) {
            if (at == column)
                return memo;
        }
        throw Error(QString("DbfRead(): Pole %1 nie zostało odczytane z pliku memo.").arg(field.name));
    }
    const QByteArrayView raw = QByteArrayView(bytes_).sliced(schema_->offset(column), field.width);
    const auto invalid = [&] {
        return Error(QString("DbfRead(): Pole %1 w wierszu %2 tabeli %3 jest uszkodzone.")
                         .arg(field.name)
                         .arg(number_)
                         .arg(schema_->fileName()));
    };
    switch (field.type) {
    case FieldType::Character:
        return schema_->codePage().decode(trimmedRight(raw));
    case FieldType::Varchar:
    case FieldType::Varbinary: {
        QByteArrayView used = raw;
        // With the bit set, the last byte is the length: in a width of 10, "abc" is stored with 3
        // in the tenth byte. With the bit clear the value fills the whole width. A length equal to
        // the width or above it is therefore damage, since the length byte itself takes one place.
        if (schema_->flag(bytes_, schema_->lengthBit(column))) {
            const int length = quint8(raw.back());
            if (length >= raw.size())
                throw invalid();
            used = raw.first(length);
        }
        if (field.type == FieldType::Varbinary)
            return used.toByteArray();
        return schema_->codePage().decode(used);
    }
    case FieldType::Integer:
        return qFromLittleEndian<qint32>(raw.data());
    case FieldType::DateTime: {
        const qint32 day = qFromLittleEndian<qint32>(raw.data());
        const qint64 milliseconds = qFromLittleEndian<qint32>(raw.data() + 4);
        // Two zeros stand for an empty date and time, which is what encodeValue writes for an
        // invalid QDateTime; it is distinct from Null.
        if (day == 0 && milliseconds == 0)
            return QDateTime();
        if (day < 0 || milliseconds < 0 || milliseconds >= millisecondsPerDay)
            throw invalid();
        // Writers store the time of day in milliseconds and some are a millisecond off the second they meant.
        const qint64 seconds = (milliseconds + 500) / 1000;
        // The rounded seconds are added to midnight because they may reach a full day: 43,199,999
        // ms becomes 43,200 s, noon, but 86,399,999 ms becomes 86,400 s, which no QTime can hold.
        return QDateTime(QDate::fromJulianDay(day), QTime(0, 0)).addSecs(seconds);
    }
    case FieldType::Date: {
        const QByteArrayView digits = trimmedRight(raw);
        // A blank date is an empty value, not damage; encodeValue writes eight blanks for an
        // invalid QDate.
        if (digits.isEmpty())
            return QDate();
        const QDate date = QDate::fromString(QString::fromLatin1(digits), u"yyyyMMdd");
        if (!date.isValid())
            throw invalid();
        return date;
    }
    case FieldType::Numeric:
    case FieldType::Float: {
        const QString digits = QString::fromLatin1(raw).trimmed();
        // A blank number gives a default Decimal, neither Null nor an error.
        if (digits.isEmpty())
            return Decimal();
        const std::optional<Decimal> number = Decimal::parse(digits);
        if (!number)
            throw invalid();
        return *number;
    }
    case FieldType::Currency:
        // The eight bytes count ten-thousandths: 125000 is 12.5.
        return Decimal::fromUnits(qFromLittleEndian<qint64>(raw.data()), 4);
    case FieldType::Logical:
        // Any other byte, a blank included, reads as false.
        return QByteArrayView("TtYy").contains(raw[0]);
    case FieldType::Double:
        return decodeDouble(qFromLittleEndian<double>(raw.data()), field, schema_->fileName());
    default:
        throw invalid();
    }
}

// Starts from blanks, which suit the text-like fields and leave the deletion mark unset, then
// overwrites the types for which blanks would be wrong. Binary fields need zeros: four blanks
// would read as the integer 0x20202020.
QByteArray blankRecord(const Schema& schema)
{
    QByteArray record(schema.recordLength(), ' ');
    for (int column = 0; column < schema.fields().size(); ++column) {
        const Field& field = schema.fields()[column];
        const int offset = schema.offset(column);
        switch (field.type) {
        case FieldType::Integer:
        case FieldType::DateTime:
        case FieldType::Currency:
        case FieldType::Double:
        case FieldType::Memo:
        case FieldType::Blob:
        case FieldType::General:
            record.replace(offset, field.width, QByteArray(field.width, '\0'));
            break;
        case FieldType::Logical:
            record[offset] = 'F';
            break;
        case FieldType::Varbinary:
        case FieldType::Varchar:
            // A length of zero, which counts as one because the column's length bit is set further
            // down.
            record[offset + field.width - 1] = '\0';
            break;
        default:
            break;
        }
    }
    if (schema.nullFlagsOffset() >= 0) {
        // The flags run from their offset to the end of the row, so they are cleared in one piece
        // before single bits are set.
        record.replace(schema.nullFlagsOffset(), schema.recordLength() - schema.nullFlagsOffset(),
            QByteArray(schema.recordLength() - schema.nullFlagsOffset(), '\0'));
        for (int column = 0; column < schema.fields().size(); ++column) {
            if (schema.lengthBit(column) >= 0)
                schema.setFlag(record, schema.lengthBit(column), true);
            // Nullable columns start as null, so one that is not written afterwards reads as Null.
            if (schema.nullBit(column) >= 0)
                schema.setFlag(record, schema.nullBit(column), true);
        }
    }
    return record;
}

// Writes the number as four binary bytes, whatever the field's width, so it fits columns that
// memoBlock reads in the same form and not those that hold digits.
void encodeMemoBlock(const Schema& schema, QByteArray& record, int column, quint32 block, bool isNull)
{
    qToLittleEndian<quint32>(block, record.data() + schema.offset(column));
    if (schema.nullBit(column) >= 0)
        schema.setFlag(record, schema.nullBit(column), isNull);
}

void encodeValue(const Schema& schema, QByteArray& record, int column, const Value& value)
{
    const Field& field = schema.fields()[column];
    const int offset = schema.offset(column);
    // Good while the record's bytes stay where they are; each replacement below puts in as many
    // bytes as it takes out.
    char* at = record.data() + offset;
    const bool isNull = std::holds_alternative<Null>(value);
    if (isNull && !field.nullable)
        refuse(field, "pole nie przyjmuje wartości NULL");
    if (schema.nullBit(column) >= 0)
        schema.setFlag(record, schema.nullBit(column), isNull);
    if (isNull) {
        // A null column gets the same bytes as in a blank row, so nothing of its former value
        // stays behind the null bit. The length bit is set again below to match the zero in the
        // last byte.
        const QByteArray blank = blankRecord(schema).mid(offset, field.width);
        record.replace(offset, field.width, blank);
        if (schema.lengthBit(column) >= 0)
            schema.setFlag(record, schema.lengthBit(column), true);
        return;
    }
    // Ends by raising, so the code after a call to it is not reached.
    const auto wrongType = [&] { refuse(field, "niewłaściwy rodzaj wartości"); };
    switch (field.type) {
    case FieldType::Character: {
        const QByteArray bytes = encodeText(schema, field, value);
        record.replace(offset, field.width, bytes + QByteArray(field.width - bytes.size(), ' '));
        break;
    }
    case FieldType::Varchar:
    case FieldType::Varbinary: {
        QByteArray bytes;
        if (field.type == FieldType::Varchar)
            bytes = encodeText(schema, field, value);
        else if (const QByteArray* given = std::get_if<QByteArray>(&value))
            bytes = *given;
        else
            wrongType();
        // Matters for the raw bytes of a Varbinary; encodeText has already checked the width of a
        // Varchar.
        if (bytes.size() > field.width)
            refuse(field, QString("wartość jest dłuższa niż %1 bajtów").arg(field.width));
        // A value that fills the field leaves no room for a length byte, so the cleared bit marks
        // it. In a width of 10, three bytes are followed by six blanks and the length 3, with the
        // bit set.
        const bool shorter = bytes.size() < field.width;
        QByteArray padded = bytes + QByteArray(field.width - bytes.size(), ' ');
        if (shorter)
            padded[field.width - 1] = char(bytes.size());
        record.replace(offset, field.width, padded);
        schema.setFlag(record, schema.lengthBit(column), shorter);
        break;
    }
    case FieldType::Integer:
        if (const qint32* number = std::get_if<qint32>(&value))
            qToLittleEndian<qint32>(*number, at);
        else
            wrongType();
        break;
    case FieldType::DateTime:
        if (const QDateTime* time = std::get_if<QDateTime>(&value)) {
            const qint64 day = time->isValid() ? time->date().toJulianDay() : 0;
            const qint64 milliseconds = time->isValid() ? time->time().msecsSinceStartOfDay() : 0;
            // The day is stored in 32 bits, and value() treats a negative one as damage.
            if (day < 0 || day > std::numeric_limits<qint32>::max())
                refuse(field, "data spoza zakresu");
            qToLittleEndian<qint32>(qint32(day), at);
            qToLittleEndian<qint32>(qint32(milliseconds), at + 4);
        } else
            wrongType();
        break;
    case FieldType::Date:
        if (const QDate* date = std::get_if<QDate>(&value)) {
            // Years from 1 to 9999 take four digits, so the text fills its eight bytes exactly.
            if (date->isValid() && (date->year() < 1 || date->year() > 9999))
                refuse(field, "data spoza zakresu");
            const QByteArray digits = date->isValid() ? date->toString(u"yyyyMMdd").toLatin1() : QByteArray(8, ' ');
            record.replace(offset, 8, digits);
        } else
            wrongType();
        break;
    case FieldType::Numeric:
    case FieldType::Float:
        if (const Decimal* number = std::get_if<Decimal>(&value)) {
            const QByteArray digits = number->toString(field.decimals).toLatin1();
            // A number too long for the field is refused, not shortened. One that fits is set to
            // the right: "12.50" in a width of 8 gets three blanks before it.
            if (digits.size() > field.width)
                refuse(field, QString("liczba %1 nie mieści się w polu").arg(number->toString()));
            record.replace(offset, field.width, QByteArray(field.width - digits.size(), ' ') + digits);
        } else
            wrongType();
        break;
    case FieldType::Currency:
        if (const Decimal* number = std::get_if<Decimal>(&value))
            qToLittleEndian<qint64>(number->toUnits(4), at);
        else
            wrongType();
        break;
    case FieldType::Logical:
        if (const bool* flag = std::get_if<bool>(&value))
            *at = *flag ? 'T' : 'F';
        else
            wrongType();
        break;
    default:
        // Memo contents end up here as well; their block number goes in through encodeMemoBlock. A
        // Null for a nullable column has already returned above, whatever the type.
        refuse(field, "pole tego rodzaju można tylko odczytać");
    }
}

} // namespace tarvo::dbf
