// What the figures of tarvo-bench share: their samples, the clock, and a room for the ones that need the program's
// data.
#pragma once

#include "store/records.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <vector>

namespace tarvo::bench {

/// One figure: ours and its yardstick, each measured several times in the same run.
struct Figure {
    QString name;
    double limit = 0;
    /// What is measured, for the table: ours, then the yardstick.
    QString unit = QStringLiteral("ms");
    std::vector<double> ours;
    std::vector<double> yardstick;
    /// Why the figure could not be measured; empty when it was.
    QString failure;

    double ratio() const;
};

double median(std::vector<double> samples);

using Clock = std::chrono::steady_clock;

inline double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// The time the call takes, in milliseconds.
inline double timed(const std::function<void()>& call)
{
    const Clock::time_point start = Clock::now();
    call();
    return millisecondsSince(start);
}

struct Options {
    int runs = 7;
    /// Where the large stores are kept between runs, as they take minutes to fill.
    QString cacheFolder;
    /// The folder of the program and its supplied tables and templates.
    QString programFolder;
    /// The figures to measure; empty for all.
    QStringList only;

    bool wanted(const QString& figure) const { return only.isEmpty() || only.contains(figure); }
};

/// Reports a figure's line of the table as soon as it is measured.
using Report = std::function<void(const Figure&)>;

void measureStart(const Options& options, const Report& report);
/// Also gives the stored return that the window figures worked on, for the store's figures.
store::Declaration measureWindow(const Options& options, const Report& report);
void measureStore(const Options& options, const Report& report, const store::Declaration& stored);

} // namespace tarvo::bench
