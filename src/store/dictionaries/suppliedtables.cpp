// The columns of the supplied dictionary tables.
#include "store/dictionaries/suppliedtables.h"

#include "core/error.h"
#include "dbf/table.h"
#include "store/dictionaries/dictionarytable.h"

#include <QDir>
#include <QFile>

namespace tarvo::dictionaries {
namespace {

constexpr auto fixed = ColumnType::Character;
constexpr auto variable = ColumnType::VariableCharacter;

dbf::Field tableField(const SuppliedColumn& column)
{
    dbf::Field field;
    field.name = column.name;
    switch (column.type) {
    case ColumnType::Character:
        field.type = dbf::FieldType::Character;
        break;
    case ColumnType::VariableCharacter:
        field.type = dbf::FieldType::Varchar;
        break;
    case ColumnType::Logical:
        field.type = dbf::FieldType::Logical;
        break;
    }
    field.width = column.width;
    return field;
}

dbf::Value tableValue(const SuppliedColumn& column, const QString& text)
{
    if (column.type != ColumnType::Logical)
        return text;
    if (text != "T" && text != "F")
        throw Error(QStringLiteral("WriteSuppliedTables(): Wartość \"%1\" kolumny %2 nie jest T ani F.")
                        .arg(text, column.name));
    return text == "T";
}

void writeTable(const SuppliedTableLayout& layout, const QString& path)
{
    const DictionaryTable& table = suppliedDictionary(layout.name);
    QStringList names;
    dbf::TableDefinition definition;
    for (const SuppliedColumn& column : layout.columns) {
        names.append(column.name);
        definition.fields.append(tableField(column));
    }
    if (table.columns() != names)
        throw Error(QStringLiteral("WriteSuppliedTables(): Kolumny słownika %1 nie odpowiadają opisowi tabeli.")
                        .arg(layout.name));
    dbf::Table::create(path, definition);
    dbf::Table file(path, dbf::OpenMode::Exclusive);
    for (const QStringList& row : table.rows()) {
        dbf::Changes values;
        for (qsizetype i = 0; i < row.size(); ++i)
            values.append({layout.columns[i].name, tableValue(layout.columns[i], row[i])});
        file.append(values);
    }
}

} // namespace

const QList<SuppliedTableLayout>& suppliedTableLayouts()
{
    // Widths hold the longest value with room to spare where the forms leave it; the codes fill theirs exactly.
    static const QList<SuppliedTableLayout> layouts = {
        {"cur", {{"kod", fixed, 3}, {"kraj", fixed, 50}, {"nazwa", fixed, 60}, {"ue", ColumnType::Logical, 1}}},
        {"dpr", {{"kod", fixed, 2}, {"nazwa", variable, 240}}},
        // The municipality pick list shows the name, ", " and the code as stored: the name must carry no padding.
        // The declaration windows copy it into name fields of 36 characters.
        {"gmi", {{"kod", fixed, 7}, {"nazwa", variable, 36}}},
        {"kra", {{"kod", fixed, 2}, {"nazwa", variable, 50}, {"kod_ue", fixed, 2}}},
        {"lan", {{"kod", fixed, 2}, {"nazwa", fixed, 20}}},
        // A class code has four characters, a subclass code five: the pick lists join them untrimmed.
        {"pkd", {{"typ", fixed, 1}, {"kod", variable, 5}, {"nazwa", variable, 200}}},
        {"tow", {{"typ", fixed, 1}, {"kod", variable, 8}, {"nazwa", variable, 254}}},
        {"usk", {{"kod", fixed, 4}, {"nazwa", fixed, 50}, {"miasto", fixed, 50}, {"naczelnik", fixed, 100}}},
    };
    return layouts;
}

void writeSuppliedTables(const QString& folder)
{
    for (const SuppliedTableLayout& layout : suppliedTableLayouts()) {
        const QString path = QDir(folder).filePath(layout.name + ".dbf");
        if (QFile::exists(path))
            throw Error(
                QStringLiteral("WriteSuppliedTables(): Tabela %1 już istnieje.").arg(QDir::toNativeSeparators(path)));
        try {
            writeTable(layout, path);
        } catch (...) {
            // Half a dictionary is worse than none: the program would offer a pick list that lacks rows.
            QFile::remove(path);
            throw;
        }
    }
}

} // namespace tarvo::dictionaries
