/*
 * Writes the supplied dictionaries as dbf files into a temporary folder and reads them back.
 * Layout, text table and file are compared field by field and record by record, in the same order.
 * A second test proves that an existing file stops the writing and keeps its content.
 */
#include "support/testing.h"

#include "dbf/table.h"
#include "store/dictionaries/dictionarytable.h"
#include "store/dictionaries/suppliedtables.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace tarvo::dictionaries {
namespace {

TEST(SuppliedTables, AreWrittenAsTableFilesInTheirStoredOrder)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    writeSuppliedTables(folder.path());
    for (const SuppliedTableLayout& layout : suppliedTableLayouts()) {
        SCOPED_TRACE(layout.name.toStdString());
        const DictionaryTable& text = suppliedDictionary(layout.name);
        dbf::Table table(QDir(folder.path()).filePath(layout.name + ".dbf"), dbf::OpenMode::ReadOnly);
        // Must stop the test on a mismatch, because the loops below index the file's fields by the
        // layout's columns.
        ASSERT_EQ(table.fields().size(), layout.columns.size());
        for (qsizetype i = 0; i < layout.columns.size(); ++i) {
            EXPECT_EQ(table.fields()[i].name.toLower(), layout.columns[i].name);
            EXPECT_EQ(table.fields()[i].width, layout.columns[i].width);
        }
        // Guards the scan below, whose running number indexes the text rows and would pass their
        // end if the file held more records.
        ASSERT_EQ(table.recordCount(), quint32(text.rows().size()));
        quint32 number = 0;
        table.scan([&](const dbf::Record& record) {
            const QStringList& row = text.rows()[number++];
            for (qsizetype i = 0; i < row.size(); ++i) {
                const dbf::Value value = record.value(int(i));
                // The text tables keep a logical value as a letter, where "T" is true and anything
                // else false; the file gives a real bool.
                if (layout.columns[i].type == ColumnType::Logical) {
                    EXPECT_EQ(std::get<bool>(value), row[i] == "T");
                } else {
                    EXPECT_EQ(std::get<QString>(value), row[i]);
                }
            }
            return true;
        });
    }
}

TEST(SuppliedTables, AreNeverWrittenOverExistingOnes)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile existing(QDir(folder.path()).filePath("gmi.dbf"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("own");
    // Closing flushes the bytes to disk before the writer meets the file.
    existing.close();
    EXPECT_ERROR(writeSuppliedTables(folder.path()), "WriteSuppliedTables(): Tabela");
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), "own");
}

} // namespace
} // namespace tarvo::dictionaries
