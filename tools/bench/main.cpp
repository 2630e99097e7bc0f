// tarvo-bench [--runs N] [--cache FOLDER] [--only NAME,...]: measures how fast the program is against yardsticks
// measured in the same run, figure by figure, and ends with one line a figure: NAME RATIO LIMIT, the ratio of the
// medians. A developer's tool, run by scripts/bench; it is no test and decides no pass or fail.
#include "bench.h"

#include "core/error.h"
#include "ui/application.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cmath>

namespace tarvo::bench {

double median(std::vector<double> samples)
{
    if (samples.empty())
        return std::nan("");
    std::sort(samples.begin(), samples.end());
    const size_t middle = samples.size() / 2;
    return samples.size() % 2 ? samples[middle] : (samples[middle - 1] + samples[middle]) / 2;
}

double Figure::ratio() const
{
    return median(ours) / median(yardstick);
}

} // namespace tarvo::bench

int main(int argc, char** argv)
{
    using namespace tarvo::bench;

    // The options and data of the windows measured in this process are a fresh user's.
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath("config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath("data")));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home.path()));
    tarvo::ui::Application application(argc, argv);

    Options options;
    options.programFolder = QCoreApplication::applicationDirPath();
    options.cacheFolder = QDir(options.programFolder).filePath(QStringLiteral("bench-data"));
    const QStringList arguments = QCoreApplication::arguments();
    for (qsizetype at = 1; at < arguments.size(); ++at) {
        const QString& argument = arguments[at];
        if (argument == u"--runs" && at + 1 < arguments.size())
            options.runs = std::max(1, arguments[++at].toInt());
        else if (argument == u"--cache" && at + 1 < arguments.size())
            options.cacheFolder = arguments[++at];
        else if (argument == u"--only" && at + 1 < arguments.size())
            options.only = arguments[++at].split(u',');
        else {
            QTextStream(stderr) << "usage: tarvo-bench [--runs N] [--cache FOLDER] [--only NAME,...]\n";
            return 2;
        }
    }

    QTextStream out(stdout);
    out << "Platform " << QGuiApplication::platformName() << ", " << options.runs
        << " runs a figure, medians of each side\n";
    out << QStringLiteral("%1 %2 %3 %4 %5\n")
               .arg(QStringLiteral("figure"), -10)
               .arg(QStringLiteral("ours"), 12)
               .arg(QStringLiteral("yardstick"), 12)
               .arg(QStringLiteral("ratio"), 7)
               .arg(QStringLiteral("limit"), 6);
    out.flush();

    std::vector<Figure> figures;
    const Report report = [&](const Figure& figure) {
        figures.push_back(figure);
        if (!figure.failure.isEmpty())
            out << QStringLiteral("%1 not measured: %2\n").arg(figure.name, -10).arg(figure.failure);
        else
            out << QStringLiteral("%1 %2 %3 %4 %5\n")
                       .arg(figure.name, -10)
                       .arg(QStringLiteral("%1 %2").arg(median(figure.ours), 0, 'f', 2).arg(figure.unit), 12)
                       .arg(QStringLiteral("%1 %2").arg(median(figure.yardstick), 0, 'f', 2).arg(figure.unit), 12)
                       .arg(figure.ratio(), 7, 'f', 2)
                       .arg(figure.limit, 6, 'f', 1);
        out.flush();
    };

    // A failure ends the figures that depend on it; those measured so far stay.
    try {
        if (options.wanted(QStringLiteral("start")) || options.wanted(QStringLiteral("memory")))
            measureStart(options, report);
        const auto anyOf = [&](const QStringList& names) {
            return std::any_of(names.begin(), names.end(), [&](const QString& name) { return options.wanted(name); });
        };
        // The store's figures save the return that the window's figures stored.
        if (anyOf({QStringLiteral("open"), QStringLiteral("edit"), QStringLiteral("validate"), QStringLiteral("print"),
                QStringLiteral("list"), QStringLiteral("save")})) {
            const tarvo::store::Declaration stored = measureWindow(options, report);
            if (anyOf({QStringLiteral("list"), QStringLiteral("save")}))
                measureStore(options, report, stored);
        }
    } catch (const tarvo::Error& error) {
        out << "Stopped: " << error.message() << '\n';
    }

    out << '\n';
    for (const Figure& figure : figures)
        out << figure.name << ' ' << (figure.failure.isEmpty() ? QString::number(figure.ratio(), 'f', 2) : "-") << ' '
            << figure.limit << '\n';
    return 0;
}
