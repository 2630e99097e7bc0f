/*
 * Builds the pieces of SQL that differ between SQL Server and SQLite, and escapes texts that go
 * into a pattern, an identifier or a literal. Dialect::of() settles the kind once from an open
 * connection, and the other methods only choose by it. Some of them belong together:
 * insertReturningKey() with insertedKeyQuery(), and readXml() with writeXml().
 */
#include "store/sql/dialect.h"

#include "core/error.h"
#include "store/sql/scripts.h"

#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlQuery>

namespace tarvo::store::sql {

std::unique_ptr<Dialect> Dialect::of(const QSqlDatabase& database)
{
    // The type that the driver reports is tried first; the query below is the fallback for any
    // other answer.
    switch (database.driver()->dbmsType()) {
    case QSqlDriver::MSSqlServer:
        return std::make_unique<Dialect>(Kind::sqlServer);
    case QSqlDriver::SQLite:
        return std::make_unique<Dialect>(Kind::sqlite);
    default:
        break;
    }
    // Older drivers do not name their server; SQLite answers this and SQL Server does not.
    QSqlQuery query(database);
    if (query.exec("select sqlite_version()") && query.next())
        return std::make_unique<Dialect>(Kind::sqlite);
    throw Error(
        "DataOpen(): Błąd podczas łączenia się z serwerem danych.\rSerwer danych nie jest serwerem SQL Server.");
}

QString Dialect::readXml(const QString& column) const
{
    // Style 1 keeps insignificant white space. It is used for reading and for writing, so that a
    // text comes back as it was stored and can be compared with the one read earlier.
    return kind_ == Kind::sqlServer ? QString("convert(nvarchar(max), %1, 1)").arg(column) : column;
}

QString Dialect::writeXml() const
{
    return kind_ == Kind::sqlServer ? QString("convert(xml, ?, 1)") : QString("?");
}

QString Dialect::exact(const QString& expression) const
{
    // The binary collation overrides that of the column: under Polish_CI_AS "Abc" equals "ABC",
    // here it does not. SQLite compares this way by default.
    return kind_ == Kind::sqlServer ? expression + " collate Latin1_General_BIN2" : expression;
}

QString Dialect::insertReturningKey(
    const QString& table, const QStringList& columns, const QStringList& placeholders, const QString& key) const
{
    const QString names = columns.join(", ");
    const QString values = placeholders.join(", ");
    // The "output" clause turns the insert into a statement with one result row, which holds the
    // key.
    if (kind_ == Kind::sqlServer)
        return QString("insert into %1 (%2) output inserted.%3 values (%4)").arg(table, names, key, values);
    // The SQLite driver reads no result from an insert, so the key is asked for apart (insertedKeyQuery).
    return QString("insert into %1 (%2) values (%3)").arg(table, names, values);
}

QString Dialect::insertedKeyQuery() const
{
    return kind_ == Kind::sqlServer ? QString() : QString("select last_insert_rowid()");
}

QString Dialect::createTablesScript() const
{
    return script(kind_ == Kind::sqlServer ? "CreateTables.sql" : "sqlite/CreateTables.sql");
}

QStringList Dialect::splitBatches(const QString& script) const
{
    QStringList batches;
    if (kind_ == Kind::sqlServer) {
        // Cuts at a line that holds only "go", in any letter case, with an optional comment after
        // it: "GO -- tables" separates, "goto" does not. The server does not know this word, so it
        // must not be sent.
        static const QRegularExpression separator(R"(^[ \t]*go[ \t]*(--[^\n]*)?$)",
            QRegularExpression::MultilineOption | QRegularExpression::CaseInsensitiveOption);
        batches = script.split(separator);
    } else {
        // The stand-in's own scripts end each statement with a semicolon at the end of a line.
        static const QRegularExpression separator(R"(;[ \t]*$)", QRegularExpression::MultilineOption);
        batches = script.split(separator);
    }
    QStringList result;
    for (const QString& batch : batches) {
        // A batch of comments only is no statement.
        static const QRegularExpression comment(R"(--[^\n]*)");
        // The comments are removed from a copy only; the batch that is kept still has them.
        if (!QString(batch).remove(comment).trimmed().isEmpty())
            result << batch.trimmed();
    }
    return result;
}

// For example, "50%_a*" becomes "50\%\_a%". The opening bracket is escaped because it starts a
// character set in SQL Server's LIKE.
QString likePattern(const QString& pattern)
{
    QString result;
    result.reserve(pattern.size() + 4);
    for (const QChar c : pattern) {
        if (c == '*')
            result += '%';
        else if (c == '%' || c == '_' || c == '[' || c == '\\')
            result += QString('\\') + c;
        else
            result += c;
    }
    return result;
}

// For example, "a]b" becomes "[a]]b]"; an opening bracket inside needs no doubling.
QString bracketed(const QString& name)
{
    return '[' + QString(name).replace("]", "]]") + ']';
}

// For example, "d'or" becomes "N'd''or'".
QString quoted(const QString& text)
{
    return "N'" + QString(text).replace("'", "''") + '\'';
}

} // namespace tarvo::store::sql
