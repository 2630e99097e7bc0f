// An ODBC connection string read into its items and written back, braces and all.
#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace tarvo::store::sql {

/// "Driver={ODBC Driver 18 for SQL Server};Server=(local);Database=Tarvo;Trusted_Connection=Yes". Item names are
/// matched without regard to letter case; their order is kept.
class OdbcString {
public:
    explicit OdbcString(const QString& text);

    QString value(const QString& name) const;
    void set(const QString& name, const QString& value);
    void remove(const QString& name);
    QString toString() const;

private:
    QList<QPair<QString, QString>> items_;
};

} // namespace tarvo::store::sql
