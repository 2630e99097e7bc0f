/*
 * Checks how connection settings turn from text into fields and back. parse() replaces the fields,
 * toString() builds the full text with its kind in front, and odbcConnectionString() gives the
 * ODBC part alone. When no driver is set, building the text consults the driver list handed to the
 * constructor, so tests that need a driver chosen supply their own list and do not depend on the
 * machine.
 */
#include "support/testing.h"

#include "core/qsconnstring.h"

namespace tarvo {
namespace {

QsConnString::DriverList installed(QStringList names)
{
    return [names] { return names; };
}

TEST(QsConnString, LocalTables)
{
    QsConnString string;
    EXPECT_FALSE(string.toString()) << "a fresh object names no store";
    string.parse(u"NATIVE;C:\\Dane\\");
    EXPECT_EQ(string.dataType, QsConnString::DataType::Native);
    EXPECT_EQ(string.dbfPath, "C:\\Dane\\");
    EXPECT_EQ(string.toString(), "NATIVE;C:\\Dane\\");
    EXPECT_EQ(string.odbcConnectionString(), "");
    EXPECT_EQ(string.getSummary(), "Baza danych:\rTabele lokalne (Pliki DBF)\r\rLokalizacja:\rC:\\Dane\\\r\r");
    // Only the first semicolon separates; a later one belongs to the path.
    string.parse(u"NATIVE;/home/ala/dane;stare");
    EXPECT_EQ(string.dbfPath, "/home/ala/dane;stare");
    string.parse(u"NATIVE");
    EXPECT_EQ(string.dbfPath, "");
}

TEST(QsConnString, RefusesOtherKinds)
{
    QsConnString string;
    // A leftover value shows that a refused parse still clears the fields.
    string.odbcServer = "stary";
    // The kind must match in case, so "native" is refused.
    for (const char* text : {"native;C:\\Dane", "", "DBF;C:\\Dane"}) {
        EXPECT_ERROR(string.parse(QString(text)), "Parse(): Niewłaściwy typ danych.") << text;
        EXPECT_EQ(string.dataType, QsConnString::DataType::Native);
        EXPECT_EQ(string.odbcServer, "");
    }
}

TEST(QsConnString, ReadsItemsByTheStartOfTheirNames)
{
    QsConnString string;
    // Names match in any case and by their start, blanks around names and values are trimmed, and
    // an item with an unknown name or no equals sign is passed over.
    string.parse(u"ODBC; driver = SQL Server Native Client 11.0 ;SERVER=srv\\SQLEXPRESS;Database= Tarvo ;"
                 u"Trusted_Connection=Yes;UID=ala;PWD= tajne ;APP=Tarvo;WSID=KSIEGOWA;Encrypt=no;bez wartości;"
                 u"ServerSPN=x;");
    EXPECT_EQ(string.dataType, QsConnString::DataType::Odbc);
    EXPECT_EQ(string.odbcDriver, "SQL Server Native Client 11.0");
    EXPECT_EQ(string.odbcServer, "x") << "ServerSPN begins with SERVER";
    EXPECT_EQ(string.odbcDatabase, "Tarvo");
    EXPECT_TRUE(string.odbcTrustedConnection);
    EXPECT_EQ(string.odbcUid, "ala");
    EXPECT_EQ(string.odbcPwd, "tajne");
    EXPECT_EQ(string.odbcApp, "Tarvo");
    EXPECT_EQ(string.odbcWsid, "KSIEGOWA");

    string.parse(u"ODBC;Server=a;;Database=b;");
    EXPECT_EQ(string.odbcServer, "a");
    EXPECT_EQ(string.odbcDatabase, "") << "an empty item ends the string";
    string.parse(u"ODBC;Trusted_Connection=no");
    EXPECT_FALSE(string.odbcTrustedConnection);
}

TEST(QsConnString, BuildsItemsInTheirOrder)
{
    QsConnString string(installed({"FreeTDS", "ODBC Driver 17 for SQL Server"}));
    string.clear();
    string.dataType = QsConnString::DataType::Odbc;
    string.odbcServer = " srv ";
    // An unset database is left out, but Uid and Pwd are written even when empty, unless the
    // connection is trusted.
    EXPECT_EQ(string.toString(), "ODBC;Driver=ODBC Driver 17 for SQL Server;Server=srv;Uid=;Pwd=;");
    string.odbcDatabase = "Tarvo";
    string.odbcTrustedConnection = true;
    string.odbcApp = "Tarvo";
    string.odbcWsid = "PC1";
    EXPECT_EQ(string.odbcConnectionString(),
        "Driver=ODBC Driver 17 for SQL Server;Server=srv;Database=Tarvo;Trusted_Connection=yes;App=Tarvo;Wsid=PC1;");
}

TEST(QsConnString, ValuesWithSemicolonsAndBracesSurvive)
{
    QsConnString string(installed({"ODBC Driver 18 for SQL Server"}));
    string.parse(u"ODBC;Server=srv;Uid=ala;");
    // Values holding semicolons or braces are written inside braces with each closing brace
    // doubled, so Dane {2024} becomes {Dane {2024}}}. Without the braces, the pieces of this value
    // would be read as items of their own.
    string.odbcPwd = "a;Pwd=x;Trusted_Connection=yes;}{";
    string.odbcDatabase = "Dane {2024}";
    const QString built = *string.toString();
    EXPECT_EQ(built,
        "ODBC;Driver=ODBC Driver 18 for SQL Server;Server=srv;Database={Dane {2024}}};Uid=ala;"
        "Pwd={a;Pwd=x;Trusted_Connection=yes;}}{};");

    QsConnString read;
    read.parse(built);
    EXPECT_EQ(read.odbcPwd, string.odbcPwd);
    EXPECT_EQ(read.odbcDatabase, string.odbcDatabase);
    EXPECT_FALSE(read.odbcTrustedConnection);
    // The driver was read from the text, so this object needs no driver list.
    EXPECT_EQ(read.toString(), built);

    // A brace that is never closed is plain text up to the next semicolon.
    read.parse(u"ODBC;Driver={SQL Server};Server={host,1433} ;Uid={unclosed;Pwd=p;");
    EXPECT_EQ(read.odbcDriver, "SQL Server");
    EXPECT_EQ(read.odbcServer, "host,1433");
    EXPECT_EQ(read.odbcUid, "{unclosed");
    EXPECT_EQ(read.odbcPwd, "p");
}

TEST(QsConnString, ThePasswordStaysOutOfWhatIsKeptOrShown)
{
    QsConnString string(installed({"FreeTDS"}));
    string.parse(u"ODBC;Server=srv;Database=Tarvo;Uid=ala;Pwd=tajne;");
    // Omitted drops the whole Pwd item rather than writing it empty; setting the field after
    // parsing the kept text restores the full string.
    const QString kept = *string.toString(QsConnString::Password::Omitted);
    EXPECT_EQ(kept, "ODBC;Driver=FreeTDS;Server=srv;Database=Tarvo;Uid=ala;");
    EXPECT_EQ(string.getSummary(),
        "Baza danych:\rMicrosoft SQL Server\r\rNazwa serwera:\rsrv\r\r"
        "Nazwa bazy danych:\rTarvo\r\r");

    QsConnString restored(installed({"FreeTDS"}));
    restored.parse(kept);
    restored.odbcPwd = "tajne";
    EXPECT_EQ(restored.toString(), string.toString());
}

TEST(QsConnString, ChoosesTheNewestSqlServerDriver)
{
    // The order of the list does not decide: version 11.0 wins from last place, and FreeTDS wins
    // over the plain SQL Server entry after it.
    const std::pair<QStringList, const char*> cases[] = {
        {{"SQL Server", "sql server native client 10.0", "SQL Server Native Client 11.0"},
            "SQL Server Native Client 11.0"},
        {{"PostgreSQL Unicode", "FreeTDS", "SQL Server"}, "FreeTDS"},
        {{"ODBC Driver 17 for SQL Server", "ODBC Driver 18 for SQL Server"}, "ODBC Driver 18 for SQL Server"},
        {{"SQL Native Client"}, "SQL Native Client"},
    };
    for (const auto& [drivers, chosen] : cases)
        EXPECT_EQ(QsConnString(installed(drivers)).getOdbcDriver(), chosen);

    // A name close to that of a known driver is not enough, and plain SQL Server is not accepted
    // either.
    QsConnString none(installed({"PostgreSQL Unicode", "SQL Server Native", "SQL Server"}));
    EXPECT_ERROR(none.getOdbcDriver(), "Nie znaleziono właściwego sterownika ODBC dla SQL Server'a");
    none.parse(u"ODBC;Server=srv;");
    EXPECT_ERROR(none.toString(), "Nie znaleziono właściwego sterownika");
    // A driver set by hand is used without being looked up in the list.
    none.odbcDriver = "ODBC Driver 17 for SQL Server";
    EXPECT_EQ(none.toString(), "ODBC;Driver=ODBC Driver 17 for SQL Server;Server=srv;Uid=;Pwd=;");
}

} // namespace
} // namespace tarvo
