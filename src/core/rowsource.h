// Rows of named fields as lists and cursors hand them to whatever writes them out.
#pragma once

#include <QList>
#include <QStringList>
#include <QVariant>

namespace tarvo {

/// Values are QString, Decimal, whole numbers, bool, QDate or QDateTime; an invalid QVariant is no value.
class RowSource {
public:
    virtual ~RowSource() = default;
    virtual QStringList fieldNames() const = 0;
    virtual qsizetype rowCount() const = 0;
    virtual QVariant value(qsizetype row, qsizetype field) const = 0;
};

/// Rows held in memory, as a list prepares them for export.
class RowList : public RowSource {
public:
    explicit RowList(QStringList fieldNames, QList<QVariantList> rows = {})
        : fieldNames_(std::move(fieldNames))
        , rows_(std::move(rows))
    {
    }

    void append(QVariantList row) { rows_.append(std::move(row)); }

    QStringList fieldNames() const override { return fieldNames_; }
    qsizetype rowCount() const override { return rows_.size(); }
    QVariant value(qsizetype row, qsizetype field) const override { return rows_.at(row).value(field); }

private:
    QStringList fieldNames_;
    QList<QVariantList> rows_;
};

} // namespace tarvo
