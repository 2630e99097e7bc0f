// Bringing an SQL Server database of an older structure to the current one, step by step.
#pragma once

#include <QString>

namespace tarvo::store::sql {

/// The structure version that this program works with.
constexpr int currentVersion = 8;

/// Runs every step above the database's version, each in a transaction of its own that also advances "db_ver", with
/// the database in single-user mode throughout; a failing step is rolled back and ends the upgrade with its error.
void upgradeDatabase(const QString& connectionString);

} // namespace tarvo::store::sql
