// The layout of the supplied dictionary tables: the columns that the program's tables of the folder dane have.
#pragma once

#include <QList>
#include <QString>

namespace tarvo::dictionaries {

enum class ColumnType {
    Character,         // padded with blanks to its width
    VariableCharacter, // held without padding, for the texts that a pick list joins to others untrimmed
    Logical,           // "T" or "F" in the text table
};

struct SuppliedColumn {
    QString name;
    ColumnType type = ColumnType::Character;
    int width = 0;
};

struct SuppliedTableLayout {
    QString name;
    QList<SuppliedColumn> columns;
};

/// One layout for each supplied dictionary, in the order of suppliedDictionaryNames(); the columns in the order of
/// the text table's header.
const QList<SuppliedTableLayout>& suppliedTableLayouts();

/// Writes every supplied dictionary as a table file NAME.dbf into the folder, in its stored order. Refuses to
/// replace a table that is there already; a table that fails part-way is removed again.
void writeSuppliedTables(const QString& folder);

} // namespace tarvo::dictionaries
