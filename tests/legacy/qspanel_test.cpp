// The older panel container: what it does with its default flags, how it writes its rows and where it keeps options.
#include "support/testing.h"

#include "core/options.h"
#include "core/windows1250.h"
#include "dbf/table.h"
#include "legacy/qspanel.h"
#include "ui/qsform.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace tarvo::legacy {
namespace {

// Adds nothing of its own, so the tests see the defaults of QsPanel.
class Panel : public QsPanel {
public:
    using QsPanel::QsPanel;
};

// The rows hold the awkward cases: trailing spaces, Polish letters, amounts with and without
// decimals, and a null date. Each call makes a fresh list, so moving in one test can't affect
// another.
std::shared_ptr<RowList> sampleRows()
{
    auto rows = std::make_shared<RowList>(QStringList{"firma", "kwota", "data"});
    rows->append({QString("Alfa  "), QVariant::fromValue(Decimal::fromUnits(12345, 2)), QDate(2024, 3, 1)});
    rows->append({QString("Zakład Łódź"), QVariant::fromValue(Decimal(7)), QVariant()});
    return rows;
}

TEST(QsPanel, WithTheDefaultFlagsOnlyTheExportWorks)
{
    Panel* panel = QsPanel::create<Panel>("cntFirmy");
    panel->setRows(sampleRows());
    panel->printReportName = "rptFirmy";
    EXPECT_FALSE(panel->goTop());
    EXPECT_FALSE(panel->goNext());
    EXPECT_FALSE(panel->printReport());
    EXPECT_FALSE(panel->printPreview());
    EXPECT_EQ(panel->recordNumber(), 1);
    // The same call now works, going from row 1 to row 2.
    panel->goNextFlag = true;
    EXPECT_TRUE(panel->goNext());
    EXPECT_FALSE(panel->goNext()) << "no row after the last";

    // Emptied first, so the text checked below can come only from this export.
    QGuiApplication::clipboard()->clear();
    // The text has trimmed strings, a decimal comma, ISO dates and nothing for the null date. The
    // export starts from row 2 yet writes both rows.
    EXPECT_TRUE(panel->exportRows("TSV"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Alfa\t123,45\t2024-03-01\r\nZakład Łódź\t7\t\r\n");
    EXPECT_EQ(panel->recordNumber(), 1) << "back on the first row";
    QTemporaryDir folder;
    // CSV is turned down with false and leaves no file, while XLS throws.
    EXPECT_FALSE(panel->exportRows("CSV", folder.filePath("lista.csv")));
    EXPECT_FALSE(QFile::exists(folder.filePath("lista.csv")));
    EXPECT_THROW(panel->exportRows("XLS", folder.filePath("lista.xls")), Error);
    panel->exportFlag = false;
    EXPECT_FALSE(panel->exportRows("TSV"));
    panel->release();
}

TEST(QsPanel, WritesFixedWidthLinesAndATableFile)
{
    Panel* panel = QsPanel::create<Panel>("cntFirmy");
    panel->setRows(sampleRows());
    QTemporaryDir folder;
    // The widths are 11, 6 and 8, so each line has 25 characters. "Alfa" gets 7 spaces, 7 gets 5,
    // and the null date is 8 spaces. Unlike TSV, amounts have a point and dates no dashes.
    ASSERT_TRUE(panel->exportRows("SDF", folder.filePath("lista.txt")));
    QFile sdf(folder.filePath("lista.txt"));
    ASSERT_TRUE(sdf.open(QIODevice::ReadOnly));
    // Each field as wide as its widest value; the file in the Central European code page.
    EXPECT_EQ(sdf.readAll(), toWindows1250(u"Alfa       123.4520240301\r\nZakład Łódź7             \r\n"));

    ASSERT_TRUE(panel->exportRows("DBF", folder.filePath("lista.dbf")));
    dbf::Table table(folder.filePath("lista.dbf"), dbf::OpenMode::ReadOnly);
    ASSERT_EQ(table.recordCount(), 2u);
    // Records count from 1. std::get throws on another type, so the lines below check the field
    // types as well as the values.
    const dbf::Record first = table.read(1);
    EXPECT_EQ(std::get<QString>(first.value(table.column(u"FIRMA"))), "Alfa");
    EXPECT_EQ(std::get<Decimal>(first.value(table.column(u"KWOTA"))), Decimal::fromUnits(12345, 2));
    EXPECT_EQ(std::get<QDate>(first.value(table.column(u"DATA"))), QDate(2024, 3, 1));
    panel->release();
}

TEST(QsPanel, KeepsItsOptionsInAGroupOfItsOwnUnderTheWindow)
{
    ui::QsForm window(QStringLiteral("frmStary"));
    Panel* panel = QsPanel::create<Panel>("cntFirmy", &window);
    // The group comes from the panel's name, with "cnt" turned into "pan". A key that starts with
    // a backslash is left as it is.
    EXPECT_EQ(panel->optionKey("Position"), "panFirmy\\Position");
    EXPECT_EQ(panel->optionKey("\\Wspolne"), "\\Wspolne");
    ASSERT_TRUE(panel->setOption("Position", "1,2"));
    EXPECT_EQ(Options("frmStary").get("panFirmy\\Position"), "1,2");
    EXPECT_EQ(panel->getOption("Position"), "1,2");
    // Stored options outlast the Options object that set them, so the value is emptied again.
    Options("frmStary").set("panFirmy\\Position", {});
    // Without a window there is nowhere to store options, and the panel has to be released by
    // hand.
    Panel* alone = QsPanel::create<Panel>("cntSam");
    EXPECT_FALSE(alone->setOption("Position", "1")) << "no window keeps it";
    alone->release();
}

} // namespace
} // namespace tarvo::legacy
