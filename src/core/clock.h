// The application's only source of the current date and time. The empty date is the null QDate.
#pragma once

#include <QDateTime>

#include <optional>

namespace tarvo {

/// Local time, in whole seconds.
QDateTime now();
QDate today();

/// Stops the clock at a given time for as long as it lives.
class FixedClock {
public:
    explicit FixedClock(const QDateTime& time);
    ~FixedClock();
    Q_DISABLE_COPY_MOVE(FixedClock)

private:
    std::optional<QDateTime> previous_;
};

} // namespace tarvo
