// Telling when a window has first been painted: for measuring how long it takes to appear, and for the start-up hook
// that prints when the first panel has painted and quits.
#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace tarvo::ui {

/// Calls back once, after the first paint event of a widget that the test accepts has been delivered; from then on it
/// does nothing. It watches the whole application while it lives.
class FirstPaintWatcher : public QObject {
public:
    FirstPaintWatcher(std::function<bool(const QWidget&)> accepts, std::function<void()> painted);
    ~FirstPaintWatcher() override;

    bool hasPainted() const { return painted_ == nullptr; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<bool(const QWidget&)> accepts_;
    std::function<void()> painted_;
    bool due_ = false;
};

/// The process's peak resident memory so far in kilobytes (VmHWM); 0 where the system does not tell.
qint64 peakMemoryKb();

/// With the environment variable TARVO_FIRST_PAINT set, the first paint of a widget that the test accepts prints one
/// line on standard output, "first-paint NANOSECONDS PEAK_KB" (the steady clock's reading and the peak resident
/// memory), and ends the event loop. Without it nothing is watched.
void quitAfterFirstPaintWhenAsked(std::function<bool(const QWidget&)> accepts);

} // namespace tarvo::ui
