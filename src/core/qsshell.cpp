/*
 * Finds special folders and starts detached programs. getSpecialFolder() takes a raw location from
 * systemFolder(), whose body is chosen for the platform at compile time, and turns it into a clean
 * path or an Error. commonOrOwnAppData() combines two such folders with the test in canCreate().
 * Nothing is kept between calls.
 */
#include "core/qsshell.h"

#include "core/error.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace tarvo {
namespace {

// An empty result stands for both an unknown number and a location that the system does not give;
// getSpecialFolder() raises for either.
QString systemFolder(int folder)
{
#ifdef Q_OS_WIN
    switch (folder) {
    case QsShell::Personal:
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    case QsShell::AppData:
        return qEnvironmentVariable("APPDATA");
    case QsShell::LocalAppData:
        return qEnvironmentVariable("LOCALAPPDATA");
    case QsShell::CommonAppData:
        return qEnvironmentVariable("ProgramData");
    case QsShell::ProgramFilesCommon:
        return qEnvironmentVariable("CommonProgramFiles");
    }
#else
    switch (folder) {
    case QsShell::Personal:
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    case QsShell::AppData:
    case QsShell::LocalAppData:
        return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    case QsShell::CommonAppData: {
        // The first of the system's data folders, after the user's own.
        const QString own = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        for (const QString& shared : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
            if (shared != own)
                return shared;
        return {};
    }
    case QsShell::ProgramFilesCommon:
        return QStringLiteral("/opt");
    }
#endif
    return {};
}

} // namespace

QString QsShell::getSpecialFolder(int folder)
{
    const QString path = systemFolder(folder);
    if (path.isEmpty())
        throw Error(QString("GetSpecialFolder(): Error geting folder id: %1").arg(folder, 10));
    return QDir::cleanPath(QDir::fromNativeSeparators(path));
}

bool QsShell::canCreate(const QString& folder)
{
    QFileInfo existing(QDir::cleanPath(QDir(folder).absolutePath()));
    // Climbs to the nearest existing ancestor: for /srv/a/b with only /srv present it stops at
    // /srv. The root test ends the loop where even the root is missing, such as an absent drive.
    while (!existing.exists() && !existing.isRoot())
        existing.setFile(existing.path());
    // A plain file in the way fails here, because no folder can be made below it.
    return existing.isDir() && existing.isWritable();
}

QString QsShell::commonOrOwnAppData(const QString& relativePath)
{
    const QString common = QDir::cleanPath(commonAppData() + u'/' + relativePath);
    // This only chooses a path; the caller still has to create the folder.
    return canCreate(common) ? common : QDir::cleanPath(appData() + u'/' + relativePath);
}

qint64 QsShell::shellExec(const QString& program, const QStringList& arguments, const QString& workingFolder)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(workingFolder);
    qint64 id = 0;
    if (!process.startDetached(&id))
        throw Error(
            QString("ShellExec(): Status błędu: %1\r%2").arg(int(process.error()), 10).arg(process.errorString()));
    return id;
}

} // namespace tarvo
