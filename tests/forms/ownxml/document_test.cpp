// The own document of a CIT-8 return as it is stored: its root, its value forms and the order of its sheets.
#include "support/testing.h"

#include "core/clock.h"
#include "declaration/ownxml.h"
#include "forms/cit8_fixture.h"
#include "forms/ownxml/ownxml_fixture.h"

namespace tarvo::forms {
namespace {

using namespace declaration;
using test::hasNode;
using test::newCit8;
using test::nodeText;
using test::sheet;

// Writes a return with a few changed boxes and looks each one up by its path. The written form
// follows the type of the field, not of the value set: the integer -5 comes out as "-5.00" in P28,
// while the integer 19 comes out as "19." in P53.
TEST(Cit8OwnDocument, TheRootAndTheValueForms)
{
    // Fixed before the return is made, since the period expected below, the whole of 2014, is the
    // year before this date.
    const FixedClock clock(QDateTime(QDate(2015, 3, 1), QTime(9, 0)));
    Declaration declaration = newCit8();
    Row& main = declaration.main();
    // The code and the name share one element: the code becomes the ID attribute of US and the
    // name its text, trimmed of the spaces set here.
    main.set("info_uskid", "1471");
    main.set("info_us", "  Pierwszy Urząd  ");
    main.set("info_data", QDate());
    main.set("p27", 12.5_dec);
    main.set("p28", -5);
    main.set("p53", 19);
    const QString text = writeOwnXml(declaration);

    EXPECT_TRUE(text.startsWith("<FORM TYP=\"CIT-8\" WERSJA=\"21\" WARIANT=\"1\">")) << text.toStdString();
    EXPECT_FALSE(hasNode(text, "/FORM/ZALACZNIKI")) << "a return without sheets has no list of them";
    // nodeText() also fails on a path that is not there, so the entries with an empty text prove
    // that the element is written even when its field is empty.
    const std::pair<const char*, const char*> values[] = {{"INFO/OKRESOD", "2014-01-01"},
        {"INFO/OKRESDO", "2014-12-31"}, {"INFO/US", "Pierwszy Urząd"}, {"INFO/US/@ID", "1471"}, {"INFO/CEL", "1"},
        {"INFO/CITST", "0"}, {"INFO/DATA", ""}, {"INFO/TELEFON", ""}, {"DANE/KRAJ", "Polska"}, {"DANE/KRAJ/@ID", "PL"},
        {"DANE/ZWOLNIENIE", "3"}, {"DANE/DOKUMENTACJA", "2"}, {"POLA/P27", "12.50"}, {"POLA/P28", "-5.00"},
        {"POLA/P29", "0.00"}, {"POLA/P53", "19."}, {"POLA/P57", ""}, {"POLA/P100", "0.00"}};
    for (const auto& [path, expected] : values)
        EXPECT_EQ(nodeText(text, QStringLiteral("/FORM/") + path), QString::fromUtf8(expected)) << path;
    // P27 and P100 are expected above; the numbers just outside them must have no element.
    EXPECT_FALSE(hasNode(text, "/FORM/POLA/P26"));
    EXPECT_FALSE(hasNode(text, "/FORM/POLA/P101"));

    // A number keeps only the decimals it has, 19 as "19." and 19.5 as "19.5", whereas the amount
    // 12.5 in P27 is padded to "12.50".
    main.set("p53", 19.5_dec);
    EXPECT_EQ(nodeText(writeOwnXml(declaration), "/FORM/POLA/P53"), "19.5");
}

// Eleven sheets are read in a mixed order. CIT-D comes third and last in it, yet its two sheets
// are written together in places 2 and 3.
TEST(Cit8OwnDocument, SheetsStandInTheOrderOfTheKinds)
{
    Declaration declaration = newCit8();
    for (const char* kind :
        {"ORD-ZU", "CIT-ST", "CIT-D", "CIT-ST/A", "SPR/MT", "SSE-R4", "SSE-R", "SSE/A", "SSE-R/A", "CIT-8/O", "CIT-D"})
        declaration.readSheet(kind);
    // The cast is allowed because the declaration itself is not const; sheet() only hands its row
    // out as const.
    const_cast<Row&>(sheet(declaration, "CIT-D", 0)).set("dar1_nazwa", "pierwszy");
    const_cast<Row&>(sheet(declaration, "CIT-D", 1)).set("dar1_nazwa", "drugi");
    const QString text = writeOwnXml(declaration);

    QStringList written;
    // Positions in a path count from 1. hasNode() ends the loop at the first missing place, so
    // nodeText() is not asked for a sheet that does not exist.
    for (int n = 1; hasNode(text, QStringLiteral("/FORM/ZALACZNIKI/ZALACZNIK[%1]").arg(n)); ++n) {
        const QString sheetPath = QStringLiteral("/FORM/ZALACZNIKI/ZALACZNIK[%1]/@").arg(n);
        written << nodeText(text, sheetPath + "TYP") + u' ' + nodeText(text, sheetPath + "WERSJA");
    }
    // Comparing the whole list also catches a sheet that is lost or written twice.
    EXPECT_EQ(written,
        QStringList({"CIT-8/O 8", "CIT-D 3", "CIT-D 3", "SSE-R 2", "SSE-R4 4", "SSE/A 1", "SSE-R/A 2", "CIT-ST/A 5",
            "CIT-ST 7", "SPR/MT 1", "ORD-ZU 2"}));
    // Sheets of one kind keep the order in which they were read.
    EXPECT_EQ(nodeText(text, "/FORM/ZALACZNIKI/ZALACZNIK[2]/DARCZYNCY/DARCZYNCA[1]/NAZWA"), "pierwszy");
    EXPECT_EQ(nodeText(text, "/FORM/ZALACZNIKI/ZALACZNIK[3]/DARCZYNCY/DARCZYNCA[1]/NAZWA"), "drugi");
}

TEST(Cit8OwnDocument, EmptySlotsAreWrittenLikeFilledOnes)
{
    const FixedClock clock(QDateTime(QDate(2015, 3, 1), QTime(9, 0)));
    Declaration declaration = newCit8();
    // The kinds are read here in the order the document writes them, which is why the paths below
    // can use the places 1 to 6.
    for (const char* kind : {"SSE-R", "SSE/A", "CIT-ST/A", "CIT-ST", "SPR/MT", "ORD-ZU"})
        declaration.readSheet(kind);
    // Only the first slot of the list gets a share; slot 7 stays empty and must still be written.
    const_cast<Row&>(sheet(declaration, "SSE/A")).set("sp1_udzial", 12.5_dec);
    const_cast<Row&>(sheet(declaration, "ORD-ZU")).set("p13", "  Korekta z powodu błędu.   ");
    const QString text = writeOwnXml(declaration);
    const QString settlement = "/FORM/ZALACZNIKI/ZALACZNIK[1]/";
    const QString list = "/FORM/ZALACZNIKI/ZALACZNIK[2]/SPOLKI/";
    const QString establishments = "/FORM/ZALACZNIKI/ZALACZNIK[3]/ZAKLADY/";
    const QString employees = "/FORM/ZALACZNIKI/ZALACZNIK[4]/ZAKLADY/";
    const QString report = "/FORM/ZALACZNIKI/ZALACZNIK[5]/";
    // An empty field has a form for its type: nothing for text and dates, "0" for an integer, "0."
    // for a number and "0.00" for an amount. The establishments differ, as a new CIT-ST/A sheet
    // already proposes Polska in its slots.
    const std::pair<QString, const char*> values[] = {{settlement + "INFO/SSEA", "0"},
        {settlement + "SPOLKI/SPOLKA[2]/NIP", ""}, {settlement + "SPOLKI/SPOLKA[2]/UDZIAL", "0."},
        {settlement + "SPOLKI/SPOLKA[2]/STREFA", "0"}, {settlement + "POLA/P9", ""}, {settlement + "POLA/P13", "0.00"},
        {settlement + "POLA/P39", "0."}, {settlement + "POLA/P77", "0.00"}, {list + "SPOLKA[1]/UDZIAL", "12.5"},
        {list + "SPOLKA[7]/NAZWA", ""}, {list + "SPOLKA[7]/UDZIAL", "0."}, {list + "SPOLKA[7]/STREFA", "0"},
        {establishments + "ZAKLAD[5]/KRAJ/@ID", "PL"}, {establishments + "ZAKLAD[5]/KRAJ", "Polska"},
        {establishments + "ZAKLAD[5]/DATA", ""}, {employees + "ZAKLAD[18]/GMINA/@ID", ""},
        {employees + "ZAKLAD[18]/GMINA", ""}, {employees + "ZAKLAD[18]/ILOSC", "0"}, {report + "DECYZJA/RODZAJ", "1"},
        {report + "MEMA/CENA1", ""}, {report + "MEMA/SKUTKI", ""}, {report + "PODMIOT/ADRES/KRAJ/@ID", ""},
        {"/FORM/ZALACZNIKI/ZALACZNIK[6]/POLA/P13", "Korekta z powodu błędu."}};
    for (const auto& [path, expected] : values)
        EXPECT_EQ(nodeText(text, path), QString::fromUtf8(expected)) << path.toStdString();
    // One past the last slot of each list: they have 2, 7, 5 and 18 slots.
    for (const QString& beyond :
        {settlement + "SPOLKI/SPOLKA[3]", list + "SPOLKA[8]", establishments + "ZAKLAD[6]", employees + "ZAKLAD[19]"})
        EXPECT_FALSE(hasNode(text, beyond)) << beyond.toStdString();
}

} // namespace
} // namespace tarvo::forms
