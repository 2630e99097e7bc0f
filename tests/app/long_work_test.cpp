// Long work runs beside the user-interface thread, which keeps showing the notice until the work ends.
#include "support/testing.h"

#include "app/data/long_work.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QProgressDialog>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <thread>

namespace tarvo::test {
namespace {

// Only a visible dialog counts, so one that is hidden but not yet deleted is not taken for a
// notice still on screen.
QProgressDialog* shownNotice()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* notice = qobject_cast<QProgressDialog*>(widget); notice && notice->isVisible())
            return notice;
    return nullptr;
}

TEST(LongWork, TheNoticeStaysWhileTheWorkRunsAndItsErrorComesBack)
{
    // Atomic because the timer sets it on the user-interface thread while the work reads it on
    // another.
    std::atomic<bool> release = false;
    QString seen;
    QTimer look;
    look.setInterval(20);
    // Fires only if runLongWork() keeps the event loop turning. The work waits until the notice
    // has been seen, so if none appeared the test would hang instead of failing.
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (QProgressDialog* notice = shownNotice()) {
            seen = notice->labelText();
            if (const QString shots = qEnvironmentVariable("TARVO_SHOT_DIR"); !shots.isEmpty())
                notice->grab().save(QDir(shots).filePath("long_work.png"));
            release = true;
        }
    });
    look.start();
    app::runLongWork(nullptr, "Trwa aktualizacja struktury danych...", [&] {
        while (!release)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    });
    EXPECT_EQ(seen, "Trwa aktualizacja struktury danych...");
    EXPECT_EQ(shownNotice(), nullptr);

    // An error thrown inside the work must reach the caller of runLongWork(), with the notice gone
    // by then.
    EXPECT_ERROR(app::runLongWork(nullptr, "Kopia", [] { throw Error("dbBackup(): nie można pisać"); }),
        "dbBackup(): nie można pisać");
    EXPECT_EQ(shownNotice(), nullptr);
}

} // namespace
} // namespace tarvo::test
