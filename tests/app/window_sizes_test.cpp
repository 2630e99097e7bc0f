// Every window of the shell fits a screen of 1280 by 720 with its text uncut; TARVO_SHOT_DIR keeps a picture of each.
#include "support/testing.h"

#include "app/data/dlgconfig.h"
#include "app/data/dlgmanagedata.h"
#include "app/data/dlgopendata.h"
#include "app/main/dlgabout.h"
#include "app_fixture.h"

#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QTabWidget>

namespace tarvo::test {
namespace {

// Shows the window at the size its layout asks for, then measures it with its frame. A label
// counts as uncut when it is at least as wide as its minimum size hint; hidden, empty and wrapping
// labels are passed over, so pages and tabs have to be brought up and measured one by one.
void expectFits(QWidget& window, const QString& name)
{
    window.show();
    window.adjustSize();
    // Lets the pending show and layout events run, so that the sizes read below are the final
    // ones.
    QCoreApplication::processEvents();
    const QSize size = window.frameGeometry().size();
    EXPECT_LE(size.width(), 1280) << name.toStdString();
    EXPECT_LE(size.height(), 720) << name.toStdString();
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->isVisible() && !label->wordWrap() && !label->text().isEmpty()) {
            EXPECT_GE(label->width(), label->minimumSizeHint().width())
                << name.toStdString() << ": " << label->text().toStdString();
        }
    }
    if (const QString shots = qEnvironmentVariable("TARVO_SHOT_DIR"); !shots.isEmpty())
        window.grab().save(QDir(shots).filePath(name + QStringLiteral(".png")));
}

using WindowSizesTest = AppTest;

TEST_F(WindowSizesTest, EveryWindowOfTheShellFits)
{
    const QPointer<app::MainWindow> window = start();
    // A height of 680 leaves 40 of the 720 for the title bar and frame.
    window->resize(1280, 680);
    expectFits(*window, "mainform");

    app::DlgOpenData wizard([] { return QStringList{"ODBC Driver 17 for SQL Server"}; }, window);
    // The folder name mixes quotes, Polish letters, an ampersand and a percent sign, which a label
    // or a connection string could mishandle.
    wizard.setDataConnString("NATIVE;" + QDir::toNativeSeparators(folder("Zakład \"Ąś\" & 100%")));
    expectFits(wizard, "dlgopendata-1");
    wizard.next();
    expectFits(wizard, "dlgopendata-2");
    wizard.next();
    expectFits(wizard, "dlgopendata-4");
    // A folder store leads from page 2 straight to 4. Page 3 belongs to the ODBC way, so the
    // wizard gets such a string and goes back to the first page before moving on again.
    wizard.setDataConnString("ODBC;Server=srv;Database=tarvo;Uid=jan;Pwd=x;");
    wizard.prev();
    wizard.prev();
    wizard.next();
    expectFits(wizard, "dlgopendata-3");

    app::DlgManageData manage(window);
    manage.setDataConnectionString(window->dataSource());
    manage.setDataStatus("otwarte");
    expectFits(manage, "dlgmanagedata");

    StandInCertificates certificates;
    app::DlgConfig config(certificates, true, window);
    config.setBackupPath(folder("kopie"));
    config.setCertHash("AB12");
    auto* tabs = config.findChild<QTabWidget*>();
    // Each tab is made current first, as the labels of the others are not visible and would not be
    // checked.
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        expectFits(config, QStringLiteral("dlgconfig-%1").arg(tab + 1));
    }

    app::DlgAbout about("Tarvo", "5.2.8", "ABC123DEF", window);
    expectFits(about, "dlgabout");
    window->close();
}

} // namespace
} // namespace tarvo::test
