/*
 * Writes rows through Table and reads them back, mostly through a second handle so that the values
 * come from the files. Covered are the kinds of values with their empty and NULL forms, memos kept
 * byte for byte, changes and deletion marks, and the errors for values that do not fit. The rest
 * deals with the files themselves: when the memo file is needed, names in another case, and
 * creating a table. At the end a separate Python reader confirms that others can read the result.
 */
#include "support/testing.h"

#include "core/files.h"
#include "dbf/table.h"
#include "fixture.h"

#include <QFile>
#include <QProcess>

namespace tarvo::dbf {
namespace {

using test::SampleFolder;
using test::sampleRow;

TEST(Table, KeepsEveryKindOfValue)
{
    SampleFolder folder;
    // The length is given because the data contains a zero byte, where the constructor would
    // otherwise stop. 48 reaches past that zero and the 0xFF after it, two bytes that a text
    // conversion could spoil.
    const QByteArray signature("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<a>\xC5\x82\0\xFF</a>\n", 48);
    {
        Table table = folder.open();
        Record first = table.append(sampleRow("CIT-8", "Zażółć gęślą jaźń"));
        EXPECT_EQ(first.number(), 1u);
        EXPECT_EQ(std::get<qint32>(first.value("id")), 1);
        // Names no id and leaves out several columns. The table assigns the id itself, 2 after the
        // 1 of the first row, and the columns left out are checked at the end of the test.
        Changes second = {{"firid", Null()}, {"typ", QString("IFT-2R")}, {"okres", QString("202401")},
            {"opis", QString(20, QChar(u'ś'))}, {"attach", signature}, {"form", QString(5000, QChar(u'Ł'))},
            {"sentdate", QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59))}};
        EXPECT_EQ(std::get<qint32>(table.append(second).value("id")), 2);
    }
    // The first handle closed with its block, so what follows depends on the files alone.
    Table table = folder.open(OpenMode::ReadOnly);
    ASSERT_EQ(table.recordCount(), 2u);
    const Record first = table.read(1, true);
    EXPECT_EQ(std::get<qint32>(first.value("firid")), 7);
    // The column is ten characters wide, yet the text comes back without the spaces that fill it.
    EXPECT_EQ(std::get<QString>(first.value("typ")), "CIT-8");
    EXPECT_EQ(first.value("okres"), Value(Null()));
    EXPECT_EQ(std::get<QString>(first.value("opis")), "Zeznanie roczne");
    EXPECT_EQ(std::get<QDateTime>(first.value("data")), QDateTime(QDate(2024, 3, 31), QTime(12, 30, 15)));
    EXPECT_EQ(std::get<QString>(first.value("form")), "Zażółć gęślą jaźń");
    EXPECT_EQ(first.value("attach"), Value(Null()));
    EXPECT_EQ(first.value("sentdate"), Value(Null()));
    EXPECT_EQ(std::get<Decimal>(first.value("kwota")), -1234.56_dec);
    EXPECT_EQ(std::get<QDate>(first.value("dzien")), QDate(2024, 1, 2));
    EXPECT_EQ(std::get<Decimal>(first.value("stawka")), 0.15_dec);
    EXPECT_TRUE(std::get<bool>(first.value("ok")));
    EXPECT_FALSE(first.isDeleted());

    const Record second = table.read(2, true);
    EXPECT_EQ(second.value("firid"), Value(Null()));
    EXPECT_EQ(std::get<QString>(second.value("opis")), QString(20, QChar(u'ś')));
    EXPECT_EQ(std::get<QByteArray>(second.value("attach")), signature);
    EXPECT_EQ(std::get<QString>(second.value("form")), QString(5000, QChar(u'Ł')));
    EXPECT_EQ(std::get<QDateTime>(second.value("sentdate")), QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59)));
    // Columns not named in the append take an empty value, not NULL: no date, no time, and false
    // for ok. Only firid, which was set to Null, is NULL among the second row's values checked
    // here.
    EXPECT_EQ(second.value("data"), Value(QDateTime()));
    EXPECT_EQ(second.value("dzien"), Value(QDate()));
    EXPECT_FALSE(std::get<bool>(second.value("ok")));
}

TEST(Table, KeepsSignedDocumentsByteForByte)
{
    SampleFolder folder;
    // The literal is split before the "d" because d is a hexadecimal digit and would be read as
    // part of the escape \xB3.
    QByteArray receipt = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Potwierdzenie>\xC5\x81\xC3\xB3"
                         "d\xC5\xBA";
    // A megabyte of filler makes the memo far larger than a row, and the mixed line breaks, \n
    // above and \r\n here, must both survive.
    receipt += QByteArray(1 << 20, 'x') + "\r\n</Potwierdzenie>";
    {
        Table table = folder.open();
        table.append(sampleRow("CIT-8", ""));
        // Bytes given to a text memo are stored as they are, without passing through the code
        // page.
        table.update(1, {{"form", receipt}});
    }
    Table table = folder.open(OpenMode::ReadOnly);
    // The row is read without its memos; memoBytes and memo then fetch the one column that is
    // asked for.
    const Record record = table.read(1);
    EXPECT_EQ(table.memoBytes(record, record.column("form")), receipt);
    // As text, each byte becomes one character. Decoding the three two-byte letters as UTF-8 would
    // make the text three characters shorter than the receipt.
    EXPECT_EQ(std::get<QString>(table.memo(record, record.column("form"))).size(), receipt.size());
}

TEST(Table, ChangesAndMarksRows)
{
    SampleFolder folder;
    Table table = folder.open();
    table.append(sampleRow("CIT-8", "pierwszy"));
    table.append(sampleRow("CIT-8", "drugi"));
    // Sets three columns and leaves the others: typ is still CIT-8 below. An empty text and NULL
    // are written side by side and must remain different.
    table.update(1, {{"form", QString("nowy")}, {"opis", QString()}, {"firid", Null()}});
    table.setDeleted(2, true);

    Table again = folder.open();
    const Record first = again.read(1, true);
    EXPECT_EQ(std::get<QString>(first.value("form")), "nowy");
    EXPECT_EQ(std::get<QString>(first.value("opis")), "");
    EXPECT_EQ(first.value("firid"), Value(Null()));
    EXPECT_EQ(std::get<QString>(first.value("typ")), "CIT-8");
    EXPECT_TRUE(again.read(2).isDeleted());
    // The mark is taken off through one handle and looked up through the other, which must not
    // answer from an older state.
    again.setDeleted(2, false);
    EXPECT_FALSE(table.read(2).isDeleted());
}

TEST(Table, RefusesValuesItCannotKeepWhole)
{
    SampleFolder folder;
    Table table = folder.open();
    table.append(sampleRow("CIT-8", "x"));
    // Kept so that the end of the test can show that none of the refused changes altered the table
    // file, not even by a row begun and given up.
    const QByteArray before = readFile(folder.path());
    // The euro sign exists in the table's code page and the Cyrillic letter does not, so the
    // message must name U+0416 and not U+20AC.
    EXPECT_ERROR(table.append(sampleRow("CIT-8", "znak \u20AC jest, a \u0416 nie")), "U+0416");
    EXPECT_ERROR(table.update(1, {{"typ", QString("CIT-8 \u2603")}}), "DbfWrite(): Pole TYP: znaku „☃”");
    // Eleven characters for a column of ten: the text is refused, not cut.
    EXPECT_ERROR(table.update(1, {{"typ", QString("12345678901")}}), "dłuższy niż 10");
    // NULL is an error in this column, although firid accepts it.
    EXPECT_ERROR(table.update(1, {{"typ", Null()}}), "NULL");
    EXPECT_ERROR(table.update(1, {{"typ", qint32(5)}}), "niewłaściwy rodzaj");
    // The number is 1234567890123 units with two decimals, that is 12345678901.23, which has too
    // many digits for the column.
    EXPECT_ERROR(table.update(1, {{"kwota", Decimal::fromUnits(1234567890123, 2)}}), "nie mieści się");
    EXPECT_ERROR(table.update(1, {{"brak", QString()}}), "nie ma pola brak");
    EXPECT_ERROR(table.update(3, {{"typ", QString()}}), "nie ma wiersza 3");
    EXPECT_ERROR(table.read(1).value(13), "nie ma pola numer 13");
    // A record made without a table has no columns, so even the first index is refused.
    EXPECT_ERROR(Record().value(0), "nie ma pola");
    EXPECT_ERROR(table.memoBytes(table.read(1), 0), "nie jest polem memo");
    EXPECT_EQ(readFile(folder.path()), before);
    // Gives the position of the first character the code page lacks: the two Polish letters at 0
    // and 1 pass, and the Cyrillic one stands at 2.
    EXPECT_EQ(table.codePage().firstUnencodable(u"ąę\u0416"), 2);
}

TEST(Table, ListsWithoutTouchingTheMemoFile)
{
    SampleFolder folder;
    {
        Table table = folder.open();
        for (int i = 0; i < 3; ++i)
            table.append(sampleRow("CIT-8", "treść"));
    }
    Table table = folder.open();
    // The memo file disappears while the table is open. Listing still works, and the error comes
    // only when a memo is read, so an open must not depend on the memo file having been loaded.
    ASSERT_TRUE(QFile::rename(folder.file("frm.fpt"), folder.file("elsewhere.fpt")));
    int rows = 0;
    table.scan([&](const Record& record) {
        EXPECT_EQ(std::get<QString>(record.value("typ")), "CIT-8");
        // A memo that was not loaded raises an error instead of passing for an empty or NULL
        // value.
        EXPECT_ERROR(record.value("form"), "nie zostało odczytane");
        // Returning false ends the scan, so it stops after the second of the three rows.
        return ++rows < 2;
    });
    EXPECT_EQ(rows, 2);
    EXPECT_ERROR(table.read(1, true), "DbfRead(): Brak pliku memo");
}

TEST(Table, FindsFilesWhateverTheirCase)
{
    SampleFolder folder;
    folder.open().append(sampleRow("CIT-8", "treść"));
    // The three files are renamed to upper case, while the open below uses a third spelling. Table
    // has to find the memo and index files by the same rule as the table file.
    for (const char* name : {"frm.dbf", "frm.fpt", "frm.cdx"})
        ASSERT_TRUE(QFile::rename(folder.file(name), folder.file(QString(name).toUpper())));
    Table table(folder.file("Frm.Dbf"), OpenMode::Shared, test::sampleTags());
    EXPECT_EQ(std::get<QString>(table.read(1, true).value("form")), "treść");
    // The path reported is the name found on disk, not the one that was asked for.
    EXPECT_EQ(table.path(), folder.file("FRM.DBF"));
}

TEST(Table, CreatesOnlyWhereNoTableIs)
{
    SampleFolder folder;
    // The folder already holds frm.dbf, and a name that differs only in case counts as the same
    // table.
    EXPECT_ERROR(Table::create(folder.file("FRM.dbf"), test::sampleDefinition()), "DbfCreate(): Plik");
    EXPECT_ERROR(Table(folder.file("fir.dbf")), "DbfOpen(): Brak pliku tabeli");
    TableDefinition wrong = test::sampleDefinition();
    // The column opis exists but cannot carry a tag, so the definition is refused when the table
    // is created.
    wrong.tags = {{"opis", "opis"}};
    EXPECT_ERROR(Table::create(folder.file("other.dbf"), wrong), "znacznik indeksu opis");
}

TEST(Table, IsReadByAnIndependentReader)
{
    SampleFolder folder;
    {
        Table table = folder.open();
        table.append(sampleRow("CIT-8", "Zażółć gęślą jaźń"));
        // Names three columns only, so the reader has to cope with an empty number, date and time,
        // which it prints as None.
        table.append({{"typ", QString("NIP-1")}, {"form", QString(300, 'x')}, {"opis", QString("krótki")}});
        table.setDeleted(2, true);
    }
    // The reader knows no blob columns, and no null flags: it reads the second row's null firid as 0.
    const QString script = R"(
import sys, dbfread
from dbfread.field_parser import FieldParser
class Parser(FieldParser):
    def parseW(self, field, data):
        return self.parseM(field, data)
table = dbfread.DBF(sys.argv[1], parserclass=Parser, encoding='cp1250')
for row in list(table) + list(table.deleted):
    print(row['ID'], row['FIRID'], row['TYP'], repr(row['FORM'][:20]), row['KWOTA'], row['DZIEN'], row['DATA'],
        row['OK'], len(row['FORM']))
)";
    QProcess python;
    python.start("/usr/bin/python3", {"-c", script, folder.path()});
    // Also fails if the interpreter could not be started, not just when it runs for too long.
    ASSERT_TRUE(python.waitForFinished());
    // Checked before the output, so that an error in the script shows its own message and not
    // merely missing lines.
    EXPECT_EQ(QString::fromUtf8(python.readAllStandardError()), "");
    // The script prints deleted rows after the others, which is why row 2 comes last. The closing
    // number is the full length of form: 17 characters in the first row and 300 in the second, of
    // which 20 are shown.
    EXPECT_EQ(QString::fromUtf8(python.readAllStandardOutput()),
        "1 7 CIT-8 'Zażółć gęślą jaźń' -1234.56 2024-01-02 2024-03-31 12:30:15 True 17\n"
        "2 0 NIP-1 'xxxxxxxxxxxxxxxxxxxx' None None None False 300\n");
}

} // namespace
} // namespace tarvo::dbf
