// The in-memory cursor of the dictionary lists.
#include "store/dictionaries/builtinlist.h"

#include "core/error.h"

namespace tarvo::dictionaries {

// The order of the fields fixes the order of the values in append() and the positions that
// fieldIndex() gives.
BuiltInList::BuiltInList(QString name, QList<ListField> fields)
    : name_(std::move(name))
    , fields_(std::move(fields))
{
}

// The whole row is checked before it is added, so a refused row leaves the list unchanged.
void BuiltInList::append(QVariantList values)
{
    if (values.size() != fields_.size())
        throw Error(QStringLiteral("Append(): Kursor %1 ma %2 pól, a wiersz %3 wartości.")
                        .arg(name_)
                        .arg(fields_.size())
                        .arg(values.size()));
    for (qsizetype i = 0; i < values.size(); ++i) {
        const ListField& field = fields_[i];
        const QVariant& value = values[i];
        if (field.type == FieldType::Logical) {
            // The type must match exactly. An int is refused here even though QVariant could
            // convert it to bool.
            if (value.typeId() != QMetaType::Bool)
                throw Error(QStringLiteral("Append(): Pole %1.%2 jest logiczne.").arg(name_, field.name));
            continue;
        }
        if (value.typeId() != QMetaType::QString)
            throw Error(QStringLiteral("Append(): Pole %1.%2 jest znakowe.").arg(name_, field.name));
        // A value as long as the width still fits: four characters pass in a field of width 4,
        // five do not.
        if (value.toString().size() > field.width)
            throw Error(QStringLiteral("Append(): Wartość \"%1\" nie mieści się w polu %2.%3 (%4 znaków).")
                            .arg(value.toString(), name_, field.name)
                            .arg(field.width));
    }
    rows_.append(std::move(values));
}

// The comparison is case-sensitive, so "Nazwa" does not find "nazwa". An unknown name is an error,
// never -1, which lets value() use the result unchecked.
qsizetype BuiltInList::fieldIndex(const QString& field) const
{
    for (qsizetype i = 0; i < fields_.size(); ++i) {
        if (fields_[i].name == field)
            return i;
    }
    throw Error(QStringLiteral("Value(): Kursor %1 nie ma pola %2.").arg(name_, field));
}

const QVariant& BuiltInList::value(qsizetype row, const QString& field) const
{
    // Rows count from 0, but the message counts from 1: asking an empty list for row 0 reports row
    // 1.
    if (row < 0 || row >= rows_.size())
        throw Error(QStringLiteral("Value(): Kursor %1 nie ma wiersza %2.").arg(name_).arg(row + 1));
    return rows_[row][fieldIndex(field)];
}

// The field's type is not checked: a logical field gives "true" or "false".
QString BuiltInList::text(qsizetype row, const QString& field) const
{
    return value(row, field).toString();
}

// On a character field Qt's conversion applies: empty text, "0" and "false" give false, other text
// true.
bool BuiltInList::flag(qsizetype row, const QString& field) const
{
    return value(row, field).toBool();
}

} // namespace tarvo::dictionaries
