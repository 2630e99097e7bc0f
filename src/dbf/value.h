// The values of table columns, and one row of a table as read from its file.
#pragma once

#include "core/decimal.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>

#include <memory>
#include <variant>

namespace tarvo::dbf {

/// The letters by which the file marks a column's type.
enum class FieldType : char {
    Character = 'C', ///< fixed width, padded with blanks
    Varchar = 'V',   ///< up to its width
    Memo = 'M',      ///< text of any length, kept in the memo file
    Blob = 'W',      ///< bytes of any length, kept in the memo file
    General = 'G',   ///< bytes in the memo file; read only
    Integer = 'I',   ///< 4 bytes, signed; may count up by itself
    DateTime = 'T',
    Date = 'D',
    Numeric = 'N',  ///< digits as text, with a fixed number of decimals
    Float = 'F',    ///< as Numeric
    Currency = 'Y', ///< 8 bytes, four decimals
    Logical = 'L',
    Double = 'B',    ///< 8 bytes of binary floating point; read only, never for money
    Varbinary = 'Q', ///< bytes up to its width
};

/// A column. Names are kept as the file has them and are looked up without regard to case.
struct Field {
    QString name;
    FieldType type = FieldType::Character;
    int width = 0;
    int decimals = 0;
    bool nullable = false;
    /// For Memo columns: store the bytes without code-page conversion.
    bool binary = false;
    /// Integer columns only: each new row takes the next value, which then moves on by the step.
    bool autoIncrement = false;
    qint32 autoIncrementNext = 1;
    int autoIncrementStep = 1;

    bool isMemo() const { return type == FieldType::Memo || type == FieldType::Blob || type == FieldType::General; }
};

struct Null {
    friend bool operator==(Null, Null) = default;
};

/// Null is the column's NULL. The empty date and date-time are the null QDate and QDateTime. Text columns read as
/// QString without their padding; Blob, Varbinary and General columns as QByteArray; a QByteArray written into a
/// Memo column is stored as it stands, byte for byte. Numeric, Float, Currency and Double columns read as Decimal.
using Value = std::variant<Null, QString, QByteArray, qint32, Decimal, QDate, QDateTime, bool>;

class Schema;

/// One row: its number (from 1), its deletion mark and its columns. A row read for a list holds its plain columns
/// only; asking it for a memo it was not read with raises an Error.
class Record {
public:
    Record() = default;
    Record(std::shared_ptr<const Schema> schema, quint32 number, QByteArray bytes);

    quint32 number() const { return number_; }
    bool isDeleted() const;
    bool isNull(int column) const;
    Value value(int column) const;
    Value value(const QString& name) const;
    /// Raises when the table has no such column.
    int column(const QString& name) const;
    const Schema& schema() const { return *schema_; }

    /// What the memo column holds; filled by the table when it reads memos.
    void setMemo(int column, Value value);
    bool hasMemo(int column) const;
    /// The memo's block in the memo file; 0 when it is empty.
    quint32 memoBlock(int column) const;
    const QByteArray& bytes() const { return bytes_; }

private:
    std::shared_ptr<const Schema> schema_;
    quint32 number_ = 0;
    QByteArray bytes_;
    std::vector<std::pair<int, Value>> memos_;
};

} // namespace tarvo::dbf
