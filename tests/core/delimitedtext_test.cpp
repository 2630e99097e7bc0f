/*
 * Checks the writing of tables as separated, quoted and fixed-width text, the reading of such
 * text, and the Windows-1250 code page of the files. Most writing tests take their rows from
 * companies() and compare the whole output, line endings included. Header, separator and delimiter
 * are fields of the exporter and importer that keep their values between calls, so the order of
 * assignments within a test matters.
 */
#include "support/testing.h"

#include "core/delimitedtext.h"
#include "core/files.h"
#include "core/windows1250.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>

namespace tarvo {
namespace {

// Gives one full row and one with a null variant and an invalid date, so that each format meets
// both kinds of missing value. The trailing spaces of the first name must be trimmed, while the
// tab inside the second is written unchanged.
RowList companies()
{
    return RowList({"firma", "okres", "DATA_PRZYJĘCIA", "kwota", "mf"},
        {{QString("Żółw sp. z o.o.   "), QString("200803"), QDate(2008, 4, 30), QVariant::fromValue(1234.5_dec), true},
            {QString("Łoś\tS.A."), QVariant(), QDate(), QVariant::fromValue(-0.01_dec), false}});
}

TEST(TextExport, HeaderAndRowsAsTabSeparatedLines)
{
    // By default a heading is made from the field name, with a large first letter, small ones
    // after it and spaces for underscores: DATA_PRZYJĘCIA gives Data przyjęcia.
    const QsTextExporter exporter;
    EXPECT_EQ(exporter.exportToStr(companies()),
        "Firma\tOkres\tData przyjęcia\tKwota\tMf\r\n"
        "Żółw sp. z o.o.\t200803\t2008-04-30\t1234,5\tT\r\n"
        "Łoś\tS.A.\t\t\t-0,01\tF\r\n");
}

TEST(TextExport, QuotedTabAndFixedWidthLinesWithoutHeader)
{
    RowList rows = companies();
    rows.append({QString("Kot \"Mruczek\""), QString("2009"), QDate(2009, 1, 2), QVariant::fromValue(7_dec), true});
    // Only text is quoted, a quotation mark inside it doubled; a missing value is empty whatever its field.
    EXPECT_EQ(quotedTabText(rows),
        "\"Żółw sp. z o.o.\"\t\"200803\"\t20080430\t1234.5\tT\r\n"
        "\"Łoś\tS.A.\"\t\t\t-0.01\tF\r\n"
        "\"Kot \"\"Mruczek\"\"\"\t\"2009\"\t20090102\t7\tT\r\n");
    // Columns have no separator and are as wide as their longest trimmed value, here 15, 6, 8, 6
    // and 1 characters. Numbers are padded on the right as well, so 7 is followed by five spaces.
    EXPECT_EQ(fixedWidthText(rows),
        "Żółw sp. z o.o.200803200804301234.5T\r\n"
        "Łoś\tS.A.                     -0.01 F\r\n"
        "Kot \"Mruczek\"  2009  200901027     T\r\n");
}

TEST(TextExport, HeaderGivenOrNone)
{
    QsTextExporter exporter;
    const RowList rows({"a"}, {{QString("x")}});
    exporter.header = QString("Moja lista");
    // A header given as text is written as it stands, without a line ending, so the first row
    // continues on its line.
    EXPECT_EQ(exporter.exportToStr(rows), "Moja listax\r\n");
    exporter.header = false;
    EXPECT_EQ(exporter.exportToStr(rows), "x\r\n");
    exporter.header = QString();
    EXPECT_EQ(exporter.exportToStr(rows), "x\r\n");
    exporter.separator = ";";
    // genHeader builds the line from the field names whatever the header field holds, which is
    // still the null text here.
    EXPECT_EQ(exporter.genHeader(RowList({"nazwa_pelna", "NIP"})), "Nazwa pelna;Nip\r\n");
    EXPECT_EQ(exporter.genHeader(RowList({"jedno"})), "Jedno\r\n");
}

TEST(TextExport, FormatsOfDatesAndNumbers)
{
    QsTextExporter exporter;
    exporter.header = false;
    exporter.dateFormat = "dd.MM.yyyy";
    exporter.decPoint = ".";
    const RowList rows({"d", "t", "n", "i"},
        {{QDate(2008, 3, 1), QDateTime(QDate(2008, 3, 1), QTime(9, 5, 7)), QVariant::fromValue(12.50_dec), 42}});
    // The date format also serves a date with time, to which the time is appended. The number
    // loses its trailing zero.
    EXPECT_EQ(exporter.exportToStr(rows), "01.03.2008\t01.03.2008 09:05:07\t12.5\t42\r\n");
}

TEST(TextExport, RefusesWhatItCannotWrite)
{
    const QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath("lista.txt");
    QsTextExporter exporter;
    exporter.separator = ",";
    EXPECT_ERROR(exporter.exportToFile(path, companies()), "Nie zaimplementowano");
    EXPECT_EQ(exporter.genHeader(RowList({"a", "b"})), "A,B\r\n");
    exporter.separator = "TAB";
    exporter.delimiter = "\"";
    EXPECT_ERROR(exporter.exportToStr(companies()), "Jeszcze nie zaimplementowano");
    // A refused export must leave no file behind, not even an empty one.
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_ERROR(QsTextExporter().exportToFile("", companies()), "Brak podanego pliku docelowego.");
}

TEST(TextExport, FilesAreInTheCentralEuropeanCodePage)
{
    const QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath("lista.txt");
    QsTextExporter exporter;
    exporter.header = false;
    exporter.exportToFile(path, RowList({"a"}, {{QString("zażółć gęślą jaźń ZAŻÓŁĆ €")}, {QString("Ж😀")}}));
    // Ж has no code in Windows-1250 and becomes one question mark. The emoji also becomes a single
    // one, although QString holds it as two code units.
    EXPECT_EQ(
        readFile(path), QByteArray("za\xbf\xf3\xb3\xe6 g\xea\x9cl\xb9 ja\x9f\xf1 ZA\xaf\xd3\xa3\xc6 \x80\r\n?\?\r\n"));

    QsTextImporter importer;
    importer.header = false;
    EXPECT_EQ(importer.importFromFile(path), (QList<QStringList>{{"zażółć gęślą jaźń ZAŻÓŁĆ €"}, {"??"}}));
}

TEST(TextExport, CodePageTableMatchesTheSystemsOwn)
{
    QStringDecoder system("windows-1250");
    if (!system.isValid())
        GTEST_SKIP() << "no converter for windows-1250 here";
    for (int byte = 0; byte < 256; ++byte) {
        const QByteArray one(1, char(byte));
        const QString expected = system.decode(one);
        // A byte that the system leaves unassigned has no character to compare.
        if (expected == QChar::ReplacementCharacter)
            continue;
        EXPECT_EQ(fromWindows1250(one), expected) << byte;
        EXPECT_EQ(toWindows1250(expected), one) << byte;
    }
}

// Table files read these five as no character at all, so they must be told apart from bytes such as 0xA0 or 0xF3,
// whose characters have the same number as the byte.
TEST(TextExport, TheCodePageLeavesFiveBytesUnassigned)
{
    for (int byte = 0; byte < 256; ++byte) {
        const bool unassigned = byte == 0x81 || byte == 0x83 || byte == 0x88 || byte == 0x90 || byte == 0x98;
        EXPECT_EQ(windows1250Assigns(static_cast<unsigned char>(byte)), !unassigned) << byte;
    }
}

TEST(TextImport, SeparatorsAndDelimiters)
{
    QsTextImporter importer;
    // The first line is skipped as the header. Enclosing quotation marks go and doubled ones
    // become single, while a lone one encloses nothing and is kept.
    EXPECT_EQ(importer.importFromStr(u"Firma\tNip\r\nAla\t123\r\n\"Ola\"\t\"\"\"x\"\"\"\n\"\t\r\n"),
        (QList<QStringList>{{"Ala", "123"}, {"Ola", "\"x\""}, {"\"", ""}}));

    importer.header = false;
    importer.separator = ",";
    // A comma is refused as long as no delimiter is set, and accepted below once there is one.
    EXPECT_ERROR(importer.importFromStr(u"a,b"), "Import(): Nie zaimplementowano");
    importer.delimiter = "\"";
    // Between delimiters the comma belongs to the value. The quotation mark that is never closed
    // counts as an ordinary character, so the comma after it separates again.
    EXPECT_EQ(importer.importFromStr(u"\"Kowalski, Jan\",12,\"a\"\"b\"\r\n\"nie zamknięty,x"),
        (QList<QStringList>{{"Kowalski, Jan", "12", "a\"b"}, {"\"nie zamknięty", "x"}}));

    importer.separator = ";";
    importer.removeDelimiters = false;
    // The enclosing quotation marks go even with removeDelimiters off. The apostrophes are not the
    // delimiter here and stay.
    EXPECT_EQ(importer.importFromStr(u"\"a;b\";'c'"), (QList<QStringList>{{"a;b", "'c'"}}));
    importer.separator = "|";
    EXPECT_ERROR(importer.importFromStr(u"a|b"), "Import(): Nie zaimplementowano");
}

TEST(TextImport, DelimitersAreRemovedFromValuesThatTheyEnclose)
{
    // Spaces after the closing delimiter do not stop a value from counting as enclosed. A doubled
    // delimiter becomes single even in a value that is not enclosed, but two alone are an enclosed
    // empty text.
    QList<QStringList> rows{{"'a'  ", "'", "x''y", "'b", "''"}};
    QsTextImporter::removeDelims(u'\'', rows);
    EXPECT_EQ(rows, (QList<QStringList>{{"a", "'", "x'y", "'b", ""}}));
}

} // namespace
} // namespace tarvo
