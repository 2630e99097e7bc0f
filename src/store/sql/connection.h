// One ODBC connection of our own, with statements whose every value is a bound parameter.
#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <memory>

namespace tarvo::store::sql {

class Dialect;

/// Opens a connection with an ODBC connection string ("Driver={…};Server=…;Database=…") and closes it when it goes.
/// Each instance has a connection of its own, so that one window's statements never disturb another's.
class Connection {
public:
    /// Raises the operation's text, a carriage return and the driver's message when the connection fails.
    Connection(const QString& connectionString, const QString& failureText);
    ~Connection();
    Q_DISABLE_COPY_MOVE(Connection)

    const Dialect& dialect() const { return *dialect_; }

    /// Runs a statement with its values bound in order; raises the failure text, a carriage return and the driver's
    /// message.
    QSqlQuery exec(const QString& statement, const QVariantList& values, const QString& failureText) const;
    /// Runs an insert built by Dialect::insertReturningKey and gives the new key; raises when it cannot be read back,
    /// so that the caller's transaction undoes the insert.
    int insert(const QString& statement, const QVariantList& values, const QString& failureText) const;
    /// Runs a script of several statements as one batch, binding nothing.
    void execBatch(const QString& script, const QString& failureText) const;

    void begin(const QString& failureText);
    void commit(const QString& failureText);
    void rollback() noexcept;

private:
    QString name_;
    std::unique_ptr<Dialect> dialect_;
};

/// Rolls back unless committed.
class Transaction {
public:
    Transaction(Connection& connection, const QString& failureText);
    ~Transaction();
    Q_DISABLE_COPY_MOVE(Transaction)

    void commit();

private:
    Connection& connection_;
    QString failureText_;
    bool open_ = true;
};

/// A null of the given type, as the driver must be told how to bind it.
template <typename T>
QVariant nullOf()
{
    return QVariant(QMetaType::fromType<T>());
}

template <typename T>
QVariant bind(const std::optional<T>& value)
{
    return value ? QVariant::fromValue(*value) : nullOf<T>();
}

} // namespace tarvo::store::sql
