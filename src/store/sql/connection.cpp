/*
 * Runs statements and scripts over a QtSql ODBC connection and turns driver failures into Error. A
 * Connection keeps only its registered name and its dialect, and looks the database up by name for
 * each call. Single statements go through exec(), on which insert() builds to get the new key, and
 * scripts go through execBatch(). A Transaction begins when it is made and rolls back when it goes
 * out of scope without a commit, so it must not outlive its Connection.
 */
#include "store/sql/connection.h"

#include "core/error.h"
#include "store/sql/dialect.h"

#include <QAtomicInteger>
#include <QSqlDriver>
#include <QSqlError>

namespace tarvo::store::sql {

namespace {

// QtSql keeps connections in a registry by name, and a repeated name would replace the earlier
// connection. The counter is atomic, so threads get different names too.
QString uniqueName()
{
    static QAtomicInteger<quint64> counter;
    return QString("tarvo-store-%1").arg(++counter);
}

QString driverMessage(const QSqlError& error)
{
    const QString text = error.text().trimmed();
    return text.isEmpty() ? QString("Nieznany błąd sterownika.") : text;
}

/// The operation's text and the driver's message, on a line of its own unless the text already ends in its parting.
QString failure(const QString& text, const QSqlError& error)
{
    // A text ending in "wiersza: " is followed by the message directly; one ending in "serwerem."
    // gets a carriage return first.
    const bool parted = text.endsWith('\r') || text.endsWith(' ') || text.endsWith(':');
    return text + (parted ? QString() : QString('\r')) + driverMessage(error);
}

} // namespace

Connection::Connection(const QString& connectionString, const QString& failureText)
    : name_(uniqueName())
{
    QSqlDatabase database = QSqlDatabase::addDatabase("QODBC", name_);
    database.setDatabaseName(connectionString);
    // No prompt may ever ask for a login: a failure is reported instead.
    database.setConnectOptions("SQL_ATTR_LOGIN_TIMEOUT=15");
    if (!database.open()) {
        const QString message = driverMessage(database.lastError());
        // The handle must be let go before the name is removed, or Qt regards the connection as
        // still in use.
        database = QSqlDatabase();
        QSqlDatabase::removeDatabase(name_);
        throw Error(failureText + '\r' + message);
    }
    // A constructor that throws gets no destructor call, so the connection has to be closed and
    // unregistered here.
    try {
        dialect_ = Dialect::of(database);
    } catch (...) {
        database.close();
        database = QSqlDatabase();
        QSqlDatabase::removeDatabase(name_);
        throw;
    }
}

Connection::~Connection()
{
    {
        // The false keeps Qt from opening a closed connection again. The inner block ends this
        // handle's life before the name is removed.
        QSqlDatabase database = QSqlDatabase::database(name_, false);
        if (database.isOpen()) {
            // An open transaction is rolled back on disconnecting.
            database.rollback();
            database.close();
        }
    }
    QSqlDatabase::removeDatabase(name_);
}

QSqlQuery Connection::exec(const QString& statement, const QVariantList& values, const QString& failureText) const
{
    QSqlQuery query(QSqlDatabase::database(name_, false));
    // Rows can be passed only once, from first to last, which spares keeping them in memory.
    query.setForwardOnly(true);
    if (!query.prepare(statement))
        throw Error(failure(failureText, query.lastError()));
    // Binding goes by position, so the values must stand in the order of the question marks.
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec())
        throw Error(failure(failureText, query.lastError()));
    // The query still depends on this connection and must be gone before it closes.
    return query;
}

int Connection::insert(const QString& statement, const QVariantList& values, const QString& failureText) const
{
    QSqlQuery query = exec(statement, values, failureText);
    // An empty key query means that the insert itself returns the key as its result. Otherwise the
    // key is asked for on this same connection.
    if (const QString keyQuery = dialect_->insertedKeyQuery(); !keyQuery.isEmpty()) {
        query.finish();
        query = exec(keyQuery, {}, failureText);
    }
    const int key = query.next() ? query.value(0).toInt() : 0;
    // The row is already inserted at this point, so the caller must hold a Transaction for the
    // error to undo it.
    if (key <= 0)
        throw Error(failureText + (failureText.endsWith('\r') || failureText.endsWith(' ') ? "" : "\r")
            + "Nie można odczytać klucza nowego rekordu.");
    return key;
}

void Connection::execBatch(const QString& script, const QString& failureText) const
{
    QSqlQuery query(QSqlDatabase::database(name_, false));
    query.setForwardOnly(true);
    // There is no transaction around the batches: if the third fails, what the first two did
    // stays.
    for (const QString& batch : dialect_->splitBatches(script)) {
        if (!query.exec(batch))
            throw Error(failure(failureText, query.lastError()));
        // Drain every result so that a failing later statement of the batch is reported too.
        while (query.nextResult()) {
        }
        // nextResult() gives false both at the end and on a failure; only the error tells them
        // apart.
        if (query.lastError().isValid())
            throw Error(failure(failureText, query.lastError()));
    }
}

void Connection::begin(const QString& failureText)
{
    QSqlDatabase database = QSqlDatabase::database(name_, false);
    if (!database.transaction())
        throw Error(failure(failureText, database.lastError()));
}

void Connection::commit(const QString& failureText)
{
    QSqlDatabase database = QSqlDatabase::database(name_, false);
    if (!database.commit())
        throw Error(failure(failureText, database.lastError()));
}

// The outcome is ignored, because ~Transaction() calls this and cannot raise an error.
void Connection::rollback() noexcept
{
    QSqlDatabase::database(name_, false).rollback();
}

Transaction::Transaction(Connection& connection, const QString& failureText)
    : connection_(connection)
    , failureText_(failureText)
{
    // If this throws, the destructor does not run, so nothing is rolled back that was not begun.
    connection_.begin(failureText_);
}

Transaction::~Transaction()
{
    if (open_)
        connection_.rollback();
}

void Transaction::commit()
{
    connection_.commit(failureText_);
    // Cleared only after success: a failed commit throws above and the destructor then rolls back.
    open_ = false;
}

} // namespace tarvo::store::sql
