/*
 * Lets a report walk over prepared rows: a field name is resolved to an index, and values are then
 * read by that index from the current record. Records count from 1, the rows beneath from 0.
 */
#include "printing/report_cursor.h"

namespace tarvo::printing {

// The names are read through rows_, which must therefore stay declared before fields_ and may not
// be null.
TableCursor::TableCursor(QString alias, std::shared_ptr<const RowSource> rows)
    : alias_(std::move(alias))
    , rows_(std::move(rows))
    , fields_(rows_->fieldNames())
{
}

TableCursor::TableCursor(QString alias, QStringList fields, QList<QVariantList> rows)
    : TableCursor(std::move(alias), std::make_shared<RowList>(std::move(fields), std::move(rows)))
{
}

int TableCursor::fieldIndex(const QString& name) const
{
    QStringView field = name;
    const qsizetype dot = name.indexOf(u'.');
    if (dot >= 0) {
        // With the alias "c_form", "c_other.p27" gives -1, while a plain "p27" needs no alias.
        if (QStringView(name).left(dot).compare(alias_, Qt::CaseInsensitive) != 0)
            return -1;
        field = QStringView(name).mid(dot + 1);
    }
    for (qsizetype index = 0; index < fields_.size(); ++index)
        if (field.compare(fields_[index], Qt::CaseInsensitive) == 0)
            return int(index);
    return -1;
}

QVariant TableCursor::value(int field) const
{
    // Past the last record, or for the -1 of an unknown field, the value is an invalid QVariant.
    if (current_ < 1 || current_ > recordCount() || field < 0 || field >= fields_.size())
        return {};
    return rows_->value(current_ - 1, field);
}

} // namespace tarvo::printing
