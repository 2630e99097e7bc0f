/*
 * Gives the process Qt's offscreen platform and points four XDG variables at owner-only subfolders
 * of one temporary directory, removed when the object is destroyed.
 */
#include "support/environment.h"

#include <QDir>
#include <QFile>

namespace tarvo::test {

IsolatedEnvironment::IsolatedEnvironment()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_RUNTIME_DIR"}) {
        const QString folder = home_.filePath(variable);
        QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv(variable, QFile::encodeName(folder));
    }
}

} // namespace tarvo::test
