/*
 * Pins down how XML values are written as text, read from text by a type code, and guarded by
 * their kind. Two tests run tables of cases through QsXml::toString and QsXml::convert; the others
 * check the error messages and the places that currency keeps.
 */
#include "support/testing.h"

#include "xml/qsxml.h"

namespace tarvo {
namespace {

TEST(XmlValue, WritesTheSameTextWhateverTheLocale)
{
    // The default locale is shared by the whole process, so it is put back at the end. Polish
    // writes a decimal comma, which would show up in the texts if the locale were used.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    // A number drops trailing zeros but keeps its point, so 19 gives "19.", while currency shows
    // at least two places. Halves round away from zero: 1.235 to 1.24 and -0.125 to -0.13.
    const std::pair<XmlValue, const char*> cases[] = {
        {"  Spółka z o.o. ", "Spółka z o.o."},
        {XmlValue::number(19, 2), "19."},
        {XmlValue::number(19.5_dec, 2), "19.5"},
        {XmlValue::number(12.50_dec, 2), "12.5"},
        {XmlValue::number(-0.5_dec, 2), "-0.5"},
        {XmlValue::number(1.235_dec, 2), "1.24"},
        {19, "19"},
        {-7, "-7"},
        {XmlValue::currency(19), "19.00"},
        {XmlValue::currency(1234.5_dec), "1234.50"},
        {XmlValue::currency(-0.125_dec), "-0.13"},
        {XmlValue::currency(0), "0.00"},
        // More than eleven places before the point: written whole, never cut.
        {XmlValue::currency(278500000000.01_dec), "278500000000.01"},
        {QDate(2015, 2, 8), "2015-02-08"},
        {QDate(), ""},
        {QDateTime(QDate(2016, 12, 31), QTime(7, 5, 9, 500)), "2016-12-31T07:05:09"},
        {QDateTime(), ""},
        {true, "true"},
        {false, "false"},
        {XmlValue::null(), ".NULL."},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(QsXml::toString(value), text);
    QLocale::setDefault(previous);
}

TEST(XmlValue, ReadsByTypeCode)
{
    // Y100 reads hundredths, so 12345 becomes 123.45, and Y keeps four places, so 0.123456 becomes
    // 0.1235. A number is read up to the first character that does not fit, and is 0 when there is
    // none.
    const std::tuple<const char*, const char*, XmlValue> cases[] = {
        {" tekst ", "", " tekst "},
        {"1234.56", "N", 1234.56_dec},
        {" -12.5zł", "NUM", -12.5_dec},
        {"abc", "N", 0},
        {"", "N", 0},
        {"1234.56", "Y", XmlValue::currency(1234.56_dec)},
        {"0.123456", "Y", XmlValue::currency(0.1235_dec)},
        {"", "Y", XmlValue::currency(0)},
        {"12345", "Y100", XmlValue::currency(123.45_dec)},
        {"2015-02-08", "D", QDate(2015, 2, 8)},
        {"20150208", "DATE", QDate(2015, 2, 8)},
        {"2015-02-08T10:11:12", "D", QDate(2015, 2, 8)},
        {"", "D", QDate()},
        {"2016-12-31T07:05:09", "DT", QDateTime(QDate(2016, 12, 31), QTime(7, 5, 9))},
        {"", "DT", QDateTime()},
    };
    for (const auto& [text, type, value] : cases)
        EXPECT_EQ(QsXml::convert(text, type), value) << text << " " << type;
}

TEST(XmlValue, RefusesUnknownCodesAndImpossibleDates)
{
    // Codes are case-sensitive: N is known, n is not.
    EXPECT_ERROR(QsXml::convert("1", "n"), "Nieprawidłowe określenie typu: n");
    EXPECT_ERROR(QsXml::convert("1", "L"), "Nieprawidłowe określenie typu: L");
    // The message shows the date with its dashes already removed.
    EXPECT_ERROR(QsXml::convert("2015-02-30", "D"), "Błąd podczas konwersji typów - nieprawidłowa data: 20150230");
    EXPECT_ERROR(QsXml::convert("2015", "D"), "nieprawidłowa data: 2015");
    EXPECT_ERROR(QsXml::convert("2016-12-31 07:05", "DT"), "nieprawidłowa data: 20161231 07:05");
}

TEST(XmlValue, GivesItsContentOnlyForItsKind)
{
    EXPECT_EQ(XmlValue::currency(1.23456_dec).decimal(), 1.2346_dec);
    EXPECT_EQ(XmlValue::currency(1).places(), 4);
    EXPECT_EQ(XmlValue().text(), "");
    EXPECT_ERROR(XmlValue("1").decimal(), "XmlValue(): Wartość nie jest typu liczbowego.");
    EXPECT_ERROR(XmlValue(1).date(), "XmlValue(): Wartość nie jest typu data.");
}

} // namespace
} // namespace tarvo
