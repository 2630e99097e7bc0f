// A list that a declaration window builds in memory: a temporary cursor of typed, fixed-width fields.
#pragma once

#include <QList>
#include <QString>
#include <QVariant>

namespace tarvo::dictionaries {

enum class FieldType { Character, Logical };

struct ListField {
    QString name;
    FieldType type = FieldType::Character;
    int width = 0; // characters of a character field; 1 for a logical one
};

/// Rows stand in the order in which they were appended; the list has no index.
///
/// A character value is held without the blanks that pad it to the field's width, and a value longer than the
/// width is refused rather than cut: a dictionary that does not fit its fields is a fault of the program.
class BuiltInList {
public:
    BuiltInList(QString name, QList<ListField> fields);

    const QString& name() const { return name_; }
    const QList<ListField>& fields() const { return fields_; }
    qsizetype rowCount() const { return rows_.size(); }

    /// One value a field, in the order of the fields: a QString for a character field, a bool for a logical one.
    void append(QVariantList values);

    qsizetype fieldIndex(const QString& field) const;
    const QVariant& value(qsizetype row, const QString& field) const;
    /// The value of a character field.
    QString text(qsizetype row, const QString& field) const;
    /// The value of a logical field.
    bool flag(qsizetype row, const QString& field) const;

private:
    QString name_;
    QList<ListField> fields_;
    QList<QVariantList> rows_;
};

} // namespace tarvo::dictionaries
