// Opening a store of an older structure offers its upgrade, which runs while a notice says so.
#include "support/testing.h"

#include "app_fixture.h"
#include "store/data_store.h"
#include "store/old_stores.h"

#include <QDir>
#include <QPointer>
#include <QProgressDialog>

namespace tarvo::test {
namespace {

using UpgradeTest = AppTest;

TEST_F(UpgradeTest, AnOlderStoreIsUpgradedWhenTheUserAgrees)
{
    const QPointer<app::MainWindow> window = start();
    QDir().mkpath(folder("old"));
    // The 7 is the structure version, one below the 8 expected after the upgrade.
    makeOldStore(folder("old"), 7, oldDeclarations());
    const QString old = "NATIVE;" + QDir::toNativeSeparators(folder("old"));

    PresetAnswers answers;
    // The answer must be queued before openData, which asks the question and finishes the upgrade
    // before it returns.
    answers.then(sayingThen("Czy chcesz uruchomić aktualizację struktury danych?", "Tak"));
    ASSERT_TRUE(window->openData(old));
    EXPECT_EQ(store::storeVersion(old), 8);
    EXPECT_EQ(window->dataSource(), old);
    // The count shows that no declaration was dropped on the way.
    EXPECT_EQ(window->store().declarations(store::DeclarationQuery{}).size(), oldDeclarations().size());
    EXPECT_EQ(window->activePanel()->name(), "panStart");
    // The notice shown during the upgrade must be gone by now, not merely hidden.
    EXPECT_TRUE(window->findChildren<QProgressDialog*>().isEmpty());
    window->close();
}

TEST_F(UpgradeTest, RefusingTheUpgradeLeavesNoStoreOpen)
{
    const QPointer<app::MainWindow> window = start();
    QDir().mkpath(folder("old"));
    // Starts from version 2, which must still be read at the end: a refusal leaves the old store's
    // structure as it was.
    makeOldStore(folder("old"), 2, oldDeclarations());
    const QString old = "NATIVE;" + QDir::toNativeSeparators(folder("old"));

    PresetAnswers answers;
    answers.press("Nie");
    EXPECT_FALSE(window->openData(old));
    EXPECT_FALSE(window->isDataOpened());
    // With no store open there is no panel to show either.
    EXPECT_EQ(window->activePanel(), nullptr);
    EXPECT_EQ(store::storeVersion(old), 2);
    window->close();
}

} // namespace
} // namespace tarvo::test
