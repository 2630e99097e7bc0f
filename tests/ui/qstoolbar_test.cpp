/*
 * Checks that a toolbar stores its dock under its window's name and its own, and returns there
 * only when told to keep window settings.
 */
#include "support/testing.h"

#include "core/options.h"
#include "ui/qstoolbar.h"

#include <QMainWindow>

namespace tarvo::ui {
namespace {

TEST(QsToolbar, DocksWhereItsWindowKeepsIt)
{
    QMainWindow window;
    window.setObjectName("frmNarzedzia");
    {
        QsToolbar bar("tbrTest", &window);
        EXPECT_EQ(window.toolBarArea(&bar), Qt::TopToolBarArea);
        bar.setWindowSettings(true);
        bar.saveSettings();
    }
    EXPECT_EQ(Options("frmNarzedzia").get("tbrTest\\Position").section(u',', 0, 0), "0");

    // The first number is the dock: 0 was stored for the top, and 3 brings the bar to the bottom
    // once getSettings() reads it.
    Options("frmNarzedzia").set("tbrTest\\Position", "3,0,0");
    QsToolbar kept("tbrTest", nullptr);
    kept.setParent(&window);
    EXPECT_EQ(kept.parentForm(), nullptr) << "made without a window";
    QsToolbar bottom("tbrTest", &window);
    EXPECT_EQ(window.toolBarArea(&bottom), Qt::TopToolBarArea) << "no kept place unless it keeps one";
    bottom.setWindowSettings(true);
    bottom.getSettings();
    EXPECT_EQ(window.toolBarArea(&bottom), Qt::BottomToolBarArea);
    EXPECT_EQ(bottom.dock(), QsToolbar::Bottom);
}

} // namespace
} // namespace tarvo::ui
