// The checks of an enveloping XML signature, each failure named.
#include "efiling/signatureverification.h"

#include "core/error.h"
#include "efiling/xmldsig.h"
#include "xml/qsxml.h"

#include <QFile>
#include <QRegularExpression>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509_vfy.h>

namespace tarvo::efiling {
namespace {

using namespace xmldsig;

// The paths below use these prefixes whatever prefixes the document itself has chosen, since a
// match goes by the namespace address.
const QString bindings = QString("xmlns:ds='%1' xmlns:xades='%2' xmlns:ec='http://www.w3.org/2001/10/xml-exc-c14n#'")
                             .arg(dsNamespace, xadesNamespace);

/// A failed check, with what the user is told.
struct Failure {
    // Is put after "Podpis nieprawidłowy: " as it stands, so it begins in lower case and brings
    // its own full stop.
    QString reason;
};

// Without `keepComments`, a "with comments" algorithm falls back to the plain form of its own
// kind. References are read that way, while the canonicalization of SignedInfo keeps comments when
// its algorithm says so. An algorithm not listed gives nullopt, which the callers turn into a
// Failure.
std::optional<QsXml::Canonical> canonicalMethod(const QString& algorithm, bool keepComments)
{
    if (algorithm == c14n || algorithm == c14nWithComments)
        return keepComments && algorithm == c14nWithComments ? QsXml::Canonical::InclusiveWithComments
                                                             : QsXml::Canonical::Inclusive;
    if (algorithm == excC14n || algorithm == excC14nWithComments)
        return keepComments && algorithm == excC14nWithComments ? QsXml::Canonical::ExclusiveWithComments
                                                                : QsXml::Canonical::Exclusive;
    return std::nullopt;
}

// Line breaks and blanks, which XML writers often put into long values, are removed first: "QUJD",
// a line break and "RA==" decode to the four bytes "ABCD". Any other foreign character stops the
// decoding, and an empty result is refused too, so no comparison is ever made with an empty value.
QByteArray base64(const QString& text, const QString& what)
{
    const auto decoded = QByteArray::fromBase64Encoding(
        text.simplified().remove(' ').toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty())
        throw Failure{"niepoprawna wartość " + what + '.'};
    return decoded.decoded;
}

/// The path of the one element whose Id is the reference's target; an Id of another form, or one that two
/// elements share, is refused, so that no second element can stand in for the signed one.
QString targetPath(const QsXml& document, const QString& uri)
{
    // The narrow form also keeps quotes out of the XPath text built below, where the Id stands
    // between apostrophes.
    static const QRegularExpression plainId("^#([A-Za-z_][A-Za-z0-9_.-]*)$");
    const QRegularExpressionMatch match = plainId.match(uri);
    if (!match.hasMatch())
        throw Failure{"nieobsługiwane odwołanie " + uri + '.'};
    const QString path = QString("//*[@Id='%1']").arg(match.captured(1));
    if (!document.nodeExists(path))
        throw Failure{"brak elementu wskazanego przez odwołanie " + uri + '.'};
    // The parentheses make [2] count over the whole document. Without them, two elements with the
    // same Id under different parents would each be the first of its parent and go unnoticed.
    if (document.nodeExists("(" + path + ")[2]"))
        throw Failure{"odwołanie " + uri + " wskazuje więcej niż jeden element."};
    return "(" + path + ")[1]";
}

// Recomputes the digest of one reference over the canonical form of its target and compares it
// with the one stated in SignedInfo. This shows only that the target matches SignedInfo; that the
// signer vouched for SignedInfo is shown by checkSignatureValue(), so neither check suffices
// without the other.
void checkReference(const QsXml& document, int index)
{
    const QString reference = QString("/ds:Signature/ds:SignedInfo/ds:Reference[%1]").arg(index);
    const QString uri = document.getNodeText(reference + "/@URI").text();
    const QString path = targetPath(document, uri);

    // A reference by a bare name leaves comments out whatever the transform says.
    QsXml::Canonical method = QsXml::Canonical::Inclusive;
    QStringList prefixes;
    // XPath counts from 1, and the first missing transform ends the loop. Only canonicalizations
    // are accepted; the last one decides both the method and its prefix list, and with no
    // transform at all the inclusive form stands.
    for (int transform = 1;; ++transform) {
        const QString step = QString("%1/ds:Transforms/ds:Transform[%2]").arg(reference).arg(transform);
        if (!document.nodeExists(step))
            break;
        const QString algorithm = document.getNodeText(step + "/@Algorithm").text();
        const auto canonical = canonicalMethod(algorithm, false);
        if (!canonical)
            throw Failure{"nieobsługiwane przekształcenie " + algorithm + '.'};
        method = *canonical;
        // The list names the prefixes that exclusive canonicalization must treat in the inclusive
        // way; without them the bytes, and so the digest, would differ from the signer's.
        prefixes =
            document.getNodeText(step + "/ec:InclusiveNamespaces/@PrefixList").text().split(' ', Qt::SkipEmptyParts);
    }
    const QString algorithm = document.getNodeText(reference + "/ds:DigestMethod/@Algorithm").text();
    const auto computed = digest(algorithm, document.canonicalXml(method, path, prefixes));
    if (!computed)
        throw Failure{"nieobsługiwany skrót " + algorithm + '.'};
    if (*computed != base64(document.getNodeText(reference + "/ds:DigestValue").text(), "skrótu"))
        throw Failure{
            "skrót danych wskazanych przez odwołanie " + uri + " nie zgadza się: dane zmieniono po podpisaniu."};
}

// Verifies the signature over the canonical bytes of SignedInfo with the public key of the
// signer's certificate. The references listed in SignedInfo are covered through their digests,
// which checkReference() compares.
void checkSignatureValue(const QsXml& document, const Certificate& certificate)
{
    const QString info = "/ds:Signature/ds:SignedInfo";
    const auto method =
        canonicalMethod(document.getNodeText(info + "/ds:CanonicalizationMethod/@Algorithm").text(), true);
    if (!method)
        throw Failure{"nieobsługiwana metoda kanonizacji."};
    const QStringList prefixes =
        document.getNodeText(info + "/ds:CanonicalizationMethod/ec:InclusiveNamespaces/@PrefixList")
            .text()
            .split(' ', Qt::SkipEmptyParts);
    const QByteArray signedInfo = document.canonicalXml(*method, info, prefixes);
    const QString algorithm = document.getNodeText(info + "/ds:SignatureMethod/@Algorithm").text();
    // A null name means that the algorithm is not one of the supported RSA ones.
    const char* digestName = rsaDigestName(algorithm);
    if (!digestName)
        throw Failure{"nieobsługiwany algorytm podpisu " + algorithm + '.'};
    const QByteArray value = base64(document.getNodeText("/ds:Signature/ds:SignatureValue").text(), "podpisu");

    // The key still belongs to the certificate, so it is not freed here.
    EVP_PKEY* key = X509_get0_pubkey(certificate.handle());
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    // The order matters: a certificate whose key cannot be read gives a null pointer, which must
    // be ruled out before its type is asked. A key of another kind than RSA ends in the same
    // message as a wrong value.
    const bool verified = key && EVP_PKEY_get_base_id(key) == EVP_PKEY_RSA
        && EVP_DigestVerifyInit(context.get(), nullptr, EVP_get_digestbyname(digestName), nullptr, key) == 1
        && EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(value.constData()),
               size_t(value.size()), reinterpret_cast<const unsigned char*>(signedInfo.constData()),
               size_t(signedInfo.size()))
            == 1;
    // Failed calls leave entries in OpenSSL's error queue for the thread, where later code could
    // take them for its own.
    ERR_clear_error();
    if (!verified)
        throw Failure{"wartość podpisu nie zgadza się z certyfikatem podpisującego."};
}

/// The signed properties must name the certificate of ds:KeyInfo by its digest.
QDateTime checkSignedProperties(const QsXml& document, const QString& path, const Certificate& certificate)
{
    if (!document.nodeExists(path + "[self::xades:SignedProperties]"))
        throw Failure{"odwołanie do właściwości podpisu nie wskazuje elementu SignedProperties."};
    // The properties must be those of this signature, not of another one copied in.
    const QString target = document.getNodeText(path + "/parent::xades:QualifyingProperties/@Target").text();
    if (!document.nodeExists(path + "/parent::xades:QualifyingProperties/parent::ds:Object/parent::ds:Signature")
        || target != "#" + document.getNodeText("/ds:Signature/@Id").text())
        throw Failure{"właściwości podpisu nie należą do tego podpisu."};
    const QString certs = path + "/xades:SignedSignatureProperties/xades:SigningCertificate/xades:Cert";
    bool named = false;
    // One matching certificate among those listed is enough. An entry with an unknown digest
    // algorithm or an empty value is passed over, but a value that is not Base64 fails the whole
    // check.
    for (int index = 1; document.nodeExists(QString("%1[%2]").arg(certs).arg(index)); ++index) {
        const QString cert = QString("%1[%2]/xades:CertDigest").arg(certs).arg(index);
        const auto computed =
            digest(document.getNodeText(cert + "/ds:DigestMethod/@Algorithm").text(), certificate.der());
        const QString expected = document.getNodeText(cert + "/ds:DigestValue").text();
        if (computed && !expected.trimmed().isEmpty() && *computed == base64(expected, "skrótu certyfikatu"))
            named = true;
    }
    if (!named)
        throw Failure{"właściwości podpisu nie wskazują certyfikatu, którym złożono podpis."};
    // A missing or unreadable time does not fail the check; it comes back as an invalid date-time,
    // which trustProblem() then has to allow for.
    return QDateTime::fromString(
        document.getNodeText(path + "/xades:SignedSignatureProperties/xades:SigningTime").text().trimmed(),
        Qt::ISODateWithMs);
}

/// Whether the issuers known here vouch for the certificate at the signing time; the reason when they do not.
QString trustProblem(
    const QsXml& document, const Certificate& certificate, const QDateTime& moment, const QString& trustedIssuersFile)
{
    std::unique_ptr<X509_STORE, decltype(&X509_STORE_free)> store(X509_STORE_new(), &X509_STORE_free);
    // The issuers of the configured file are added to those of the system and do not replace them.
    X509_STORE_set_default_paths(store.get());
    if (!trustedIssuersFile.isEmpty())
        X509_STORE_load_file(store.get(), QFile::encodeName(trustedIssuersFile).constData());
    std::unique_ptr<STACK_OF(X509), void (*)(STACK_OF(X509)*)> chain(
        sk_X509_new_null(), [](STACK_OF(X509) * stack) { sk_X509_pop_free(stack, X509_free); });
    // Starts at 2 because the first certificate is the signer's, which verifySignature() has
    // already read. The others only help to build the path to an issuer in the store and are not
    // trusted for being in the document; one that cannot be read is left out.
    for (int index = 2;; ++index) {
        const QString path = QString("(/ds:Signature/ds:KeyInfo/ds:X509Data/ds:X509Certificate)[%1]").arg(index);
        if (!document.nodeExists(path))
            break;
        try {
            const Certificate other = Certificate::fromBase64(document.getNodeText(path).text());
            // The stack frees a reference for each entry when it ends, while `other` lasts only
            // for this turn of the loop, so the stack needs a reference of its own.
            X509_up_ref(other.handle());
            sk_X509_push(chain.get(), other.handle());
        } catch (const Error&) {
        }
    }
    // Declared after the store and the chain so that it is freed before them, since it only points
    // to both.
    std::unique_ptr<X509_STORE_CTX, decltype(&X509_STORE_CTX_free)> context(X509_STORE_CTX_new(), &X509_STORE_CTX_free);
    X509_STORE_CTX_init(context.get(), store.get(), certificate.handle(), chain.get());
    // The certificate is judged at the signing time, so a receipt stays trusted after its signer's
    // certificate has expired. Without a valid time OpenSSL takes the present one.
    if (moment.isValid())
        X509_STORE_CTX_set_time(context.get(), 0, time_t(moment.toSecsSinceEpoch()));
    const bool trusted = X509_verify_cert(context.get()) == 1;
    const int error = X509_STORE_CTX_get_error(context.get());
    ERR_clear_error();
    // The empty text stands for "trusted". The reasons below carry no full stop, because the
    // caller adds it.
    if (trusted)
        return {};
    switch (error) {
    case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT_LOCALLY:
    case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT:
    case X509_V_ERR_SELF_SIGNED_CERT_IN_CHAIN:
    case X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT:
        return "wystawcy " + certificate.issuer() + " nie ma wśród zaufanych urzędów certyfikacji";
    case X509_V_ERR_CERT_HAS_EXPIRED:
    case X509_V_ERR_CERT_NOT_YET_VALID:
        return "certyfikat nie był ważny w chwili złożenia podpisu";
    default:
        return QString("ścieżka certyfikacji jest niepoprawna (%1)").arg(X509_verify_cert_error_string(error));
    }
}

} // namespace

// Runs the checks in a fixed order and stops at the first that fails, naming it in the
// description. A failed result may still hold the signer and the content found so far, so callers
// must look at `valid` before relying on either. `valid` speaks of the signature alone; whether
// the issuer is known is told apart in `issuerTrusted`.
SignatureVerification verifySignature(const QString& signedXml, const QString& trustedIssuersFile)
{
    SignatureVerification result;
    QsXml document;
    // Set before loading, because white space belongs to the signed bytes; a parser that dropped
    // it would make the digests of an unchanged document disagree.
    document.setPreserveWhitespace(true);
    try {
        document.loadXml(signedXml);
    } catch (const Error& error) {
        result.description = "Podpis nieprawidłowy: dokument nie jest poprawnym XML. " + error.message();
        return result;
    }
    document.setSelectionNamespaces(bindings);
    try {
        if (!document.nodeExists("/ds:Signature"))
            throw Failure{"dokument nie jest podpisem XML (brak elementu ds:Signature)."};
        const QString certificatePath = "(/ds:Signature/ds:KeyInfo/ds:X509Data/ds:X509Certificate)[1]";
        if (!document.nodeExists(certificatePath))
            throw Failure{"brak certyfikatu podpisującego."};
        try {
            result.signer = Certificate::fromBase64(document.getNodeText(certificatePath).text());
        } catch (const Error&) {
            throw Failure{"niepoprawny certyfikat podpisującego."};
        }

        std::optional<QString> properties;
        std::optional<QString> object;
        // The targets first, so that the content shown with a failed check is still the one that was signed.
        int references = 0;
        // Counts the references for the second loop while it sorts their targets: the one marked
        // with the type of signed properties is kept for the XAdES check, and the first of the
        // others is the signed document. Further ones are not shown, but their digests are checked
        // as well.
        for (; document.nodeExists(QString("/ds:Signature/ds:SignedInfo/ds:Reference[%1]").arg(references + 1));
             ++references) {
            const QString reference = QString("/ds:Signature/ds:SignedInfo/ds:Reference[%1]").arg(references + 1);
            const QString path = targetPath(document, document.getNodeText(reference + "/@URI").text());
            if (document.getNodeText(reference + "/@Type").text() == signedPropertiesType)
                properties = path;
            else if (!object)
                object = path;
        }
        if (!object)
            throw Failure{"podpis nie obejmuje żadnego dokumentu."};
        // When the target is the ds:Object wrapper, the content is the element inside it, or its
        // text when it holds no element. Any other target is itself the content.
        if (document.nodeExists(*object + "[self::ds:Object]")) {
            result.content = document.nodeExists(*object + "/*") ? document.getNodeXml(*object + "/*")
                                                                 : document.getNodeText(*object).text();
        } else {
            result.content = document.getNodeXml(*object);
        }
        // Every reference must match, not only the two kept above; a single altered target makes
        // the signature invalid.
        for (int index = 1; index <= references; ++index)
            checkReference(document, index);
        checkSignatureValue(document, *result.signer);
        // Signed properties are required, so a plain XML signature without them is refused even
        // when its value is correct. They are read only now, after their digest and the signature
        // value have been confirmed.
        if (!properties)
            throw Failure{"podpis nie obejmuje właściwości podpisu (XAdES)."};
        result.signingTime = checkSignedProperties(document, *properties, *result.signer);
    } catch (const Failure& failure) {
        result.description = "Podpis nieprawidłowy: " + failure.reason;
        return result;
    }

    // Set before the issuer is looked at: an unknown issuer or an expired certificate changes
    // `issuerTrusted` and the description but leaves the signature valid.
    result.valid = true;
    const QString problem = trustProblem(document, *result.signer, result.signingTime, trustedIssuersFile);
    result.issuerTrusted = problem.isEmpty();
    result.description = "Podpis prawidłowy. Podpisał: " + result.signer->commonName() + ". "
        + (result.issuerTrusted ? QString("Wystawca certyfikatu jest zaufany.")
                                : "Wystawca certyfikatu nie jest zaufany: " + problem + '.');
    return result;
}

} // namespace tarvo::efiling
