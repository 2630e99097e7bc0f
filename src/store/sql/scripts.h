// The SQL scripts that create and upgrade a database, built into the program so that they always match it.
#pragma once

#include <QString>

namespace tarvo::store::sql {

/// The text of a script by its file name, as "CreateTables.sql" or "upgrade8a.sql"; raises when there is none.
QString script(const QString& name);

} // namespace tarvo::store::sql
