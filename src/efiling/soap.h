// The gateway's SOAP 1.1 messages: the requests of its four operations and the reading of their answers.
#pragma once

#include "efiling/sendroad.h"

#include <QByteArray>
#include <QString>

namespace tarvo::efiling::soap {

inline constexpr const char* envelopeNamespace = "http://schemas.xmlsoap.org/soap/envelope/";
inline constexpr const char* gateNamespace = "https://bramka.e-deklaracje.mf.gov.pl/xsd";

/// One request: the operation, whose SOAP action is "urn:" and its name, and the envelope.
struct Request {
    QString operation;
    QByteArray envelope;
};

Request sendDocument(const QByteArray& document);
/// The signature type is "PIT" for authorising data and "MPO" for those of a VAT refund application.
Request sendUnsignDocument(const QByteArray& document, const QString& signatureType);
/// An empty attachment is left out.
Request sendDocumentWithAttachment(const QByteArray& document, const QByteArray& attachment);
Request requestUpo(const QString& refId);

/// Reads the answer to a send; raises, after the operation's name, for a SOAP fault or for anything that is not
/// a whole answer of the operation.
SendAnswer readSendAnswer(const QString& operation, const QByteArray& answer);
ReceiptAnswer readReceiptAnswer(const QByteArray& answer);

} // namespace tarvo::efiling::soap
