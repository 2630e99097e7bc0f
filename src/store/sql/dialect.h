// The few places where the SQL that the store sends differs between SQL Server and the SQLite stand-in of the tests.
#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <memory>

namespace tarvo::store::sql {

class Dialect {
public:
    enum class Kind { sqlServer, sqlite };

    explicit Dialect(Kind kind)
        : kind_(kind)
    {
    }
    /// Told by the server that the open connection reaches; any other server is refused.
    static std::unique_ptr<Dialect> of(const QSqlDatabase& database);

    Kind kind() const { return kind_; }

    /// An XML-typed column read as text, white space kept.
    QString readXml(const QString& column) const;
    /// The placeholder of a text written into an XML-typed column.
    QString writeXml() const;
    /// A text expression compared character by character, letter case included.
    QString exact(const QString& expression) const;
    /// A statement that inserts a row and, on SQL Server, gives its new key as its only result.
    QString insertReturningKey(
        const QString& table, const QStringList& columns, const QStringList& placeholders, const QString& key) const;
    /// The query that gives the key of the row just inserted on the same connection, where the insert itself
    /// gives none; empty where it does.
    QString insertedKeyQuery() const;
    /// The script that creates the tables of a new store.
    QString createTablesScript() const;
    /// A script cut into the batches that the server takes one at a time.
    QStringList splitBatches(const QString& script) const;

private:
    Kind kind_;
};

/// Escapes a text for LIKE … ESCAPE '\' so that every character of it stands for itself, and turns "*" into "%".
QString likePattern(const QString& pattern);
/// The text as a bracketed identifier, a closing bracket inside it doubled.
QString bracketed(const QString& name);
/// The text as a Unicode string literal, quotes doubled.
QString quoted(const QString& text);

} // namespace tarvo::store::sql
