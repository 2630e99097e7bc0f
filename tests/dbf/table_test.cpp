#include "support/testing.h"

#include "dbf/table.h"

#include <QTemporaryDir>

namespace tarvo::dbf {
namespace {

TEST(Table, Placeholder)
{
    QTemporaryDir folder;
    Table::create(folder.filePath("t.dbf"), {{{"id", FieldType::Integer}}, {}});
    Table table(folder.filePath("t.dbf"));
    EXPECT_EQ(table.recordCount(), 0u);
}

} // namespace
} // namespace tarvo::dbf
