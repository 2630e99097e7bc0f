/*
 * Checks the short pick lists that BuiltInLists creates in memory and the supplied currency table.
 * A test calls the dataCreate method of its list first, then fetches the cursor by name and reads
 * rows by index and field. Besides sample texts, the tests fix counts, code order and the longest
 * text, so that a dropped, added or cut row shows. The last two tests cover the containers
 * themselves: which set holds a cursor, and which values a list refuses.
 */
#include "support/testing.h"

#include "store/dictionaries/builtinlists.h"
#include "store/dictionaries/dictionarytable.h"

#include <map>

namespace tarvo::dictionaries {
namespace {

// Returns one field of all rows in row order, so an index into the result is also a row number of
// the list.
QStringList column(const BuiltInList& list, const QString& field)
{
    QStringList values;
    for (qsizetype row = 0; row < list.rowCount(); ++row)
        values.append(list.text(row, field));
    return values;
}

TEST(AgriculturalBranches, RunInSixBlocksOfCodes)
{
    BuiltInLists lists;
    lists.dataCreateDzr();
    const BuiltInList& branches = lists.cursor("c_dziarolne");
    ASSERT_EQ(branches.rowCount(), 46);
    QStringList expected;
    // The blocks hold 8, 3, 4, 2, 14 and 15 codes, together the 46 rows. The first pair is typed
    // so that the other braces can be deduced as pairs; padding turns 1 into "01".
    for (const auto& [first, last] : {std::pair{1, 8}, {21, 23}, {31, 34}, {41, 42}, {51, 64}, {71, 85}}) {
        for (int code = first; code <= last; ++code)
            expected.append(QString::number(code).rightJustified(2, '0'));
    }
    EXPECT_EQ(column(branches, "id"), expected);
    EXPECT_EQ(branches.text(0, "nazwa"), "01 - Szklarnie ogrzewane, Rośliny ozdobne");
    EXPECT_EQ(branches.text(45, "nazwa"), "85 - Pozostała hodowla poza gospodarstwem rolnym, Koty rasowe");
    const QStringList texts = column(branches, "nazwa");
    // section() from field 1 drops only the code before the first separator and keeps the later
    // one, so "31 - Owce - chów i hodowla" gives "Owce - chów i hodowla".
    EXPECT_EQ(texts[expected.indexOf("31")].section(" - ", 1), "Owce - chów i hodowla");
    EXPECT_EQ(texts[expected.indexOf("60")], "60 - Drób nieśny - kury (produkcja jaj konsumpcyjnych)");
    qsizetype longest = 0;
    for (qsizetype row = 0; row < texts.size(); ++row) {
        EXPECT_TRUE(texts[row].startsWith(expected[row] + " - "));
        longest = std::max(longest, texts[row].size());
    }
    // Pins the longest text exactly, so both a cut and a lengthened one are noticed.
    EXPECT_EQ(longest, 64);
}

TEST(ExpenseCodes, TopCodesNameTheKindsOfExpense)
{
    BuiltInLists lists;
    lists.dataCreateTow();
    const BuiltInList& codes = lists.cursor("c_towary");
    // The codes are unpadded and stand in numeric order; sorted as text, 10 would come directly
    // after 1.
    EXPECT_EQ(column(codes, "id"), QString("1 2 3 4 5 6 7 8 9 10").split(' '));
    EXPECT_EQ(codes.text(0, "nazwa"), "1 - Paliwo");
    EXPECT_EQ(codes.text(9, "nazwa"), "10 - Inne");
    EXPECT_EQ(codes.text(2, "nazwa").size(), 101);
}

TEST(Languages, StandInTheOrderOfTheirCodes)
{
    BuiltInLists lists;
    lists.dataCreateLan();
    const BuiltInList& languages = lists.cursor("c_languages");
    const QStringList codes = column(languages, "id");
    EXPECT_EQ(codes.join(' '), "bg cs da de el en es et fi fr ga hu it lt lv mt nl pl pt ro sk sl sv tr");
    // Row 5 is "en", counted from zero: the rows follow the codes and not the Polish names, by
    // which Angielski would come first of those checked here.
    EXPECT_EQ(languages.text(5, "nazwa"), "Angielski");
    EXPECT_EQ(languages.text(codes.indexOf("pl"), "nazwa"), "Polski");
    EXPECT_EQ(languages.text(codes.indexOf("lv"), "nazwa"), "Łotewski");
}

TEST(Currencies, MarkThoseOfTheEuropeanUnion)
{
    BuiltInLists lists;
    lists.dataCreateCur();
    const BuiltInList& currencies = lists.cursor("c_waluty");
    const QStringList codes = column(currencies, "id");
    ASSERT_EQ(codes.size(), 166);
    // Equality with a copy that was sorted and freed of duplicates proves two things at once: the
    // codes ascend and none occurs twice.
    QStringList sorted = codes;
    sorted.sort();
    sorted.removeDuplicates();
    EXPECT_EQ(sorted, codes);
    EXPECT_EQ(codes.first(), "AED");
    EXPECT_EQ(codes.last(), "ZWL");
    // Collected in row order, so the expected string lists the flagged codes alphabetically.
    QStringList european;
    for (qsizetype row = 0; row < currencies.rowCount(); ++row) {
        EXPECT_EQ(codes[row].size(), 3);
        if (currencies.flag(row, "ue"))
            european.append(codes[row]);
    }
    EXPECT_EQ(european.join(' '), "BGN CZK DKK EEK EUR GBP HUF LTL LVL PLN RON SEK");
}

TEST(CurrencyTable, NamesEachCurrencyAndWhereItIsPaid)
{
    const DictionaryTable& cur = suppliedDictionary("cur");
    std::map<QString, QString> shown;
    for (const QStringList& row : cur.rows()) {
        EXPECT_FALSE(row[cur.column("nazwa")].isEmpty()) << row[0].toStdString();
        // Palladium is no country's money.
        EXPECT_EQ(row[cur.column("kraj")].isEmpty(), row[0] == "XPD") << row[0].toStdString();
        // Builds the text as country, first field and name, keyed by the column kod. A missing
        // code gives an empty string below and fails there.
        shown[row[cur.column("kod")]] =
            row[cur.column("kraj")] + " (" + row[0] + " - " + row[cur.column("nazwa")] + ")";
    }
    EXPECT_EQ(shown["PLN"], "Polska (PLN - złoty polski)");
    EXPECT_EQ(shown["EUR"], "Unia Europejska (EUR - euro)");
    EXPECT_EQ(shown["USD"], "Stany Zjednoczone (USD - dolar amerykański)");
    EXPECT_EQ(shown["CHF"], "Szwajcaria (CHF - frank szwajcarski)");
}

TEST(BuiltInLists, ACursorBelongsToTheSetThatBuiltIt)
{
    BuiltInLists window;
    BuiltInLists other;
    window.dataCreateLan();
    EXPECT_TRUE(window.contains("c_languages"));
    EXPECT_FALSE(other.contains("c_languages"));
    // Creating the list in one set must not open it in another, even while both exist.
    EXPECT_ERROR(other.cursor("c_languages"), "Kursor c_languages nie jest otwarty.");
    window.close("c_languages");
    EXPECT_FALSE(window.contains("c_languages"));
}

TEST(BuiltInList, RefusesValuesThatDoNotFitItsFields)
{
    // A character field two wide and a logical one, enough to provoke each refusal below.
    BuiltInList list("c_test", {{"id", FieldType::Character, 2}, {"ue", FieldType::Logical, 1}});
    list.append({QString("PL"), true});
    // Three characters exceed the width of two, and the value is refused rather than cut to "PO".
    EXPECT_ERROR(list.append({QString("POL"), true}), "nie mieści się w polu c_test.id");
    EXPECT_ERROR(list.append({QString("PL")}), "ma 2 pól, a wiersz 1 wartości");
    // The text "T" is no substitute for a bool, although table texts elsewhere write true that
    // way.
    EXPECT_ERROR(list.append({QString("PL"), QString("T")}), "Pole c_test.ue jest logiczne");
    // Rows are indexed from zero but reported from one, so index 1 is named as row 2.
    EXPECT_ERROR(list.value(1, "id"), "nie ma wiersza 2");
    EXPECT_ERROR(list.value(0, "kod"), "nie ma pola kod");
    // The three refused rows have left nothing behind; only the first remains.
    EXPECT_EQ(list.rowCount(), 1);
}

} // namespace
} // namespace tarvo::dictionaries
