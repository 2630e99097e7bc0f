// Feeds a fuzz target every file of the folders (or the files) given, once each, in name order.
#include "fuzz/fuzz.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char** argv)
{
    int inputs = 0;
    for (int arg = 1; arg < argc; ++arg) {
        const QString given = QString::fromLocal8Bit(argv[arg]);
        QStringList files;
        if (QFileInfo(given).isDir()) {
            QDirIterator found(given, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (found.hasNext())
                files << found.next();
            // QDirIterator promises no order, so the sort is what makes two runs over one folder
            // alike.
            files.sort();
        } else if (QFileInfo(given).isFile()) {
            files << given;
        }
        for (const QString& path : files) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "Cannot read %s\n", qPrintable(path));
                return 1;
            }
            const QByteArray bytes = file.readAll();
            // Named before the call, so that after a crash the last path on stderr is the input
            // that caused it.
            std::fprintf(stderr, "%s\n", qPrintable(path));
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size()));
            ++inputs;
        }
    }
    std::printf("%d inputs read\n", inputs);
    // An argument that is neither a folder nor a file adds nothing, so a mistyped path alone ends
    // with 1 here and does not look like a passed run.
    return inputs > 0 ? 0 : 1;
}
