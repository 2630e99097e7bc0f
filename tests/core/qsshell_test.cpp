/*
 * Checks the folder lookups, the test for a creatable folder and the launching of programs against
 * the real file system. The launch test learns its result from a file that the started program
 * writes, so it has to wait for that file. Off Windows, the folder tests rely on XDG variables
 * being set before the run.
 */
#include "support/testing.h"

#include "core/files.h"
#include "core/qsshell.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

namespace tarvo {
namespace {

TEST(QsShell, GivesEachFolderWithoutATrailingSeparator)
{
    for (const QString& folder : {QsShell::personal(), QsShell::appData(), QsShell::localAppData(),
             QsShell::commonAppData(), QsShell::programFilesCommon()}) {
        EXPECT_FALSE(folder.isEmpty());
        EXPECT_FALSE(folder.endsWith(u'/')) << folder.toStdString();
        EXPECT_TRUE(QDir::isAbsolutePath(folder)) << folder.toStdString();
    }
    EXPECT_EQ(QsShell::personal(), QsShell::personal());
#ifndef Q_OS_WIN
    // The test runs with folders of its own.
    EXPECT_EQ(QsShell::appData(), qEnvironmentVariable("XDG_DATA_HOME"));
    EXPECT_EQ(QsShell::commonAppData(), qEnvironmentVariable("XDG_DATA_DIRS"));
#endif
}

TEST(QsShell, AnUnknownFolderIsAnError)
{
    EXPECT_ERROR(QsShell::getSpecialFolder(99), "GetSpecialFolder(): Error geting folder id:         99");
}

TEST(QsShell, TellsWhetherAFolderCanBeCreated)
{
    const QTemporaryDir folder;
    EXPECT_TRUE(QsShell::canCreate(folder.path()));
    // Missing parents are no obstacle, but a plain file in the place of a parent, as below, is.
    EXPECT_TRUE(QsShell::canCreate(folder.filePath("Quorvan Software/Tarvo")));
    writeFile(folder.filePath("plik"), "");
    EXPECT_FALSE(QsShell::canCreate(folder.filePath("plik/Tarvo")));
}

#ifndef Q_OS_WIN
TEST(QsShell, FallsBackToTheUsersOwnDataWhereAllUsersCannotBeWritten)
{
    const QString common = QsShell::commonAppData();
    EXPECT_EQ(QsShell::commonOrOwnAppData("Quorvan Software/Tarvo"), common + "/Quorvan Software/Tarvo");
    // A file where the folder for all users would be.
    writeFile(common + "/Quorvan Software", "");
    EXPECT_EQ(QsShell::commonOrOwnAppData("Quorvan Software/Tarvo"), QsShell::appData() + "/Quorvan Software/Tarvo");
    // The shared folder outlives this test, so the blocking file must go or later tests would meet
    // it.
    QFile::remove(common + "/Quorvan Software");
}
#endif

#ifndef Q_OS_WIN
QByteArray awaitFile(const QString& path)
{
    const QDeadlineTimer deadline(10000);
    // The shell creates out.txt before printf fills it, so the wait is for a size above zero, not
    // for the file to exist. After ten seconds the file is read as it stands.
    while (!QFileInfo(path).size() && !deadline.hasExpired())
        QThread::msleep(10);
    return readFile(path);
}

TEST(QsShell, StartsAProgramWithItsArgumentsUntouched)
{
    const QTemporaryDir folder;
    const QString argument = "a; b $(rm -rf x) \"c\" 'd' | *";
    // The word sh fills $0, so the argument arrives as $1; another shell pass over it would expand
    // or split it.
    QsShell::shellExec("/bin/sh", {"-c", "printf '%s|%s' \"$1\" \"$PWD\" > out.txt", "sh", argument}, folder.path());
    EXPECT_EQ(awaitFile(folder.filePath("out.txt")), (argument + "|" + folder.path()).toUtf8());
}
#endif

TEST(QsShell, AProgramThatCannotStartIsAnError)
{
    EXPECT_ERROR(QsShell::shellExec("/brak/programu"), "ShellExec(): Status błędu:          0");
}

} // namespace
} // namespace tarvo
