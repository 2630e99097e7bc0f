// The stand-in gateway's HTTP side, its SOAP answers and its receipts.
#include "support/gateway/standingateway.h"

#include "core/clock.h"
#include "efiling/signatureverification.h"
#include "efiling/soap.h"
#include "efiling/xadessignature.h"
#include "efiling/xmldsig.h"
#include "xml/qsxml.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QTcpSocket>

namespace tarvo::test {
namespace {

using efiling::xmldsig::escaped;

// The length counts the bytes of the encoded body, not its characters. "Connection: close"
// announces what serve() does after writing: one connection carries one answer.
QByteArray http(int status, const QByteArray& type, const QByteArray& body)
{
    const QByteArray reason = status == 200 ? "OK" : status == 500 ? "Internal Server Error" : "Error";
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\nContent-Type: " + type
        + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

// The body is inserted as markup, so callers must escape any plain text in it first.
QByteArray envelope(const QString& body)
{
    return QString("<?xml version=\"1.0\" encoding=\"UTF-8\"?><soapenv:Envelope xmlns:soapenv=\"%1\"><soapenv:Body>%2"
                   "</soapenv:Body></soapenv:Envelope>")
        .arg(efiling::soap::envelopeNamespace, body)
        .toUtf8();
}

QByteArray fault(const QString& text)
{
    return envelope("<soapenv:Fault><faultcode>soapenv:Client</faultcode><faultstring>" + escaped(text)
        + "</faultstring></soapenv:Fault>");
}

QString statusText(int status)
{
    // 300 has to be tested before the division, which would put it with the other 3xx statuses:
    // 301 / 100 is 3, "in progress", while 403 / 100 is 4 and falls to the default, "rejected".
    if (status == 300)
        return "Brak dokumentu";
    switch (status / 100) {
    case 1:
        return "Błąd w przesłanym komunikacie";
    case 2:
        return "Przetwarzanie dokumentu zakończone poprawnie, pobrano UPO";
    case 3:
        return "Dokument w trakcie przetwarzania, sprawdź wynik następnej weryfikacji dokumentu";
    default:
        return "Dokument odrzucony";
    }
}

} // namespace

StandInGateway::StandInGateway(std::shared_ptr<efiling::Signer> receiptSigner, quint16 port)
    : signer_(std::move(receiptSigner))
{
    server_.listen(QHostAddress::LocalHost, port);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        // One signal can stand for several waiting connections, so the queue is emptied each time.
        while (QTcpSocket* socket = server_.nextPendingConnection())
            serve(socket);
    });
}

QUrl StandInGateway::address() const
{
    return QUrl(QString("http://127.0.0.1:%1/uslugi/dokumenty").arg(server_.serverPort()));
}

// Collects a request until it is complete, then writes either the answer or the misbehaviour that
// was asked for, and closes the connection.
void StandInGateway::serve(QTcpSocket* socket)
{
    // TCP may deliver a request in pieces. The lambda shares ownership of the buffer, which
    // therefore keeps the pieces between calls for as long as the connection exists.
    auto buffer = std::make_shared<QByteArray>();
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
        buffer->append(socket->readAll());
        const qsizetype headerEnd = buffer->indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        const QList<QByteArray> lines = buffer->left(headerEnd).split('\n');
        qsizetype length = 0;
        QString action;
        for (const QByteArray& line : lines) {
            // Header names are matched in lower case because HTTP ignores their case. The action's
            // value is cut from the original line, since its case counts in answer(); 15 and 11
            // are the lengths of the two prefixes. Trimming also removes the carriage return that
            // splitting at the line feed leaves.
            const QByteArray lower = line.trimmed().toLower();
            if (lower.startsWith("content-length:"))
                length = lower.mid(15).trimmed().toLongLong();
            if (lower.startsWith("soapaction:"))
                action = QString::fromUtf8(line.trimmed().mid(11).trimmed()).remove('"');
        }
        // The 4 is the blank line that ends the headers. With headers ending at 200 and a length
        // of 1000, nothing happens until 1204 bytes have arrived.
        if (buffer->size() < headerEnd + 4 + length)
            return;
        const QByteArray body = buffer->mid(headerEnd + 4, length);
        buffer->clear();
        // Taken only once a request is complete, so a request arriving in pieces uses it up once,
        // and the following request is answered properly again.
        const Misbehaviour misbehaviour = std::exchange(misbehaviour_, Misbehaviour::None);
        switch (misbehaviour) {
        case Misbehaviour::Silence:
            // Returning here skips the disconnect below, so the client is left waiting on an open
            // connection. The request is not recorded and takes no scripted status.
            return;
        case Misbehaviour::HtmlPage:
            socket->write(http(200, "text/html", "<html><body><h1>Przerwa techniczna</h1></body></html>"));
            break;
        case Misbehaviour::SoapFault:
            socket->write(http(500, "text/xml; charset=utf-8", fault("Niepoprawny komunikat")));
            break;
        case Misbehaviour::ServerError:
            socket->write(http(503, "text/plain", "Service Unavailable"));
            break;
        case Misbehaviour::HalfAnswer: {
            // The request is processed in full: it is recorded and uses up a scripted status as
            // usual. The headers go out whole and still announce the full length, so with a body
            // of 400 bytes the client gets 200 and can tell that the rest is absent.
            const QByteArray whole = answer(body, action);
            const qsizetype headerSize = whole.indexOf("\r\n\r\n") + 4;
            socket->write(whole.left(headerSize + (whole.size() - headerSize) / 2));
            break;
        }
        case Misbehaviour::None:
            socket->write(answer(body, action));
            break;
        }
        // Qt sends what is still waiting to be written before it closes the socket.
        socket->disconnectFromHost();
    });
}

// Finds the operation in the SOAP body and passes the request to receiptAnswer() or sendAnswer().
// A body that is not XML gets a fault and is not recorded; an unknown operation gets a fault but
// is.
QByteArray StandInGateway::answer(const QByteArray& body, const QString& soapAction)
{
    QsXml message;
    message.setPreserveWhitespace(true);
    try {
        message.loadXml(QString::fromUtf8(body));
    } catch (const Error&) {
        return http(500, "text/xml; charset=utf-8", fault("Komunikat nie jest XML"));
    }
    message.setSelectionNamespaces(QString("xmlns:soapenv='%1' xmlns:gate='%2'")
                                       .arg(efiling::soap::envelopeNamespace, efiling::soap::gateNamespace));
    Received request;
    request.soapAction = soapAction;
    request.envelope = body;
    for (const char* operation : {"sendDocument", "sendUnsignDocument", "sendDocumentWithAttachment", "requestUPO"})
        if (message.selectNode(QString("/soapenv:Envelope/soapenv:Body/gate:%1").arg(operation)))
            request.operation = operation;
    // The header must name the same operation as the body: "requestUPO" goes with
    // "urn:requestUPO".
    if (request.operation.isEmpty() || soapAction != "urn:" + request.operation) {
        received_.push_back(request);
        return http(500, "text/xml; charset=utf-8", fault("Nieznana operacja"));
    }
    if (request.operation == "requestUPO") {
        request.refId = message.getNodeText("gate:refId").text();
        received_.push_back(request);
        return http(200, "text/xml; charset=utf-8", receiptAnswer(request.refId));
    }
    // Decoding is strict: one character outside the Base64 alphabet, even a line break, rejects
    // the whole text. The document is then empty and still goes through the check, so the failure
    // shows in its verdict and not as a fault.
    const auto decoded = QByteArray::fromBase64Encoding(
        message.getNodeText("gate:document").text().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    request.document = decoded ? decoded.decoded : QByteArray();
    return http(200, "text/xml; charset=utf-8", sendAnswer(request.operation, request));
}

// Checks the document, fills in the rest of the request and records it. The verdict does not
// change the status of the send: a document with a bad signature also gets 301 by default, and its
// rejection appears only when the receipt is requested.
QByteArray StandInGateway::sendAnswer(const QString& operation, Received& request)
{
    const QString document = QString::fromUtf8(request.document);
    if (operation == "sendUnsignDocument") {
        request.accepted = document.contains("DaneAutoryzujace") || document.contains("DaneAutoryzujaceVAP");
        request.check = request.accepted ? "dane autoryzujące" : "brak danych autoryzujących";
    } else {
        const efiling::SignatureVerification verification = efiling::verifySignature(document);
        request.accepted = verification.valid;
        request.check = verification.description;
    }
    const int status = sends_.isEmpty() ? 301 : sends_.takeFirst();
    QString refId;
    // Only a 3xx status means that the document was taken in, so other statuses give no reference
    // number and leave nothing to ask a receipt for. The random number makes two sends of the same
    // document get different references.
    if (status / 100 == 3) {
        refId = QString::fromLatin1(QCryptographicHash::hash(
            request.document + QByteArray::number(QRandomGenerator::global()->generate64()), QCryptographicHash::Md5)
                                        .toHex());
        documents_.insert(refId, request.accepted);
    }
    request.refId = refId;
    received_.push_back(request);
    const QString refElement = refId.isEmpty() ? QString() : "<refId>" + refId + "</refId>";
    // The first call fills %1 to %3 in one pass; each later call fills the lowest marker left, so
    // the status must come before its description.
    return envelope(QString("<%1Response xmlns=\"%2\">%3<status>%4</status><statusOpis>%5</statusOpis></%1Response>")
                        .arg(operation, efiling::soap::gateNamespace, refElement)
                        .arg(status)
                        .arg(escaped(statusText(status))));
}

// A scripted status comes first, whatever the reference number, so a scripted 200 brings a signed
// receipt even for an unknown one. Without a script, an unknown number gives 300 and a known one
// follows the verdict kept by sendAnswer().
QByteArray StandInGateway::receiptAnswer(const QString& refId)
{
    int status = 0;
    if (!receipts_.isEmpty())
        status = receipts_.takeFirst();
    else if (!documents_.contains(refId))
        status = 300;
    else
        status = documents_.value(refId) ? 200 : 403;
    // The receipt is a whole XML document carried as text, so it is escaped and the client gets it
    // back as a string with its signature intact.
    const QString upo =
        status / 100 == 2 ? "<upo>" + escaped(QString::fromUtf8(signedReceipt(refId))) + "</upo>" : QString();
    return envelope(QString("<requestUPOResponse xmlns=\"%1\">%2<status>%3</status><statusOpis>%4</statusOpis>"
                            "</requestUPOResponse>")
                        .arg(efiling::soap::gateNamespace, upo)
                        .arg(status)
                        .arg(escaped(statusText(status))));
}

// Builds the receipt from the reference number alone: the digest fields hold the MD5 of that
// number, not of the document, and the time stamp field is just the arrival time in Base64.
QByteArray StandInGateway::signedReceipt(const QString& refId)
{
    // Qt writes no offset for a plain local time; converting to a fixed offset makes the text
    // carry one, such as +01:00.
    const QString arrival = now().toOffsetFromUtc(now().offsetFromUtc()).toString(Qt::ISODateWithMs);
    const QString receipt =
        QString("<Potwierdzenie wersjaSchemy=\"6-0\">"
                "<NazwaPodmiotuPrzyjmujacego>e-Deklaracje - system testowy</NazwaPodmiotuPrzyjmujacego>"
                "<NumerReferencyjny>%1</NumerReferencyjny>"
                "<SkrotDokumentu>[%2]</SkrotDokumentu>"
                "<SkrotZlozonejStruktury>%2</SkrotZlozonejStruktury>"
                "<NazwaStrukturyLogicznej>schemat.xsd</NazwaStrukturyLogicznej>"
                "<DataWplyniecia>%3</DataWplyniecia>"
                "<StempelCzasu>%4</StempelCzasu>"
                "<NIP1>1111111111</NIP1><KodUrzedu>1471</KodUrzedu>"
                "<KodFormularza>CIT-8</KodFormularza><Przyjeto>true</Przyjeto>"
                "</Potwierdzenie>")
            .arg(escaped(refId),
                QString::fromLatin1(
                    QCryptographicHash::hash(refId.toUtf8(), QCryptographicHash::Md5).toHex().toUpper()),
                arrival, QString::fromLatin1(arrival.toUtf8().toBase64()));
    return efiling::signXmlEnveloping(receipt, *signer_, now()).toUtf8();
}

} // namespace tarvo::test
