/*
 * Reports the first paint of an accepted widget through an application-wide event filter. The
 * filter only notices the paint and queues the callback, which runs once control is back in the
 * event loop. The start-up hook uses this to print the time and peak memory and then leave the
 * loop.
 */
#include "ui/first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QWidget>

#include <chrono>
#include <cstdio>

namespace tarvo::ui {

FirstPaintWatcher::FirstPaintWatcher(std::function<bool(const QWidget&)> accepts, std::function<void()> painted)
    : accepts_(std::move(accepts))
    , painted_(std::move(painted))
{
    // The application object must exist before a watcher is made.
    QCoreApplication::instance()->installEventFilter(this);
}

FirstPaintWatcher::~FirstPaintWatcher()
{
    // A watcher owned by the application is destroyed along with it, when instance() may already
    // be null.
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

bool FirstPaintWatcher::eventFilter(QObject* watched, QEvent* event)
{
    // The event type is tested first, so the caller's test runs only for paints; the widget check
    // must come before the cast.
    if (event->type() != QEvent::Paint || due_ || !painted_ || !watched->isWidgetType()
        || !accepts_(*static_cast<QWidget*>(watched)))
        return false;
    // The filter runs before the widget paints: the call waits until the events now due, this paint among them,
    // have been delivered.
    due_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            std::function<void()> painted = std::move(painted_);
            // Cleared before the call, so hasPainted() is already true inside the callback.
            painted_ = nullptr;
            painted();
        },
        Qt::QueuedConnection);
    return false;
}

qint64 peakMemoryKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // From "VmHWM:   5120 kB" the label's six characters are cut, the blanks trimmed and the first
    // word read, giving 5120.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

void quitAfterFirstPaintWhenAsked(std::function<bool(const QWidget&)> accepts)
{
    if (qEnvironmentVariableIsEmpty("TARVO_FIRST_PAINT"))
        return;
    auto* watcher = new FirstPaintWatcher(std::move(accepts), [] {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("first-paint %lld %lld\n",
            static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()),
            static_cast<long long>(peakMemoryKb()));
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    watcher->setParent(QCoreApplication::instance());
}

} // namespace tarvo::ui
