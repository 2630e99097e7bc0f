/*
 * Prepares the process for a fuzz target and writes its input files. The targets call start() for
 * each input, but the work sits in the initialiser of a static and runs once; the message handler
 * it installs asks verbose() whether a refusal is to be printed.
 */
#include "fuzz/fuzz.h"

#include "support/environment.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <cstdlib>

namespace tarvo::fuzz {

void start()
{
    static const bool started = [] {
        static const test::IsolatedEnvironment environment;
        // QCoreApplication keeps references to argc and argv, so both must live as long as it
        // does.
        static int argc = 1;
        static char name[] = "tarvo-fuzz";
        static char* argv[] = {name, nullptr};
        static const QCoreApplication application(argc, argv);
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
            if (type == QtInfoMsg && verbose())
                std::fprintf(stderr, "%s\n", qPrintable(message));
            if (type == QtFatalMsg) {
                std::fprintf(stderr, "%s\n", qPrintable(message));
                std::abort();
            }
        });
        return true;
    }();
    (void)started;
}

bool verbose()
{
    static const bool shown = qEnvironmentVariableIsSet("TARVO_FUZZ_VERBOSE");
    return shown;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "Cannot write %s\n", qPrintable(path));
        std::abort();
    }
}

} // namespace tarvo::fuzz
