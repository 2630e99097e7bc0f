// An ODBC connection string read into its items and written back, keeping the items that it does not know.
#pragma once

#include "core/odbcitems.h"

#include <QList>
#include <QString>

namespace tarvo::store::sql {

/// "Driver={ODBC Driver 18 for SQL Server};Server=(local);Database=Tarvo;Trusted_Connection=Yes". Items are read and
/// written as the data-source string reads and writes them (core/odbcitems.h); their names are matched whole,
/// without regard to letter case, and their order is kept.
class OdbcString {
public:
    explicit OdbcString(const QString& text);

    QString value(const QString& name) const;
    void set(const QString& name, const QString& value);
    void remove(const QString& name);
    QString toString() const;

private:
    QList<odbc::Item> items_;
};

} // namespace tarvo::store::sql
