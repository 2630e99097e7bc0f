/*
 * Reads the time through one shared override that FixedClock sets and restores; nested clocks must
 * end in reverse order, since each puts back what it replaced.
 */
#include "core/clock.h"

#include <utility>

namespace tarvo {
namespace {

std::optional<QDateTime> fixedTime;

} // namespace

QDateTime now()
{
    return fixedTime ? *fixedTime : QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch());
}

QDate today()
{
    return now().date();
}

FixedClock::FixedClock(const QDateTime& time)
    : previous_(std::exchange(fixedTime, time))
{
}

FixedClock::~FixedClock()
{
    fixedTime = previous_;
}

} // namespace tarvo
