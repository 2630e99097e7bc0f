// A download into a file in the background, reporting its progress and its end to hooks of a subclass.
#pragma once

#include "services/httptransport.h"

#include <QString>

#include <memory>

class QNetworkReply;
class QSaveFile;

namespace tarvo::services {

/// The download goes on while the caller's event loop runs. The file appears whole when the download succeeds, and
/// not at all otherwise.
class QsDownloader {
public:
    QsDownloader();
    /// Cancels a running download without a call to downloadComplete().
    virtual ~QsDownloader();
    QsDownloader(const QsDownloader&) = delete;
    QsDownloader& operator=(const QsDownloader&) = delete;

    /// Raises "StartDownload(): " with the reason when a download already runs, the address is no web address or
    /// the file cannot be written.
    void startDownload(const QString& url, const QString& file);
    /// Ends a running download; downloadComplete() follows with cancelled set.
    void cancelDownload();

    bool isRunning() const { return reply_ != nullptr; }
    /// Whether the last download that ended left its whole file.
    bool succeeded() const { return succeeded_; }
    HttpTransport& transport() { return transport_; }

protected:
    /// Bytes received, the whole size (-1 while unknown) and the percentage (0 while the size is unknown).
    virtual void downloadProgress(qint64 received, qint64 total, int percent);
    /// Whether the download was cancelled, and a closing message: its failure's text when it failed.
    virtual void downloadComplete(bool cancelled, const QString& message);

private:
    void receive();
    void finish();
    void discard();

    HttpTransport transport_;
    std::unique_ptr<QNetworkReply> reply_;
    std::unique_ptr<QSaveFile> file_;
    QString writeFailure_;
    bool cancelled_ = false;
    bool succeeded_ = false;
};

} // namespace tarvo::services
