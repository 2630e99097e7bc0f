// Writes the print template of every registered form and attachment, and of every list, into the folder named by
// the one argument.
#include "core/error.h"
#include "core/files.h"
#include "forms/registry.h"
#include "printing/declaration_template.h"
#include "printing/list_reports.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    // The layout measures captions in the report fonts, which needs the toolkit but no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    try {
        if (!QDir().mkpath(folder))
            throw tarvo::Error(QStringLiteral("Nie można utworzyć folderu %1.").arg(folder));
        QStringList written;
        for (const tarvo::declaration::RegisteredForm& registered : tarvo::forms::registry().forms())
            for (const tarvo::printing::Template& report : tarvo::printing::formTemplates(*registered.form)) {
                // Two forms may share an attachment's template; the same name must mean the same layout.
                if (written.contains(report.name()))
                    continue;
                written.append(report.name());
                tarvo::writeFile(QDir(folder).filePath(report.name() + ".report"), report.toText().toUtf8());
            }
        for (const tarvo::printing::ListReport& list : tarvo::printing::applicationLists()) {
            const tarvo::printing::Template report = tarvo::printing::listTemplate(list);
            tarvo::writeFile(QDir(folder).filePath(report.name() + ".report"), report.toText().toUtf8());
        }
    } catch (const tarvo::Error& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
