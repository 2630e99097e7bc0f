/*
 * Stores a widget's placement as one text under the Position option and restores it, checking both
 * directions. The text runs top, left, height, width, state, so a widget at x 60, y 40, sized 640
 * by 480, gives 40,60,480,640,0. Some tests store from one widget and restore into another; others
 * write the text by hand to reach a special case. The fixture's options object and the settings
 * behind it are what the tests share.
 */
#include "support/testing.h"

#include "ui/window_position.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

namespace tarvo::ui {
namespace {

class WindowPositionTest : public testing::Test {
protected:
    // The settings outlive a test, so without the clearing a Position written by one test would be
    // found by the next, and the test that starts with nothing stored would fail.
    void SetUp() override { QSettings(optionsOrganization, optionsApplication()).clear(); }

    const Options options{"frmFirma"};
};

TEST_F(WindowPositionTest, SizableWindowsKeepPlaceSizeAndState)
{
    QWidget window;
    window.resize(640, 480);
    window.move(60, 40);
    storeWindowPosition(window, options);
    EXPECT_EQ(options.get("Position"), "40,60,480,640,0");

    QWidget again;
    again.resize(300, 200);
    restoreWindowPosition(again, options);
    EXPECT_EQ(again.pos(), QPoint(60, 40));
    EXPECT_EQ(again.size(), QSize(640, 480));
    EXPECT_EQ(again.windowState(), Qt::WindowNoState);
}

TEST_F(WindowPositionTest, AMaximisedWindowKeepsItsNormalPlace)
{
    options.set("Position", "40,60,480,640,0");
    QWidget window;
    restoreWindowPosition(window, options);
    window.setWindowState(Qt::WindowMaximized);
    storeWindowPosition(window, options);
    // The last number is the state, 2 for Qt::WindowMaximized; the four before it remain those of
    // the normal window, not the maximised one.
    EXPECT_EQ(options.get("Position"), "40,60,480,640,2");

    QWidget again;
    restoreWindowPosition(again, options);
    EXPECT_TRUE(again.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(again.size(), QSize(640, 480));

    // The first run stores what the maximised window covers.
    options.set("Position", "");
    QWidget first;
    first.resize(800, 600);
    first.setWindowState(Qt::WindowMaximized);
    storeWindowPosition(first, options);
    EXPECT_THAT(options.get("Position").toStdString(), testing::EndsWith(",600,800,2"));
}

TEST_F(WindowPositionTest, KeepsTheDesignedSizeWhereNoneIsStored)
{
    QWidget window;
    window.resize(300, 200);
    window.move(5, 6);
    restoreWindowPosition(window, options);
    EXPECT_EQ(window.pos(), QPoint(5, 6));

    // A height of 0 counts as not stored: the width becomes 500 while the designed height of 200
    // stays. The state may be absent too.
    options.set("Position", "10,20,0,500");
    restoreWindowPosition(window, options);
    EXPECT_EQ(window.pos(), QPoint(20, 10));
    EXPECT_EQ(window.size(), QSize(500, 200));
}

TEST_F(WindowPositionTest, AWindowOfFixedSizeKeepsOnlyItsPlace)
{
    QWidget window;
    window.setFixedSize(300, 200);
    window.move(60, 40);
    storeWindowPosition(window, options);
    EXPECT_EQ(options.get("Position"), "40,60");

    options.set("Position", "7,8,900,900,2");
    restoreWindowPosition(window, options);
    EXPECT_EQ(window.pos(), QPoint(8, 7));
    EXPECT_EQ(window.size(), QSize(300, 200));
    EXPECT_EQ(window.windowState(), Qt::WindowNoState);
}

TEST_F(WindowPositionTest, AWindowKeptOnALargerScreenComesBackWithinThisOne)
{
    // Both the place and the size are beyond this screen. With 1920 by 1080 at the origin the text
    // is 1579,2719,3240,3840,0, and the window must end up inside, cut to the full width of 1920.
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    options.set("Position",
        QString("%1,%2,%3,%4,0")
            .arg(room.bottom() + 500)
            .arg(room.right() + 800)
            .arg(room.height() * 3)
            .arg(room.width() * 2));
    QWidget window;
    restoreWindowPosition(window, options);
    EXPECT_TRUE(room.contains(window.geometry())) << window.geometry().x() << ',' << window.geometry().y();
    EXPECT_EQ(window.width(), room.width());

    QWidget fixed;
    fixed.setFixedSize(200, 100);
    // Here the place lies off the opposite corner. A fixed size cannot be cut down, so the window
    // has to be moved inside.
    options.set("Position", "-900,-900");
    restoreWindowPosition(fixed, options);
    EXPECT_TRUE(room.contains(fixed.geometry()));
}

} // namespace
} // namespace tarvo::ui
