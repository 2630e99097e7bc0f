// The start and its memory: the program and a bare window, each started as its own process until its first paint.
// The program starts as it does every day, with the options and the data that its first start made; that first
// start, which also creates the data, is measured too and shown on a line of its own.
#include "bench.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <optional>

namespace tarvo::bench {
namespace {

struct Started {
    double milliseconds = 0;
    double peakKb = 0;
};

/// The program from its start to the line it prints after its first paint, with the user's folders in `user`;
/// nothing when it gives none.
std::optional<Started> startOnce(const QString& program, const QTemporaryDir& user, QString& failure)
{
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
    // Each side once before, so that both find their libraries in the system's cache; the program's user keeps
    // what that first start made.
    const QTemporaryDir user;
    QString failure;
    startOnce(tarvo, user, failure);
    startOnce(bare, QTemporaryDir(), failure);
    failure.clear();
    std::vector<double> firstStarts;
    for (int run = 0; run < options.runs && failure.isEmpty(); ++run) {
        // Taken in turns, so that a slower spell of the machine weighs on both alike.
        const std::optional<Started> ours = startOnce(tarvo, user, failure);
        const std::optional<Started> yardstick = startOnce(bare, QTemporaryDir(), failure);
        const std::optional<Started> first = startOnce(tarvo, QTemporaryDir(), failure);
        if (!ours || !yardstick || !first)
            break;
        start.ours.push_back(ours->milliseconds);
        start.yardstick.push_back(yardstick->milliseconds);
        memory.ours.push_back(ours->peakKb / 1024);
        memory.yardstick.push_back(yardstick->peakKb / 1024);
        firstStarts.push_back(first->milliseconds / yardstick->milliseconds);
    }
    start.failure = memory.failure = failure;
    if (failure.isEmpty())
        QTextStream(stdout) << "  the first start, which creates the options and the data: "
                            << QString::number(median(firstStarts), 'f', 2) << " times the bare window's\n";
    report(start);
    report(memory);
}

} // namespace tarvo::bench
