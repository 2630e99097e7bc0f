/*
 * Checks the reading of ODBC connection strings into names and values, and the writing of single
 * items so that special characters survive being read again.
 */
#include "support/testing.h"

#include "core/odbcitems.h"

namespace tarvo::odbc {
namespace {

// Flattens each item to its name and value around a bar, so that a case can list plain strings.
QStringList read(const QString& text)
{
    QStringList items;
    for (const Item& item : parseItems(text))
        items << item.name + '|' + item.value;
    return items;
}

TEST(OdbcItems, ReadsNamesValuesAndBraces)
{
    // In braces a semicolon is part of the value and }} means }, so {Tar;vo}}x} gives Tar;vo}x,
    // and the text after the closing brace is dropped. An empty item ends the reading, while one
    // without a name or an equals sign is skipped. A brace that is never closed is an ordinary
    // character.
    const std::vector<std::pair<QString, QStringList>> cases{
        {" Driver = SQL Server ;Server=a", {"Driver|SQL Server", "Server|a"}},
        {"Database={Tar;vo}}x} zbędne;Uid=ala;", {"Database|Tar;vo}x", "Uid|ala"}},
        {"Pwd={ spacje };", {"Pwd| spacje "}},
        {"Server=a;;Database=b", {"Server|a"}},
        {"bez wartości;=sierota;Server=a", {"Server|a"}},
        {"Database={niedomknięte;Uid=ala", {"Database|{niedomknięte", "Uid|ala"}},
        {"", {}},
    };
    for (const auto& [text, items] : cases)
        EXPECT_EQ(read(text), items) << text.toStdString();
}

TEST(OdbcItems, WritesWhatReadsBack)
{
    EXPECT_EQ(itemText("Server", " srv "), "Server=srv;");
    EXPECT_EQ(itemText("Pwd", "a;b{c}"), "Pwd={a;b{c}}};");
    for (const QString value : {"a;b{c}", "}", "{x}", "zwykła wartość"})
        EXPECT_EQ(parseItems(itemText("Pwd", value)).front().value, value);
}

} // namespace
} // namespace tarvo::odbc
