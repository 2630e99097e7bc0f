/*
 * Turns a data-source string into separate public fields and back. parse() resets the object,
 * picks the kind by the prefix and, for ODBC, sorts the items into the fields through the keys
 * table. toString() goes the other way by way of odbcConnectionString(), which calls
 * getOdbcDriver() when no driver is named. The fields are plain state between the two directions,
 * so a caller may change them after parse() and before the string is built.
 */
#include "core/qsconnstring.h"

#include "core/error.h"
#include "core/odbcitems.h"

#include <array>

namespace tarvo {
namespace {

/// Newest first. The old "SQL Server" driver that every Windows carries is not one of them: it lacks the newer
/// column types, so a store is never opened through it unless a data-source string names it.
constexpr std::array<const char*, 9> sqlServerDrivers = {"ODBC Driver 18 for SQL Server",
    "ODBC Driver 17 for SQL Server", "ODBC Driver 13.1 for SQL Server", "ODBC Driver 13 for SQL Server",
    "ODBC Driver 11 for SQL Server", "SQL Server Native Client 11.0", "SQL Server Native Client 10.0",
    "SQL Native Client", "FreeTDS"};

/// The items that a data-source string sets, in the order in which an item's name is matched against them.
enum class Key { Driver, Server, Database, TrustedConnection, Uid, Pwd, App, Wsid };
// The names are in upper case because parse() raises an item's name before matching. Each is
// matched as a prefix, so "Server Name" also sets the server.
constexpr std::array<std::pair<const char*, Key>, 8> keys = {{{"DRIVER", Key::Driver}, {"SERVER", Key::Server},
    {"DATABASE", Key::Database}, {"TRUSTED_CONNECTION", Key::TrustedConnection}, {"UID", Key::Uid}, {"PWD", Key::Pwd},
    {"APP", Key::App}, {"WSID", Key::Wsid}}};

} // namespace

QsConnString::QsConnString(DriverList installedDrivers)
    : installedDrivers_(std::move(installedDrivers))
{
}

void QsConnString::clear()
{
    // The driver list is moved out first, since assigning a fresh object would replace it with an
    // empty one.
    DriverList drivers = std::move(installedDrivers_);
    *this = QsConnString(std::move(drivers));
    // A fresh object has the kind None, so the kind is set after the assignment.
    dataType = DataType::Native;
}

void QsConnString::parse(QStringView text)
{
    // This runs before the prefix is checked, so a text of neither kind raises with the former
    // parts already gone. It also sets the kind that the NATIVE branch relies on.
    clear();
    const qsizetype firstSemicolon = text.indexOf(u';');
    // The prefix is case-sensitive. For "NATIVE;C:\data" the semicolon is at 6 and the folder is
    // everything from 7 on, later semicolons included.
    if (text.startsWith(u"NATIVE")) {
        // Without a ";" there is no folder.
        dbfPath = firstSemicolon < 0 ? QString() : text.sliced(firstSemicolon + 1).toString();
        return;
    }
    if (!text.startsWith(u"ODBC"))
        throw Error("Parse(): Niewłaściwy typ danych.");
    dataType = DataType::Odbc;
    const QStringView items = firstSemicolon < 0 ? QStringView() : text.sliced(firstSemicolon + 1);
    for (const odbc::Item& read : odbc::parseItems(items)) {
        const QString name = read.name.toUpper();
        const auto key = std::find_if(keys.begin(), keys.end(),
            [&](const auto& candidate) { return name.startsWith(QLatin1StringView(candidate.first)); });
        // An item outside the table is dropped and does not come back in toString().
        if (key == keys.end())
            continue;
        // When two items match the same key, the later one in the list overwrites the earlier.
        switch (key->second) {
        case Key::Driver:
            odbcDriver = read.value;
            break;
        case Key::Server:
            odbcServer = read.value;
            break;
        case Key::Database:
            odbcDatabase = read.value;
            break;
        case Key::TrustedConnection:
            // Only a value that begins with "yes", in any case, turns this on; any other value
            // leaves the login in use.
            odbcTrustedConnection = read.value.toUpper().startsWith(u"YES");
            break;
        case Key::Uid:
            odbcUid = read.value;
            break;
        case Key::Pwd:
            odbcPwd = read.value;
            break;
        case Key::App:
            odbcApp = read.value;
            break;
        case Key::Wsid:
            odbcWsid = read.value;
            break;
        }
    }
}

std::optional<QString> QsConnString::toString(Password password) const
{
    switch (dataType) {
    case DataType::Native:
        return "NATIVE;" + dbfPath;
    case DataType::Odbc:
        return "ODBC;" + odbcConnectionString(password);
    case DataType::None:
        break;
    }
    return std::nullopt;
}

QString QsConnString::odbcConnectionString(Password password) const
{
    if (dataType != DataType::Odbc)
        return {};
    // A driver of blanks counts as none. The lookup can raise, so building the string can fail
    // where no driver is installed.
    QString text = odbc::itemText("Driver", odbcDriver.trimmed().isEmpty() ? getOdbcDriver() : odbcDriver);
    // The server is written even when empty, while a blank database, application or workstation is
    // left out.
    text += odbc::itemText("Server", odbcServer);
    if (!odbcDatabase.trimmed().isEmpty())
        text += odbc::itemText("Database", odbcDatabase);
    // With Windows authentication a login still held in the fields is not written.
    if (odbcTrustedConnection) {
        text += "Trusted_Connection=yes;";
    } else {
        text += odbc::itemText("Uid", odbcUid);
        if (password == Password::Included)
            text += odbc::itemText("Pwd", odbcPwd);
    }
    if (!odbcApp.trimmed().isEmpty())
        text += odbc::itemText("App", odbcApp);
    if (!odbcWsid.trimmed().isEmpty())
        text += odbc::itemText("Wsid", odbcWsid);
    return text;
}

QString QsConnString::getSummary() const
{
    // Each pair becomes caption, CR, value and two CRs, so a blank line follows every value.
    const auto lines = [](std::initializer_list<std::pair<QString, QString>> pairs) {
        QString text;
        for (const auto& [caption, value] : pairs)
            text += caption + u'\r' + value + QStringLiteral("\r\r");
        return text;
    };
    switch (dataType) {
    case DataType::Native:
        return lines({{"Baza danych:", "Tabele lokalne (Pliki DBF)"}, {"Lokalizacja:", dbfPath}});
    case DataType::Odbc:
        return lines({{"Baza danych:", "Microsoft SQL Server"}, {"Nazwa serwera:", odbcServer},
            {"Nazwa bazy danych:", odbcDatabase}});
    case DataType::None:
        break;
    }
    return {};
}

QString QsConnString::getOdbcDriver() const
{
    // Calling an empty std::function would throw std::bad_function_call, so a missing list counts
    // as no drivers and ends in the Error below.
    const QStringList installed = installedDrivers_ ? installedDrivers_() : QStringList();
    // The order of the table decides, not that of the installed list: with "FreeTDS" and "ODBC
    // Driver 17 for SQL Server" both present, the latter is returned.
    for (const char* driver : sqlServerDrivers)
        if (installed.contains(QLatin1StringView(driver), Qt::CaseInsensitive))
            return QString::fromLatin1(driver);
    throw Error("Nie znaleziono właściwego sterownika ODBC dla SQL Server'a");
}

} // namespace tarvo
