// The start and its memory: the program and a bare window, each started afresh as its own process with empty options
// and data folders, until its first paint.
#include "bench.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <optional>

namespace tarvo::bench {
namespace {

struct Started {
    double milliseconds = 0;
    double peakKb = 0;
};

/// The program from its start to the line it prints after its first paint; nothing when it gives none.
std::optional<Started> startOnce(const QString& program, QString& failure)
{
    QTemporaryDir user;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TARVO_FIRST_PAINT"), QStringLiteral("1"));
    environment.insert(QStringLiteral("HOME"), user.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), user.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), user.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_DATA_DIRS"), user.filePath(QStringLiteral("shared")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), user.path());
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);

    const auto started = Clock::now().time_since_epoch();
    process.start(program, {});
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        failure = program + QStringLiteral(" did not end after its first paint");
        return std::nullopt;
    }
    const QList<QByteArray> words = process.readAllStandardOutput().trimmed().split('\n').last().split(' ');
    if (words.size() != 3 || words[0] != "first-paint") {
        failure = program + QStringLiteral(" told no first paint");
        return std::nullopt;
    }
    const double painted = double(words[1].toLongLong() - std::chrono::nanoseconds(started).count());
    return Started{painted / 1e6, double(words[2].toLongLong())};
}

} // namespace

void measureStart(const Options& options, const Report& report)
{
    Figure start{QStringLiteral("start"), 3};
    Figure memory{QStringLiteral("memory"), 2.5, QStringLiteral("MB")};
    const QString tarvo = QDir(options.programFolder).filePath(QStringLiteral("tarvo"));
    const QString bare = QDir(options.programFolder).filePath(QStringLiteral("tarvo-bench-window"));
    // Each side once before, so that both find their libraries in the system's cache.
    QString failure;
    startOnce(tarvo, failure);
    startOnce(bare, failure);
    failure.clear();
    for (int run = 0; run < options.runs && failure.isEmpty(); ++run) {
        // Taken in turns, so that a slower spell of the machine weighs on both alike.
        const std::optional<Started> ours = startOnce(tarvo, failure);
        const std::optional<Started> yardstick = startOnce(bare, failure);
        if (!ours || !yardstick)
            break;
        start.ours.push_back(ours->milliseconds);
        start.yardstick.push_back(yardstick->milliseconds);
        memory.ours.push_back(ours->peakKb / 1024);
        memory.yardstick.push_back(yardstick->peakKb / 1024);
    }
    start.failure = memory.failure = failure;
    report(start);
    report(memory);
}

} // namespace tarvo::bench
