// The splash window: borderless, on top and centred over the screen, gone after ten seconds or at a click, when it
// shows the window that it stood in front of.
#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace tarvo::legacy {

class QsIntro : public QWidget {
    Q_OBJECT

public:
    explicit QsIntro(QWidget* owner);

    static constexpr int shownMilliseconds = 10'000;
    QTimer& timer() { return timer_; }
    /// Closes the splash and shows its owner.
    void release();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    /// Neither the user nor the system closes it: only a click and the timer do.
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<QWidget> owner_;
    QTimer timer_;
    bool releasing_ = false;
};

} // namespace tarvo::legacy
