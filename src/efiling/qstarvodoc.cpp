// The document wrapper over the signature code and the gateway client.
#include "efiling/qstarvodoc.h"

#include "core/clock.h"
#include "efiling/authorisingdocument.h"
#include "efiling/xadessignature.h"
#include "xml/qsxml.h"

namespace tarvo::efiling {

// Takes a declaration from its XML through signing to the gateway, and checks stored signed ones.
// loadDoc fills document_, a sign method turns that into signed_, and a send method passes signed_
// to the client and stores the reply in answer_. So connect and a sign method or loadSignedDoc
// must come before a document is sent, and setCertificate before the two methods that use a key.
// The settings are copied into settings_ before they are moved into certificates_, an order that
// rests on how the members are declared.
QsTarvoDoc::QsTarvoDoc(EfilingSettings settings, CertificateDialogs* dialogs, PinSource* pins)
    : settings_(settings)
    , pins_(pins)
    , certificates_(std::move(settings), dialogs)
{
}

QsTarvoDoc::~QsTarvoDoc() = default;

void QsTarvoDoc::connect()
{
    client_ = std::make_unique<GatewayClient>(settings_);
}

GatewayClient& QsTarvoDoc::client(const char* operation)
{
    if (!client_)
        throw Error(QString("%1(): Brak połączenia z bramką.").arg(operation));
    return *client_;
}

void QsTarvoDoc::setCertificate(const QString& thumbprint, const QString& pin)
{
    if (thumbprint.trimmed().isEmpty())
        throw Error("SetCertificate(): Nie wybrano certyfikatu do podpisu.");
    // The old key is closed before the new one is opened. If opening fails, no signer is left, and
    // signing raises instead of using the previous certificate.
    signer_.reset();
    signer_ = certificates_.store().openSigner(thumbprint, pin, pins_);
}

void QsTarvoDoc::loadDoc(const QString& documentXml)
{
    document_ = documentXml;
    // Drops the result made from the previous document, so that a send before the next signing
    // raises instead of sending the old one.
    signed_.clear();
}

const QString& QsTarvoDoc::loaded(const char* operation) const
{
    if (document_.trimmed().isEmpty())
        throw Error(QString("%1(): Nie wczytano dokumentu.").arg(operation));
    return document_;
}

void QsTarvoDoc::validateDoc(const QString& schemaFile)
{
    QsXml validator;
    if (!validator.validate1(schemaFile, loaded("ValidateDoc")))
        throw Error("ValidateDoc(): " + validator.validationErrorSummary());
}

QString QsTarvoDoc::signDoc()
{
    const QString& document = loaded("SignDoc");
    if (!signer_)
        throw Error("SignDoc(): Nie przekazano certyfikatu do podpisu.");
    return signed_ = signXmlEnveloping(document, *signer_, now());
}

QString QsTarvoDoc::signDaDummy()
{
    // No key is involved here: signed_ holds whatever is ready to send, with or without an
    // electronic signature.
    return signed_ = gatewayForm(loaded("SignDAAsXml0"));
}

QString QsTarvoDoc::signDaSig_2008_v2_0(const AuthorisingData& data)
{
    return signed_ = withAuthorisingData(loaded("SignDAAsXml2"), data);
}

QString QsTarvoDoc::signZipB64()
{
    const QString& document = loaded("SignAsZipBase64");
    if (!signer_)
        throw Error("SignAsZipBase64(): Nie przekazano certyfikatu do podpisu.");
    // The order matters: the gateway form is zipped first and the signature then covers the ZIP
    // bytes, not the XML.
    return signed_ = signBinaryEnveloping(zipped(gatewayForm(document)), "application/zip", *signer_, now());
}

QString QsTarvoDoc::signDaZipB64(const AuthorisingData& data)
{
    const QString withData = withAuthorisingData(loaded("SignDAAsZipBase64"), data);
    // Authorising data takes the place of a signature, so no signer is needed. Base64 is plain
    // ASCII, so fromLatin1 loses nothing.
    return signed_ = QString::fromLatin1(zipped(withData).toBase64());
}

QChar QsTarvoDoc::checkedGate(const QString& gate) const
{
    // The comparison is exact, so "p" or "T " is refused; what passes is one character long, and
    // front() is the whole gate.
    if (gate != "P" && gate != "T")
        throw Error("niewłaściwy typ bramki");
    return gate.front();
}

void QsTarvoDoc::send(const QString& gate, const soap::Request& request)
{
    const QChar letter = checkedGate(gate);
    // Only the first letter is raised, so an operation named sendDocument would appear in the
    // error as SendDocument.
    const QString name = request.operation.left(1).toUpper() + request.operation.mid(1);
    // The temporary from toLatin1() lives until the end of this statement, so its pointer stays
    // valid inside client(). answer_ changes only when the send returns; after a raise it still
    // holds the earlier reply.
    answer_ = client(name.toLatin1().constData()).send(letter, request);
}

void QsTarvoDoc::sendDoc(const QString& gate)
{
    // send() checks the gate again, but checking here makes a bad gate the reported error even
    // when nothing is signed either.
    checkedGate(gate);
    if (signed_.isEmpty())
        throw Error("SendDocument(): Dokument nie został podpisany.");
    send(gate, soap::sendDocument(signed_.toUtf8()));
}

void QsTarvoDoc::sendUnsignedDoc(const QString& gate)
{
    checkedGate(gate);
    if (signed_.isEmpty())
        throw Error("SendUnsignDocument(): Dokument nie został przygotowany do wysłania.");
    send(gate, soap::sendUnsignDocument(signed_.toUtf8(), "PIT"));
}

void QsTarvoDoc::sendDocWithAttach(const QByteArray& attachment, const QString& gate)
{
    checkedGate(gate);
    if (signed_.isEmpty())
        throw Error("SendDocumentWithAttachment(): Dokument nie został podpisany.");
    send(gate, soap::sendDocumentWithAttachment(signed_.toUtf8(), attachment));
}

void QsTarvoDoc::sendUnsignedVapDoc(const QString& gate)
{
    checkedGate(gate);
    if (signed_.isEmpty())
        throw Error("SendUnsignDocument(): Dokument nie został przygotowany do wysłania.");
    // Differs from sendUnsignedDoc only in the second argument, "MPO" instead of "PIT".
    send(gate, soap::sendUnsignDocument(signed_.toUtf8(), "MPO"));
}

void QsTarvoDoc::sendDokumentZbiorczy(const QString& gate)
{
    client("SendDokumentZbiorczy").sendCollective("SendDokumentZbiorczy", checkedGate(gate));
}

void QsTarvoDoc::sendNiepodpisanyDokumentZbiorczy(const QString& gate)
{
    client("SendNiepodpisanyDokumentZbiorczy").sendCollective("SendNiepodpisanyDokumentZbiorczy", checkedGate(gate));
}

void QsTarvoDoc::loadSignedDoc(const QString& signedXml)
{
    signed_ = signedXml;
}

bool QsTarvoDoc::verifyDoc()
{
    verified_ = verifySignature(signed_, settings_.trustedIssuers);
    checked_ = true;
    // This changes the description only; valid stays as verifySignature set it.
    if (!verified_.signer && signed_.contains("DaneAutoryzujace"))
        verified_.description = "Dokument złożono z danymi autoryzującymi; nie nosi podpisu elektronicznego.";
    // Passed on even when no signer was found, which clears the current certificate, so that the
    // subject getters cannot describe one from before this check.
    certificates_.loadCertificate(verified_.signer);
    return verified_.valid;
}

} // namespace tarvo::efiling
