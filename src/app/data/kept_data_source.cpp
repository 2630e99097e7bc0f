#include "app/data/kept_data_source.h"

#include "core/error.h"
#include "core/qsconnstring.h"

namespace tarvo::app {
namespace {

const QString passwordSecret = QStringLiteral("DataSource/Pwd");

/// The driver named in the string is kept as it stands: no driver is looked for.
QsConnString parsed(const QString& dataSource)
{
    QsConnString connection([] { return QStringList(); });
    connection.parse(dataSource);
    return connection;
}

bool hasLogin(const QsConnString& connection)
{
    return connection.dataType == QsConnString::DataType::Odbc && !connection.odbcTrustedConnection
        && !connection.odbcUid.isEmpty();
}

std::optional<QString> text(const QsConnString& connection, QsConnString::Password password)
{
    try {
        return connection.toString(password);
    } catch (const Error&) {
        return std::nullopt;
    }
}

} // namespace

std::optional<QString> dataSourceToKeep(const QString& dataSource, Secrets& secrets)
{
    QsConnString connection;
    try {
        connection = parsed(dataSource);
    } catch (const Error&) {
        return std::nullopt;
    }
    const std::optional<QString> kept = text(connection, QsConnString::Password::Omitted);
    if (!kept)
        return std::nullopt;
    if (hasLogin(connection) && !connection.odbcPwd.isEmpty())
        secrets.write(passwordSecret, connection.odbcPwd);
    else
        secrets.remove(passwordSecret);
    return kept;
}

std::optional<QString> dataSourceKept(const QString& stored, Secrets& secrets)
{
    QsConnString connection;
    try {
        connection = parsed(stored);
    } catch (const Error&) {
        return stored;
    }
    if (!hasLogin(connection) || !connection.odbcPwd.isEmpty())
        return stored;
    const std::optional<QString> password = secrets.read(passwordSecret);
    if (!password || password->isEmpty())
        return std::nullopt;
    connection.odbcPwd = *password;
    return text(connection, QsConnString::Password::Included);
}

std::pair<QString, QString> loginOf(const QString& dataSource)
{
    try {
        const QsConnString connection = parsed(dataSource);
        return {connection.odbcUid, connection.odbcServer};
    } catch (const Error&) {
        return {};
    }
}

QString withPassword(const QString& dataSource, const QString& password)
{
    try {
        QsConnString connection = parsed(dataSource);
        connection.odbcPwd = password;
        return text(connection, QsConnString::Password::Included).value_or(dataSource);
    } catch (const Error&) {
        return dataSource;
    }
}

} // namespace tarvo::app
