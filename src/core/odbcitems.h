// The items of an ODBC connection string, each Name=value ended by ";", read and written with ODBC's braces.
#pragma once

#include <QList>
#include <QString>
#include <QStringView>

namespace tarvo::odbc {

struct Item {
    /// Trimmed, in the case it was written in.
    QString name;
    /// Trimmed, or as it stood in braces with each doubled "}" read as one.
    QString value;
};

/// The items in their order. Reading stops at the first empty item; a text between two ";" without "=", or without
/// a name before it, is no item. A value in braces runs to the first "}" that is not doubled, and what follows it up
/// to the next ";" is dropped; a brace that is never closed is read as plain text.
QList<Item> parseItems(QStringView text);

/// "Name=value;", the value trimmed and, when it holds ";", "{" or "}", written in braces with each "}" doubled.
QString itemText(const QString& name, const QString& value);

} // namespace tarvo::odbc
