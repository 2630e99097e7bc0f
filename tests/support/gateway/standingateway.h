// A stand-in for the Ministry's e-filing gateway: a real HTTP server on this computer that speaks its SOAP 1.1
// protocol, checks the signatures it is sent, answers with scripted statuses and signs its receipts.
#pragma once

#include "efiling/signer.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QTcpServer>
#include <QUrl>

#include <memory>

namespace tarvo::test {

class StandInGateway : public QObject {
    Q_OBJECT

public:
    /// What the next request gets instead of a proper answer.
    enum class Misbehaviour { None, SoapFault, HtmlPage, HalfAnswer, Silence, ServerError };

    /// What the gateway was sent.
    struct Received {
        QString operation;
        QString soapAction;
        QByteArray envelope;
        /// The decoded document of a send.
        QByteArray document;
        QString refId;
        /// The signature check of a signed document, or the authorising data's presence of an unsigned one.
        bool accepted = false;
        QString check;
    };

    /// The receipts are signed with the key; the gateway listens on a free port of the loopback address.
    explicit StandInGateway(std::shared_ptr<efiling::Signer> receiptSigner, quint16 port = 0);

    QUrl address() const;

    /// The statuses that the next sends answer, one each; afterwards 301.
    void scriptSends(const QList<int>& statuses) { sends_ = statuses; }
    /// The statuses that the next receipt requests answer, one each; afterwards 200 for a document whose check
    /// passed and 403 for one whose did not. 200 comes with a signed receipt.
    void scriptReceipts(const QList<int>& statuses) { receipts_ = statuses; }
    void misbehaveOnce(Misbehaviour misbehaviour) { misbehaviour_ = misbehaviour; }

    const QList<Received>& received() const { return received_; }

private:
    void serve(QTcpSocket* socket);
    QByteArray answer(const QByteArray& body, const QString& soapAction);
    QByteArray sendAnswer(const QString& operation, Received& request);
    QByteArray receiptAnswer(const QString& refId);
    QByteArray signedReceipt(const QString& refId);

    std::shared_ptr<efiling::Signer> signer_;
    QTcpServer server_;
    QList<int> sends_;
    QList<int> receipts_;
    Misbehaviour misbehaviour_ = Misbehaviour::None;
    QList<Received> received_;
    /// Each accepted document by its reference number: whether its check passed.
    QMap<QString, bool> documents_;
};

} // namespace tarvo::test
