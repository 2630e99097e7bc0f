// Building an enveloping XAdES-BES signature: the skeleton is written as text, read back, and its digests and
// signature value are filled in from the canonical forms of what was read, so that a verifier sees the same bytes.
#include "efiling/xadessignature.h"

#include "efiling/xmldsig.h"
#include "xml/qsxml.h"

#include <QCryptographicHash>
#include <QUuid>

namespace tarvo::efiling {
namespace {

using namespace xmldsig;

// Prefixes for the XPath expressions in sign(); they match those written in the skeleton.
const QString bindings = QString("xmlns:ds='%1' xmlns:xades='%2'").arg(dsNamespace, xadesNamespace);

// Qt's ISO text of a local time carries no offset. Converting to an explicit offset first adds it,
// as in 2024-03-01T12:00:00+01:00, so the signed time is unambiguous.
QString signingTimeText(const QDateTime& time)
{
    return time.toOffsetFromUtc(time.offsetFromUtc()).toString(Qt::ISODate);
}

// Takes the bare target id and adds the "#" itself. The DigestValue stays empty until sign() can
// compute it from the parsed skeleton. An empty id leaves the Id attribute out.
QString reference(const QString& id, const QString& uri, const QString& type)
{
    return QString("<ds:Reference%1 Type=\"%2\" URI=\"#%3\"><ds:Transforms><ds:Transform Algorithm=\"%4\"/>"
                   "</ds:Transforms><ds:DigestMethod Algorithm=\"%5\"/><ds:DigestValue></ds:DigestValue>"
                   "</ds:Reference>")
        .arg(id.isEmpty() ? QString() : QString(" Id=\"%1\"").arg(id), type, uri, c14n, sha256);
}

// The attributes and the content are inserted as markup, and the MIME type as element text, so the
// callers must pass them well-formed and escaped.
QString sign(const QString& objectAttributes, const QString& objectContent, const QString& mimeType, Signer& signer,
    const QDateTime& signingTime)
{
    const Certificate certificate = signer.certificate();
    // One random value ties all ids of this signature together. Id128 gives 32 hex digits that may
    // begin with a digit, which an XML id must not, hence the word before each use.
    const QString id = QUuid::createUuid().toString(QUuid::Id128);
    const QString signatureId = "Signature-" + id;
    const QString referenceId = "Reference-" + id;
    const QString propertiesId = "SignedProperties-" + id;

    QString skeleton;
    skeleton += QString("<ds:Signature xmlns:ds=\"%1\" Id=\"%2\"><ds:SignedInfo>").arg(dsNamespace, signatureId);
    skeleton += QString("<ds:CanonicalizationMethod Algorithm=\"%1\"/><ds:SignatureMethod Algorithm=\"%2\"/>")
                    .arg(c14n, rsaSha256);
    // The order matters: the digests are filled in below by position, Reference[1] for the
    // document and Reference[2] for the signed properties.
    skeleton += reference(referenceId, "Dokument", objectType);
    skeleton += reference({}, propertiesId, signedPropertiesType);
    skeleton += QString("</ds:SignedInfo><ds:SignatureValue Id=\"SignatureValue-%1\"></ds:SignatureValue>").arg(id);
    skeleton += "<ds:KeyInfo><ds:X509Data><ds:X509Certificate>" + QString::fromLatin1(certificate.der().toBase64())
        + "</ds:X509Certificate></ds:X509Data></ds:KeyInfo>";
    // The content is appended after arg() has run, so a "%1" within the document is not taken for
    // a placeholder.
    skeleton += QString("<ds:Object Id=\"Dokument\"%1>").arg(objectAttributes) + objectContent + "</ds:Object>";
    skeleton += QString("<ds:Object><xades:QualifyingProperties xmlns:xades=\"%1\" Target=\"#%2\">"
                        "<xades:SignedProperties Id=\"%3\"><xades:SignedSignatureProperties>")
                    .arg(xadesNamespace, signatureId, propertiesId);
    skeleton += "<xades:SigningTime>" + signingTimeText(signingTime) + "</xades:SigningTime>";
    // Binds the signature to this certificate: its SHA-256 digest, issuer and serial number lie
    // inside SignedProperties, which the second reference covers. The issuer's name is escaped
    // because it may contain characters such as "&".
    skeleton += QString("<xades:SigningCertificate><xades:Cert><xades:CertDigest><ds:DigestMethod Algorithm=\"%1\"/>"
                        "<ds:DigestValue>%2</ds:DigestValue></xades:CertDigest><xades:IssuerSerial>"
                        "<ds:X509IssuerName>%3</ds:X509IssuerName><ds:X509SerialNumber>%4</ds:X509SerialNumber>"
                        "</xades:IssuerSerial></xades:Cert></xades:SigningCertificate>")
                    .arg(sha256, QString::fromLatin1(certificate.digest("SHA256").toBase64()),
                        escaped(certificate.issuerRfc2253()), certificate.serialNumber());
    // ObjectReference points to the Id of the document's ds:Reference, not to the object
    // "Dokument" itself.
    skeleton += QString("</xades:SignedSignatureProperties><xades:SignedDataObjectProperties>"
                        "<xades:DataObjectFormat ObjectReference=\"#%1\"><xades:MimeType>%2</xades:MimeType>"
                        "</xades:DataObjectFormat></xades:SignedDataObjectProperties></xades:SignedProperties>"
                        "</xades:QualifyingProperties></ds:Object></ds:Signature>")
                    .arg(referenceId, mimeType);

    QsXml signature;
    // Must precede loadXml(): whitespace dropped from the document on loading would change the
    // content that is signed.
    signature.setPreserveWhitespace(true);
    signature.loadXml(skeleton);
    signature.setSelectionNamespaces(bindings);
    // Canonicalises the element where it stands in the signature. The inclusive form also takes in
    // namespaces declared on ancestors, such as xmlns:ds of ds:Signature, so the same element
    // digested on its own would give another value.
    const auto digestOf = [&](const QString& path) {
        return QString::fromLatin1(QCryptographicHash::hash(
            signature.canonicalXml(QsXml::Canonical::Inclusive, path), QCryptographicHash::Sha256)
                                       .toBase64());
    };
    // Both digests must be in place before SignedInfo is canonicalised below, since the signature
    // value covers them.
    signature.setNodeText("/ds:Signature/ds:SignedInfo/ds:Reference[1]/ds:DigestValue",
        digestOf("/ds:Signature/ds:Object[@Id='Dokument']"));
    signature.setNodeText("/ds:Signature/ds:SignedInfo/ds:Reference[2]/ds:DigestValue",
        digestOf("/ds:Signature/ds:Object/xades:QualifyingProperties/xades:SignedProperties"));
    const QByteArray signedInfo = signature.canonicalXml(QsXml::Canonical::Inclusive, "/ds:Signature/ds:SignedInfo");
    // The signer expects the 32-byte digest, not SignedInfo itself. SignatureValue lies outside
    // both references and SignedInfo, so filling it in afterwards invalidates nothing.
    const QByteArray value = signer.signSha256(QCryptographicHash::hash(signedInfo, QCryptographicHash::Sha256));
    signature.setNodeText("/ds:Signature/ds:SignatureValue", QString::fromLatin1(value.toBase64()));
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + signature.getXml();
}

} // namespace

QString signXmlEnveloping(const QString& documentXml, Signer& signer, const QDateTime& signingTime)
{
    // The canonical form has neither an XML declaration nor a document type, neither of which may
    // stand inside ds:Object. Whitespace is kept, so the document is signed with its own layout.
    QsXml document;
    document.setPreserveWhitespace(true);
    document.loadXml(documentXml);
    const QString canonical = QString::fromUtf8(document.canonicalXml(QsXml::Canonical::Inclusive));
    return sign({}, canonical, "text/xml", signer, signingTime);
}

QString signBinaryEnveloping(
    const QByteArray& content, const QString& mimeType, Signer& signer, const QDateTime& signingTime)
{
    // The MIME type is escaped twice over because it lands in two places, an attribute of the
    // object and the text of xades:MimeType. The digest covers the object element with its Base64
    // text, not the raw bytes.
    return sign(QString(" MimeType=\"%1\" Encoding=\"%2\"").arg(escaped(mimeType), base64Encoding),
        QString::fromLatin1(content.toBase64()), escaped(mimeType), signer, signingTime);
}

} // namespace tarvo::efiling
