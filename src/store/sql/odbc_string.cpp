/*
 * Keeps a connection string as a list of items, which can be looked up, changed and written back
 * in their order.
 */
#include "store/sql/odbc_string.h"

namespace tarvo::store::sql {

OdbcString::OdbcString(const QString& text)
    : items_(odbc::parseItems(text))
{
}

// A missing name gives a null text, so isEmpty() does not tell it from an empty item.
QString OdbcString::value(const QString& name) const
{
    for (const odbc::Item& item : items_) {
        if (item.name.compare(name, Qt::CaseInsensitive) == 0)
            return item.value;
    }
    return {};
}

void OdbcString::set(const QString& name, const QString& value)
{
    // Only the first item of that name changes, the one that value() finds.
    for (odbc::Item& item : items_) {
        if (item.name.compare(name, Qt::CaseInsensitive) == 0) {
            item.value = value;
            return;
        }
    }
    items_.append({name, value});
}

void OdbcString::remove(const QString& name)
{
    // Removes every item of that name, repeated ones included.
    items_.removeIf([&](const odbc::Item& item) { return item.name.compare(name, Qt::CaseInsensitive) == 0; });
}

QString OdbcString::toString() const
{
    QString text;
    for (const odbc::Item& item : items_)
        text += odbc::itemText(item.name, item.value);
    return text;
}

} // namespace tarvo::store::sql
