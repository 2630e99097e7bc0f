#include "services/qsdownloader.h"

#include "core/error.h"

#include <QNetworkReply>
#include <QSaveFile>

namespace tarvo::services {

QsDownloader::QsDownloader() = default;

QsDownloader::~QsDownloader()
{
    if (reply_) {
        QObject::disconnect(reply_.get(), nullptr, nullptr, nullptr);
        reply_->abort();
        discard();
    }
}

void QsDownloader::downloadProgress(qint64, qint64, int) {}

void QsDownloader::downloadComplete(bool, const QString&) {}

void QsDownloader::startDownload(const QString& url, const QString& file)
{
    const QString prefix = QStringLiteral("StartDownload(): ");
    if (reply_)
        throw Error(prefix + QStringLiteral("Poprzednie pobieranie jeszcze trwa."));
    auto target = std::make_unique<QSaveFile>(file);
    if (!target->open(QIODevice::WriteOnly))
        throw Error(
            prefix + QStringLiteral("Nie można zapisać pliku ") + file + QStringLiteral(":\r") + target->errorString());
    try {
        reply_ = transport_.start({.url = QUrl(url)});
    } catch (const Error& error) {
        throw Error(prefix + error.message());
    }
    file_ = std::move(target);
    writeFailure_.clear();
    cancelled_ = false;
    succeeded_ = false;

    QNetworkReply* reply = reply_.get();
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [this] { receive(); });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [this](qint64 received, qint64 total) {
        downloadProgress(received, total, total > 0 ? int(received * 100 / total) : 0);
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [this] { finish(); });
}

void QsDownloader::cancelDownload()
{
    if (reply_) {
        cancelled_ = true;
        reply_->abort();
    }
}

void QsDownloader::receive()
{
    const QByteArray bytes = reply_->readAll();
    if (!writeFailure_.isEmpty())
        return;
    if (file_->write(bytes) != bytes.size()) {
        writeFailure_ = QStringLiteral("Nie można zapisać pliku ") + file_->fileName() + QStringLiteral(":\r")
            + file_->errorString();
        reply_->abort();
    }
}

void QsDownloader::finish()
{
    const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    QString message;
    if (cancelled_) {
        message = QStringLiteral("Pobieranie zostało przerwane.");
    } else if (!writeFailure_.isEmpty()) {
        message = writeFailure_;
    } else if (status != 200) {
        message = status > 0
            ? httpErrorText({status, reply_->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString(), {}})
            : HttpTransport::failureText(*reply_);
    } else {
        receive();
        if (writeFailure_.isEmpty() && file_->flush() && file_->commit()) {
            succeeded_ = true;
            message = QStringLiteral("Pobieranie zakończone.");
        } else {
            message = writeFailure_.isEmpty() ? QStringLiteral("Nie można zapisać pliku ") + file_->fileName()
                    + QStringLiteral(":\r") + file_->errorString()
                                              : writeFailure_;
        }
    }
    if (!succeeded_)
        discard();
    file_.reset();
    // The reply is in the middle of its own signal: it goes when the event loop next comes round.
    reply_.release()->deleteLater();
    downloadComplete(cancelled_, message);
}

void QsDownloader::discard()
{
    if (file_)
        file_->cancelWriting();
}

} // namespace tarvo::services
