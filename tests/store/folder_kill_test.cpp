// A process killed again and again while it saves, with another process working in the same folder all along: every
// save that returned is in the store with its content, no row is torn, and the tables and their indexes agree.
#include "support/testing.h"

#include "dbf/check.h"
#include "dbf/table.h"
#include "store/folder/folder_store.h"
#include "store/folder/layout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <map>

using namespace tarvo;
using namespace tarvo::store;
using namespace tarvo::store::folder;

namespace {

constexpr const char* folderVariable = "TARVO_TEST_SAVE_INTO";
constexpr const char* markVariable = "TARVO_TEST_SAVE_MARK";
constexpr const char* stopVariable = "TARVO_TEST_STOP_WHEN";

/// A declaration whose every stored text carries the mark, its memo of a length that differs from mark to mark, so
/// that a row read back shows whether it was written whole.
Declaration marked(const QString& mark)
{
    Declaration d;
    d.grupa = "CIT";
    d.typ = "CIT-8";
    d.wer = "21";
    d.okres = "2023";
    d.opis = mark;
    d.data = QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5));
    d.form = "<FORM OPIS=\"" + mark + "\">" + QString(100 + int(qHash(mark) % 4000), u'a') + "</FORM>";
    d.formmf = "<Deklaracja>" + mark + "</Deklaracja>";
    d.sendstat = sendstate::editable;
    return d;
}

void acknowledge(const char* what, int key, const QString& mark)
{
    std::printf("%s %d %s\n", what, key, qPrintable(mark));
    std::fflush(stdout);
}

/// What the processes said, line by line: "added KEY MARK" once the addition returned, "saving KEY MARK" before a
/// save of the row and "saved KEY MARK" once it returned.
struct Journal {
    /// Each key's marks that the row may hold now: the last acknowledged one and those tried after it.
    std::map<int, QStringList> allowed;
    int acknowledged = 0;

    void read(const QByteArray& output)
    {
        for (const QByteArray& line : output.split('\n')) {
            const QList<QByteArray> words = line.split(' ');
            if (words.size() != 3)
                continue;
            const int key = words[1].toInt();
            const QString mark = QString::fromLatin1(words[2]);
            if (words[0] == "added" || words[0] == "saved") {
                allowed[key] = {mark};
                ++acknowledged;
            } else if (words[0] == "saving") {
                allowed[key] << mark;
            }
        }
    }
};

/// The keys of the tag as the independent reader lists them, each with its row number.
QStringList indexKeys(const QString& index, const QString& tag)
{
    QProcess process;
    process.start("index_dump", {"--type=num", index, tag});
    EXPECT_TRUE(process.waitForFinished());
    EXPECT_EQ(QString::fromLocal8Bit(process.readAllStandardError()), "");
    QStringList lines = QString::fromLatin1(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    for (QString& line : lines)
        line = line.simplified();
    lines.sort();
    return lines;
}

std::unique_ptr<QProcess> startRole(const QString& folder, const QString& mark, const QString& stopFile = {})
{
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(folderVariable, folder);
    environment.insert(markVariable, mark);
    if (!stopFile.isEmpty())
        environment.insert(stopVariable, stopFile);
    process->setProcessEnvironment(environment);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(QCoreApplication::applicationFilePath(), {"--gtest_filter=FolderStoreSaver.SavesForAnotherTest"});
    return process;
}

TEST(FolderStoreKilled, EveryAcknowledgedSaveSurvivesAProcessKilledWhileSaving)
{
    constexpr int kills = 300;
    const QTemporaryDir folder;
    createFolderStore(folder.path());
    const QString stopFile = folder.filePath("stop");
    const quint32 seed = QRandomGenerator::securelySeeded().generate();
    SCOPED_TRACE(seed);
    QRandomGenerator random(seed);

    const auto other = startRole(folder.path(), "inny", stopFile);
    ASSERT_TRUE(other->waitForStarted());
    Journal journal;
    QByteArray otherOutput;
    for (int kill = 0; kill < kills; ++kill) {
        const auto saver = startRole(folder.path(), QString("z%1").arg(kill));
        ASSERT_TRUE(saver->waitForStarted());
        // Once it has saved, it is always in the middle of some save.
        QByteArray output;
        while (!output.contains("added ")) {
            ASSERT_TRUE(saver->waitForReadyRead(30'000)) << "no save returned";
            output += saver->readAllStandardOutput();
        }
        QThread::msleep(random.bounded(25));
        saver->kill();
        ASSERT_TRUE(saver->waitForFinished(30'000));
        ASSERT_EQ(saver->exitStatus(), QProcess::CrashExit) << "the saver stopped by itself";
        journal.read(output + saver->readAllStandardOutput());
        // Emptied as it goes, the pipe never holds the other process up.
        other->waitForReadyRead(0);
        otherOutput += other->readAllStandardOutput();
    }
    QFile(stopFile).open(QIODevice::WriteOnly);
    ASSERT_TRUE(other->waitForFinished(60'000));
    EXPECT_EQ(other->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(other->exitCode(), 0);
    otherOutput += other->readAllStandardOutput();
    journal.read(otherOutput);
    // It worked all along, not only before the first kill or after the last.
    EXPECT_GE(otherOutput.count("added "), 20);
    EXPECT_GE(journal.acknowledged, kills);

    FolderStore store(folder.path());
    const auto rows = store.declarations({});
    std::map<int, QString> held;
    for (const DeclarationListRow& row : rows) {
        const Declaration stored = store.declaration(row.frmid);
        const Declaration expected = marked(stored.opis);
        EXPECT_TRUE(stored.form == expected.form && stored.formmf == expected.formmf)
            << "row " << row.frmid << " is torn";
        EXPECT_TRUE(held.emplace(row.frmid, stored.opis).second) << "key " << row.frmid << " twice";
    }
    for (const auto& [key, marks] : journal.allowed) {
        ASSERT_TRUE(held.contains(key)) << "acknowledged row " << key << " is lost";
        EXPECT_TRUE(marks.contains(held[key]))
            << "row " << key << " holds " << held[key].toStdString() << ", not " << marks.join(" or ").toStdString();
    }

    // Nothing is left for a later opening to mend, and each tag lists every row once, under its key.
    EXPECT_TRUE(dbf::dbfCheckFix(folder.filePath(declarationsFile)));
    EXPECT_TRUE(dbf::dbfCheckFix(folder.filePath(companiesFile)));
    QStringList byKey, byState;
    dbf::Table table(folder.filePath(declarationsFile), dbf::OpenMode::ReadOnly);
    table.scan([&](const dbf::Record& record) {
        EXPECT_FALSE(record.isDeleted());
        byKey << QString("%1 %2").arg(std::get<qint32>(record.value("frmid"))).arg(record.number());
        byState << QString("%1 %2").arg(std::get<qint32>(record.value("sendstat"))).arg(record.number());
        return true;
    });
    byKey.sort();
    byState.sort();
    EXPECT_EQ(byKey.size(), qsizetype(rows.size()));
    EXPECT_EQ(indexKeys(folder.filePath("frm.cdx"), "FRMID"), byKey);
    EXPECT_EQ(indexKeys(folder.filePath("frm.cdx"), "SENDSTAT"), byState);
}

} // namespace

/// The processes of EveryAcknowledgedSaveSurvivesAProcessKilledWhileSaving; does nothing when run on its own. Without a
/// file to stop at, it adds and saves until it is killed; with one, it also lists and reads, until the file is there.
TEST(FolderStoreSaver, SavesForAnotherTest)
{
    const QString folder = qEnvironmentVariable(folderVariable);
    if (folder.isEmpty())
        GTEST_SKIP() << "run by EveryAcknowledgedSaveSurvivesAProcessKilledWhileSaving";
    const QString mark = qEnvironmentVariable(markVariable);
    const QString stopFile = qEnvironmentVariable(stopVariable);
    try {
        FolderStore store(folder);
        for (int n = 0; stopFile.isEmpty() || !QFile::exists(stopFile); ++n) {
            const QString added = QString("%1-%2").arg(mark).arg(n);
            const int key = store.addDeclaration(marked(added));
            acknowledge("added", key, added);
            if (!stopFile.isEmpty()) {
                const auto rows = store.declarations({});
                ASSERT_FALSE(rows.empty());
                for (const DeclarationListRow& row : {rows.front(), rows.back()})
                    (void)store.declaration(row.frmid);
                QThread::msleep(20);
                continue;
            }
            const Declaration asRead = store.declaration(key);
            const QString saved = added + "z";
            acknowledge("saving", key, saved);
            store.saveDeclaration(asRead, marked(saved));
            acknowledge("saved", key, saved);
        }
    } catch (const Error& error) {
        FAIL() << error.message().toStdString();
    }
}
