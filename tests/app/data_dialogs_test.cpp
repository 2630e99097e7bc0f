// The data-location wizard, the data-management dialog, the options dialog and the option that names the store
// without its password.
#include "support/testing.h"

#include "app/data/dlgconfig.h"
#include "app/data/dlgmanagedata.h"
#include "app/data/dlgopendata.h"
#include "app/data/kept_data_source.h"
#include "app_fixture.h"
#include "ui/edit_box.h"
#include "ui/option_group.h"
#include "ui/task_links.h"
#include "ui/text_box.h"

#include <QPushButton>

namespace tarvo::test {
namespace {

// The plain SQL Server driver stands first, so a wizard that simply took the first entry would
// fail the cases below, which expect ODBC Driver 17.
QStringList drivers()
{
    return {QStringLiteral("SQL Server"), QStringLiteral("ODBC Driver 17 for SQL Server")};
}

TEST(DlgOpenData, AStoreComesBackAsTheStringThatNamesIt)
{
    // The third case shows what is rebuilt: the driver is replaced, App and Wsid are dropped, and
    // the braces stay around the password because its semicolon would otherwise end the value. The
    // fourth case names no driver and gets one.
    const struct {
        const char* given;
        const char* built;
    } cases[] = {
        {"NATIVE;/dane/Tarvo", "NATIVE;/dane/Tarvo"},
        {"NATIVE;", "NATIVE;"},
        {"ODBC;Driver={SQL Server};Server=srv;Database=tarvo;Uid=jan;Pwd={ta;jne};App=Inny;Wsid=PC1;",
            "ODBC;Driver=ODBC Driver 17 for SQL Server;Server=srv;Database=tarvo;Uid=jan;Pwd={ta;jne};"},
        {"ODBC;Server=srv;Trusted_Connection=yes;",
            "ODBC;Driver=ODBC Driver 17 for SQL Server;Server=srv;"
            "Trusted_Connection=yes;"},
    };
    for (const auto& [given, built] : cases) {
        // A new wizard for each case keeps the login of one string from reaching the next.
        app::DlgOpenData wizard(drivers);
        wizard.setDataConnString(QString::fromUtf8(given));
        EXPECT_EQ(wizard.dataConnString(), QString::fromUtf8(built)) << given;
    }
}

TEST(DlgOpenData, ThePagesFollowTheKindOfStore)
{
    app::DlgOpenData wizard(drivers);
    wizard.setDataConnString("ODBC;Server=srv;Uid=jan;Pwd=x;");
    auto* user = wizard.findChild<ui::QsTextBox*>("txtSqluser");
    auto* next = wizard.findChild<QPushButton*>("btnNext");
    EXPECT_TRUE(user->isEnabled());
    EXPECT_FALSE(wizard.findChild<QPushButton*>("btnPrev")->isEnabled());
    wizard.next();
    // A server store goes straight to page 3. The local store chosen further down goes to page 2
    // and from there to the summary on page 4, so neither path meets the other's page.
    EXPECT_EQ(wizard.page(), 3);
    // A trusted connection uses no login, so the box is disabled, yet the name already in it must
    // stay.
    wizard.findChild<QCheckBox*>("chkSqltrustedconnection")->setChecked(true);
    EXPECT_FALSE(user->isEnabled());
    EXPECT_EQ(user->text(), "jan");
    wizard.prev();
    wizard.findChild<ui::QsOptionGroup*>("opgDatatype")->buttons().constFirst()->click();
    wizard.next();
    EXPECT_EQ(wizard.page(), 2);
    wizard.next();
    EXPECT_EQ(wizard.page(), 4);
    // Qt marks a button's shortcut letter with an ampersand, which is taken out before the
    // comparison.
    EXPECT_EQ(next->text().remove(u'&'), "Zakończ");
    // The summary names the store and never the login.
    EXPECT_THAT(wizard.findChild<ui::QsEditBox*>("txtSummary")->toPlainText().toStdString(),
        testing::HasSubstr("Tabele lokalne"));
    // No folder was chosen, so the string ends after the kind, and nothing is left of the server
    // settings given at the start.
    EXPECT_EQ(wizard.dataConnString(), "NATIVE;");
}

TEST(DlgManageData, TheBackupLinkNeedsAStore)
{
    app::DlgManageData dialog;
    auto* backup = dialog.findChild<ui::QsTskSecondary*>("tskBackup");
    EXPECT_FALSE(backup->isEnabled());
    dialog.setDataConnectionString("NATIVE;");
    EXPECT_TRUE(backup->isEnabled());
    EXPECT_THAT(dialog.findChild<ui::QsEditBox*>("txtLocation")->toPlainText().toStdString(),
        testing::HasSubstr("Tabele lokalne"));
    // The click only records a word in choice(); the test reads it without the dialog ever being
    // run.
    backup->button()->click();
    EXPECT_EQ(dialog.choice(), "BACKUP");
}

TEST(DlgConfig, ACertificateThatIsNoLongerInstalledIsNotTaken)
{
    StandInCertificates certificates;
    app::DlgConfig dialog(certificates, true);
    dialog.setCertHash("GONE");
    EXPECT_EQ(dialog.certHash(), "");
    EXPECT_FALSE(dialog.displayCertificate());
    dialog.selectCertificate();
    // The true given to the constructor has to arrive in choose().
    EXPECT_TRUE(certificates.askedQualified);
    EXPECT_EQ(dialog.certHash(), "AB12");
    EXPECT_THAT(dialog.certInfo().toStdString(), testing::HasSubstr("Jan Kowalski"));
    EXPECT_TRUE(dialog.displayCertificate());
    EXPECT_EQ(certificates.displayed, "AB12");
    // An empty hash does not clear the choice; the certificate selected before remains.
    dialog.setCertHash("");
    EXPECT_EQ(dialog.certHash(), "AB12");
}

TEST(DlgConfig, TheListsGiveTheirNumbers)
{
    StandInCertificates certificates;
    app::DlgConfig dialog(certificates, false);
    dialog.setStartPanel(4);
    dialog.setAutoUpdate(7);
    EXPECT_EQ(dialog.startPanel(), 4);
    EXPECT_EQ(dialog.autoUpdate(), 7);
    // Zero comes after 7, so a setter that ignored zero would leave 7 behind and fail.
    dialog.setAutoUpdate(0);
    EXPECT_EQ(dialog.autoUpdate(), 0);
}

TEST(KeptDataSource, TheLoginsPasswordGoesToTheKeyringAlone)
{
    app::MemorySecrets secrets;
    const QString full = "ODBC;Driver=ODBC Driver 17 for SQL Server;Server=srv;Uid=jan;Pwd=tajne;";
    // The string is split here: the password goes into secrets and the rest is returned.
    // dataSourceKept() joins the two again, and needs the same secrets to give back the full
    // string.
    const std::optional<QString> kept = app::dataSourceToKeep(full, secrets);
    ASSERT_TRUE(kept);
    EXPECT_THAT(kept->toStdString(), testing::Not(testing::HasSubstr("tajne")));
    EXPECT_EQ(app::dataSourceKept(*kept, secrets), full);

    // A value that an earlier version stored in the clear still opens.
    app::MemorySecrets empty;
    EXPECT_EQ(app::dataSourceKept(full, empty), full);
    // Without a keyring the password is asked for.
    EXPECT_EQ(app::dataSourceKept(*kept, empty), std::nullopt);
    // withPassword() adds the typed password to the kept string, in the place where
    // dataSourceKept() would have put the stored one.
    EXPECT_EQ(
        app::withPassword(*kept, "nowe"), "ODBC;Driver=ODBC Driver 17 for SQL Server;Server=srv;Uid=jan;Pwd=nowe;");

    // A store without a login leaves nothing behind.
    app::dataSourceToKeep("NATIVE;/dane", secrets);
    // The first call stored a password in these same secrets, so keeping a store without a login
    // has to delete it.
    EXPECT_EQ(secrets.read("DataSource/Pwd"), std::nullopt);
}

} // namespace
} // namespace tarvo::test
