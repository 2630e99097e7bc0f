/*
 * Checks how tab-separated dictionary text is parsed, which damage makes the parser refuse it, and
 * whether the supplied dictionaries fit their declared layouts. The parser is tested on short
 * literal texts; the supplied tables are then walked column by column against names, types and
 * widths.
 */
#include "support/testing.h"

#include "store/dictionaries/dictionarytable.h"
#include "store/dictionaries/suppliedtables.h"

#include <QSet>

namespace tarvo::dictionaries {
namespace {

TEST(DictionaryTable, ReadsColumnsAndRowsInStoredOrder)
{
    // The first row ends in CR LF and the second in LF alone, and the CR must not end up in the
    // last field. The tab at the end of the second row yields an empty third field, not a missing
    // one.
    const DictionaryTable table =
        DictionaryTable::parse("kra", "kod\tnazwa\tkod_ue\nPL\tPolska\tPL\r\nCH\tSzwajcaria\t\n");
    EXPECT_EQ(table.columns(), (QStringList{"kod", "nazwa", "kod_ue"}));
    ASSERT_EQ(table.rows().size(), 2);
    EXPECT_EQ(table.rows()[0], (QStringList{"PL", "Polska", "PL"}));
    EXPECT_EQ(table.rows()[1], (QStringList{"CH", "Szwajcaria", ""}));
    EXPECT_EQ(table.column("nazwa"), 1);
    EXPECT_ERROR(table.column("ue"), "DictionaryRead(): Słownik kra nie ma kolumny ue.");
}

TEST(DictionaryTable, RefusesADamagedTable)
{
    // Row numbers in the messages start at 1 below the header. An empty line isn't skipped but
    // counts as a row with one column, and the byte C4 begins a two-byte UTF-8 sequence that the
    // line feed cuts short.
    const std::pair<const char*, const char*> cases[] = {
        {"kod\tnazwa\nPL\n", "wiersz 1 ma 1 kolumn zamiast 2"},
        {"kod\tnazwa\nPL\tPolska\tPL\n", "wiersz 1 ma 3 kolumn zamiast 2"},
        {"kod\tnazwa\nPL\tPolska", "ostatni wiersz nie jest zakończony"},
        {"kod\tkod\nPL\tPL\n", "nagłówek"},
        {"kod\t\nPL\tPL\n", "nagłówek"},
        {"kod\tnazwa\nPL\tPolska \n", "odstępem"},
        {"kod\tnazwa\nPL\tPolska\n\n", "wiersz 2 ma 1 kolumn"},
        {"kod\tnazwa\nPL\tPolsk\xc4\n", "UTF-8"},
    };
    for (const auto& [text, problem] : cases)
        EXPECT_ERROR(DictionaryTable::parse("kra", text), problem) << text;
}

TEST(SuppliedTables, EveryDictionaryFitsItsLayout)
{
    QStringList layoutNames;
    for (const SuppliedTableLayout& layout : suppliedTableLayouts())
        layoutNames.append(layout.name);
    ASSERT_EQ(layoutNames, suppliedDictionaryNames());

    for (const SuppliedTableLayout& layout : suppliedTableLayouts()) {
        SCOPED_TRACE(layout.name.toStdString());
        const DictionaryTable& table = suppliedDictionary(layout.name);
        QStringList columns;
        for (const SuppliedColumn& column : layout.columns)
            columns.append(column.name);
        // This has to stop the test on a mismatch, because the loop below uses a field's position
        // in the row as an index into the layout's columns.
        ASSERT_EQ(table.columns(), columns);
        EXPECT_FALSE(table.rows().isEmpty());
        for (const QStringList& row : table.rows()) {
            for (qsizetype i = 0; i < row.size(); ++i) {
                const SuppliedColumn& column = layout.columns[i];
                if (column.type == ColumnType::Logical) {
                    EXPECT_TRUE(row[i] == "T" || row[i] == "F") << row.join(' ').toStdString();
                } else {
                    // The width is compared with the length in UTF-16 units, so a letter such as Ż
                    // counts as one although it takes two bytes in UTF-8.
                    EXPECT_LE(row[i].size(), column.width) << row.join(' ').toStdString();
                }
            }
        }
        // The code is the key of every table.
        const qsizetype key = table.columns().indexOf("kod");
        QSet<QString> keys;
        for (const QStringList& row : table.rows())
            keys.insert(row[key]);
        // A repeated code would leave the set smaller than the table.
        EXPECT_EQ(keys.size(), table.rows().size());
    }
    EXPECT_ERROR(suppliedDictionary("frt"), "DictionaryRead(): Brak słownika frt.");
}

} // namespace
} // namespace tarvo::dictionaries
