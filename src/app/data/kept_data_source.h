// The option "DataSource" without the SQL Server login's password, which the keyring keeps instead.
#pragma once

#include "app/data/secrets.h"

#include <QString>

#include <optional>

namespace tarvo::app {

/// The string to store as the option: the login's password goes to the keyring, and is dropped from it for a store
/// without one. Nothing when the string cannot be read back.
std::optional<QString> dataSourceToKeep(const QString& dataSource, Secrets& secrets);

/// The stored string with the login's password put back from the keyring. A stored string that still carries its
/// password opens as it stands. Nothing when a login names no password and the keyring has none: then it is asked.
std::optional<QString> dataSourceKept(const QString& stored, Secrets& secrets);

/// The login the password is asked for: the user and the server.
std::pair<QString, QString> loginOf(const QString& dataSource);
/// The string with the password typed.
QString withPassword(const QString& dataSource, const QString& password);

} // namespace tarvo::app
