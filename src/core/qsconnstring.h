// The data-source string that names the data store: a folder of local tables or an SQL Server database over ODBC.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace tarvo {

/// Takes a data-source string apart, builds it from its parts and describes it to the user. The string is
/// "NATIVE;" + folder, or "ODBC;" + an ODBC connection string of Name=value items each ended by ";". A value that
/// holds ";", "{" or "}" is written in braces with "}" doubled, as ODBC quotes it.
///
/// The password of an SQL Server login never leaves this class but through toString() and odbcConnectionString()
/// with Password::Included: a string that is kept or shown is built without it, and the password comes back from
/// wherever it is kept by setting odbcPwd.
class QsConnString {
public:
    enum class DataType { None, Native, Odbc };
    enum class Password { Included, Omitted };
    /// The names of the installed ODBC drivers.
    using DriverList = std::function<QStringList()>;

    /// The installed drivers are asked for whenever the string is built without a driver named.
    explicit QsConnString(DriverList installedDrivers = {});

    DataType dataType = DataType::None;
    QString dbfPath;
    /// Empty: the best SQL Server driver installed, getOdbcDriver().
    QString odbcDriver;
    QString odbcServer;
    QString odbcDatabase;
    /// Windows authentication in place of a login and password.
    bool odbcTrustedConnection = false;
    QString odbcUid;
    QString odbcPwd;
    /// The application and the workstation as the server reports them.
    QString odbcApp;
    QString odbcWsid;

    /// Clears, then fills the parts from a data-source string; one of neither kind raises.
    void parse(QStringView text);
    /// The data-source string; nothing before the kind is set.
    std::optional<QString> toString(Password password = Password::Included) const;
    /// Local tables in no folder yet.
    void clear();
    /// The part after "ODBC;", which ODBC connects with; empty unless the kind is ODBC.
    QString odbcConnectionString(Password password = Password::Included) const;
    /// Caption and value lines for the data dialogs; never the login or the password.
    QString getSummary() const;
    /// The newest SQL Server driver installed; raises when there is none.
    QString getOdbcDriver() const;

private:
    DriverList installedDrivers_;
};

} // namespace tarvo
