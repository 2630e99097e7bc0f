/*
 * Checks options that are kept in QSettings under a group for each window. Options reads and
 * writes by window name, while stored() opens the same settings directly, to see which keys were
 * written and to plant values of other types. The tests on the fixture start from cleared
 * settings.
 */
#include "support/testing.h"

#include "core/options.h"
#include "core/run_mode.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace tarvo {
namespace {

// Each call opens a new object. Used as a temporary, it saves its changes when it is destroyed at
// the end of the statement.
std::unique_ptr<QSettings> stored()
{
    return std::make_unique<QSettings>(optionsOrganization, optionsApplication());
}

class OptionsTest : public testing::Test {
protected:
    void SetUp() override { stored()->clear(); }
};

TEST(OptionsKey, FollowsTheWindowName)
{
    // The first three letters become small and each word after them gets one large initial, so
    // names that differ in case share a key: frmWizOdbior gives frmWizodbior.
    const std::pair<const char*, const char*> cases[] = {{"panDeklaracje", "panDeklaracje"}, {"frmFirma", "frmFirma"},
        {"frmWizOdbior", "frmWizodbior"}, {"FRMCIT8", "frmCit8"}, {"FRMUPO", "frmUpo"}, {"frm", "frm"}, {"PA", "pa"},
        {"pan dwie CZĘŚCI", "pan Dwie Części"}};
    for (const auto& [name, key] : cases)
        EXPECT_EQ(windowKey(name), key) << name;
    EXPECT_EQ(optionsApplication(), debugMode ? "Tarvo DEBUG" : "Tarvo");
}

TEST_F(OptionsTest, MainWindowUsesTheApplicationGroupAndOthersTheirOwn)
{
    // The main window, in whatever letter case, has no group of its own. A backslash in an option
    // name opens a subgroup, which QSettings shows as a slash.
    EXPECT_TRUE(Options("mainform").set("DataSource", "NATIVE;/dane/"));
    EXPECT_TRUE(Options("MAINFORM").set("Druk\\Drukarka", "HP"));
    EXPECT_TRUE(Options("frmFirma").set("Position", "40,60,480,640,0"));
    EXPECT_TRUE(Options("FRMCIT8").set("A\\B\\PrintSettings", "1"));

    EXPECT_EQ(stored()->value("DataSource"), "NATIVE;/dane/");
    EXPECT_EQ(stored()->value("Druk/Drukarka"), "HP");
    EXPECT_EQ(stored()->value("frmFirma/Position"), "40,60,480,640,0");
    EXPECT_EQ(stored()->value("frmCit8/A/B/PrintSettings"), "1");
    EXPECT_EQ(Options("frmCit8").get("A\\B\\PrintSettings"), "1");
    EXPECT_EQ(Options("frmFirma").get("Position"), "40,60,480,640,0");
    EXPECT_EQ(Options("mainform").get("Position"), "");
}

TEST_F(OptionsTest, ReadsWhatOthersWroteWhole)
{
    const QString longValue = QString("ODBC;Driver=SQL Server;Server=%1;").arg(QString(600, u'x'));
    EXPECT_TRUE(Options("mainform").set("DataSource", longValue));
    EXPECT_EQ(Options("mainform").get("DataSource"), longValue);
    EXPECT_EQ(Options("mainform").get("NeverWritten"), "");

    // A trailing null character is dropped, a list is joined again with commas, and a number is
    // read as text.
    stored()->setValue("panFirmy/Parameters", QString("*,Grupa") + QChar(0));
    stored()->setValue("panStart/Position", QStringList{"40", "60"});
    stored()->setValue("panStart/StartType", 3);
    EXPECT_EQ(Options("panFirmy").get("Parameters"), "*,Grupa");
    EXPECT_EQ(Options("panStart").get("Position"), "40,60");
    EXPECT_EQ(Options("panStart").get("StartType"), "3");
}

TEST_F(OptionsTest, ReportsAValueThatCannotBeWritten)
{
    const QString file = stored()->fileName();
    QFile::remove(file);
    // A directory in the place of the settings file makes writing fail.
    ASSERT_TRUE(QDir().mkpath(file));
    EXPECT_FALSE(Options("frmFirma").set("Position", "1,2"));
    EXPECT_EQ(Options("frmFirma").get("Position"), "");
    // Later tests need the path free again to write their settings.
    ASSERT_TRUE(QDir(file).removeRecursively());
}

} // namespace
} // namespace tarvo
