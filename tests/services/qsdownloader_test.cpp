#include "support/testing.h"

#include "loopbackserver.h"
#include "services/qsdownloader.h"

#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

namespace tarvo::services {
namespace {

using test::Answer;
using test::LoopbackServer;
using test::ReceivedRequest;

class RecordingDownloader : public QsDownloader {
public:
    /// Runs the event loop until the download ends, or fails the test after a while.
    void waitForEnd()
    {
        QTimer::singleShot(10000, &loop_, [this] {
            ADD_FAILURE() << "the download never ended";
            loop_.quit();
        });
        if (!ended)
            loop_.exec();
    }

    int lastPercent = -1;
    bool ended = false;
    bool cancelled = false;
    QString message;

protected:
    void downloadProgress(qint64, qint64, int percent) override { lastPercent = percent; }
    void downloadComplete(bool wasCancelled, const QString& text) override
    {
        ended = true;
        cancelled = wasCancelled;
        message = text;
        loop_.quit();
    }

private:
    QEventLoop loop_;
};

TEST(QsDownloader, WritesTheWholeFileAndReportsItsProgress)
{
    const QByteArray content(300000, 'x');
    LoopbackServer server([&](const ReceivedRequest&) { return Answer{.body = content}; });
    const QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("pakiet.msi"));

    RecordingDownloader downloader;
    downloader.startDownload(server.url(QStringLiteral("/pakiet.msi")).toString(), file);
    EXPECT_TRUE(downloader.isRunning());
    EXPECT_ERROR(downloader.startDownload(server.url().toString(), file), "StartDownload(): Poprzednie pobieranie");
    downloader.waitForEnd();

    EXPECT_FALSE(downloader.cancelled);
    EXPECT_TRUE(downloader.succeeded());
    EXPECT_EQ(downloader.message, QStringLiteral("Pobieranie zakończone."));
    EXPECT_EQ(downloader.lastPercent, 100);
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), content);
}

TEST(QsDownloader, AFailedOrCancelledDownloadLeavesNoFile)
{
    Answer answer{.status = 404, .reason = "Not Found"};
    LoopbackServer server([&](const ReceivedRequest&) { return answer; });
    const QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("pakiet.msi"));

    RecordingDownloader missing;
    missing.startDownload(server.url().toString(), file);
    missing.waitForEnd();
    EXPECT_FALSE(missing.cancelled);
    EXPECT_FALSE(missing.succeeded());
    EXPECT_EQ(missing.message, QStringLiteral("HTTP Error 404 - Not Found"));
    EXPECT_FALSE(QFile::exists(file));

    answer = {.silent = true};
    RecordingDownloader cancelled;
    cancelled.startDownload(server.url().toString(), file);
    QTimer::singleShot(50, [&] { cancelled.cancelDownload(); });
    cancelled.waitForEnd();
    EXPECT_TRUE(cancelled.cancelled);
    EXPECT_EQ(cancelled.message, QStringLiteral("Pobieranie zostało przerwane."));
    EXPECT_FALSE(QFile::exists(file));

    {
        RecordingDownloader released;
        released.startDownload(server.url().toString(), file);
    }
    EXPECT_FALSE(QFile::exists(file));
}

TEST(QsDownloader, RefusesWhatItCannotStart)
{
    const QTemporaryDir folder;
    RecordingDownloader downloader;
    EXPECT_ERROR(downloader.startDownload(QStringLiteral("file:///etc/passwd"), folder.filePath(QStringLiteral("a"))),
        "StartDownload(): Nieobsługiwany adres serwera");
    EXPECT_ERROR(
        downloader.startDownload(QStringLiteral("http://127.0.0.1:1/"), folder.filePath(QStringLiteral("brak/a"))),
        "StartDownload(): Nie można zapisać pliku");
    EXPECT_FALSE(downloader.isRunning());
}

} // namespace
} // namespace tarvo::services
