// tarvo-scenario FILE...: runs the scenarios of declaration windows offscreen, each case from nothing, and reports
// the misses; test tooling, not installed with the application.
#include "app/scenario/scenario.h"
#include "store/supplied_tables.h"
#include "ui/application.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTextStream>

int main(int argc, char** argv)
{
    // A fresh home for the options, and no display, before the application object exists.
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath("config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath("data")));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    tarvo::ui::Application application(argc, argv);

    QTextStream out(stdout);
    const QStringList files = QCoreApplication::arguments().mid(1);
    if (files.isEmpty()) {
        out << "usage: tarvo-scenario FILE...\n";
        return 2;
    }
    int passed = 0;
    int failed = 0;
    for (const QString& file : files) {
        const tarvo::app::scenario::Outcome outcome = tarvo::app::scenario::run(
            file, QDir(home.path()).filePath("store"), tarvo::store::SuppliedTables::programFolder());
        for (const QString& miss : outcome.misses)
            out << miss << '\n';
        passed += outcome.passed;
        failed += outcome.failed;
    }
    out << passed << " passed, " << failed << " failed\n";
    return failed > 0 ? 1 : 0;
}
