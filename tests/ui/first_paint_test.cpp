/*
 * Checks that a FirstPaintWatcher calls back a single time, after the first paint of a widget its
 * predicate accepts, and that a peak memory figure can be read. The watcher test shows an
 * unrelated widget first and then the window holding the watched label, pumping events after each
 * until the watcher fires or the time runs out.
 */
#include "support/testing.h"

#include "ui/first_paint.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QWidget>

namespace tarvo::ui {
namespace {

/// Runs the events for a while, or until the watcher has seen its paint.
void runEvents(const FirstPaintWatcher& watcher, int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (!watcher.hasPainted() && timer.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

/// Knows whether it has painted itself.
class PaintedLabel : public QLabel {
public:
    using QLabel::QLabel;
    bool painted = false;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QLabel::paintEvent(event);
        // Set after the base class has drawn, so a callback that finds it true ran once the
        // label's painting was done. A callback made before the paint would copy false into
        // labelPainted.
        painted = true;
    }
};

TEST(FirstPaintWatcher, CallsBackOnceAfterTheFirstPaintOfAWidgetItAccepts)
{
    QWidget other;
    QWidget window;
    auto* label = new PaintedLabel(QStringLiteral("Zeznanie"), &window);
    int calls = 0;
    bool labelPainted = false;
    const FirstPaintWatcher watcher([label](const QWidget& widget) { return &widget == label; },
        [&] {
            ++calls;
            labelPainted = label->painted;
        });

    other.show();
    runEvents(watcher, 300);
    EXPECT_EQ(calls, 0) << "another window's paint does not count";
    EXPECT_FALSE(watcher.hasPainted());

    window.show();
    runEvents(watcher, 5000);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(labelPainted) << "told once the paint is done, not before";
    EXPECT_TRUE(watcher.hasPainted());

    label->repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 1) << "later paints are not told";
}

TEST(FirstPaintWatcher, ThePeakMemoryIsRead)
{
#ifdef Q_OS_LINUX
    EXPECT_GT(peakMemoryKb(), 1000);
#else
    EXPECT_GE(peakMemoryKb(), 0);
#endif
}

} // namespace
} // namespace tarvo::ui
