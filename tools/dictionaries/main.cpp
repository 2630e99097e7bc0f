// Writes the supplied dictionaries into the folder named by the one argument, replacing those that are there.
#include "core/error.h"
#include "store/dictionaries/dictionarytable.h"
#include "store/dictionaries/suppliedtables.h"

#include <QDir>
#include <QFile>

#include <cstdio>

int main(int argc, char** argv)
{
    // A wrong call ends with status 2, a failure during the work with 1.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    try {
        // Also succeeds when the folder is already there.
        if (!QDir().mkpath(folder))
            throw tarvo::Error(QStringLiteral("Nie można utworzyć folderu %1.").arg(folder));
        // Old tables are removed before any new one is written, so a file that cannot be deleted
        // stops the program early. Only files named after a supplied dictionary are touched.
        for (const QString& name : tarvo::dictionaries::suppliedDictionaryNames()) {
            const QString path = QDir(folder).filePath(name + ".dbf");
            if (QFile::exists(path) && !QFile::remove(path))
                throw tarvo::Error(QStringLiteral("Nie można usunąć pliku %1.").arg(path));
        }
        tarvo::dictionaries::writeSuppliedTables(folder);
    } catch (const tarvo::Error& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
