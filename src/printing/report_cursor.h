// The rows that a report runs over: the caller's cursor, seen through what a report needs of it.
#pragma once

#include "core/rowsource.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace tarvo::printing {

class ReportCursor {
public:
    virtual ~ReportCursor() = default;

    virtual int recordCount() const = 0;
    /// From 1; recordCount() + 1 once the cursor stands past its last record.
    virtual int recordNumber() const = 0;
    virtual void goTo(int record) = 0;
    /// Of a field named as templates name it ("p27" or "c_form.p27"), without regard to case; -1 when there is
    /// none. Asked once a template, so that a long report costs a lookup per field, not per row.
    virtual int fieldIndex(const QString& name) const = 0;
    /// Of the current record.
    virtual QVariant value(int field) const = 0;
};

/// A cursor over rows that a list or a window has prepared.
class TableCursor final : public ReportCursor {
public:
    TableCursor(QString alias, std::shared_ptr<const RowSource> rows);
    /// Over rows of its own.
    TableCursor(QString alias, QStringList fields, QList<QVariantList> rows);

    int recordCount() const override { return int(rows_->rowCount()); }
    int recordNumber() const override { return current_; }
    void goTo(int record) override { current_ = std::clamp(record, 1, recordCount() + 1); }
    int fieldIndex(const QString& name) const override;
    QVariant value(int field) const override;

private:
    QString alias_;
    std::shared_ptr<const RowSource> rows_;
    QStringList fields_;
    int current_ = 1;
};

} // namespace tarvo::printing
