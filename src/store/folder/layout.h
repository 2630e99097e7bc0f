// The table files of a folder store: their names and the columns and tags of the current structure.
#pragma once

#include "dbf/table.h"

#include <QString>
#include <QStringList>

namespace tarvo::store::folder {

inline const QString companiesFile = "fir.dbf";
inline const QString declarationsFile = "frm.dbf";

/// The six files that are the whole store, in the order in which a backup holds them.
QStringList storeFiles();

dbf::TableDefinition companiesDefinition();
dbf::TableDefinition declarationsDefinition();

QList<dbf::Tag> companiesTags();
QList<dbf::Tag> declarationsTags();

} // namespace tarvo::store::folder
