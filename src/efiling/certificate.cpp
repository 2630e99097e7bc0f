// Reading certificates with OpenSSL.
#include "efiling/certificate.h"

#include "core/error.h"

#include <openssl/asn1.h>
#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/objects.h>
#include <openssl/x509v3.h>

namespace tarvo::efiling {
namespace {

/// id-etsi-qcs-QcCompliance of ETSI EN 319 412-5.
constexpr const char* qcComplianceOid = "0.4.0.1862.1.1";

// Wraps an OpenSSL certificate and answers questions about it. The three ways of making one all
// end in the private constructor, which takes over the handle and keeps the DER bytes beside it;
// equality compares those bytes. The getters read the handle anew at each call: names go through
// nameText, dates through timeOf and the qualified mark through qcStatementIds. problemAt and
// summary are built from the other getters.
QString nameText(const X509_NAME* name, unsigned long flags)
{
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
    X509_NAME_print_ex(bio.get(), name, 0, flags);
    char* data = nullptr;
    // The buffer belongs to the BIO and has no closing zero, so the text is copied by its size
    // before the BIO is freed.
    const long size = BIO_get_mem_data(bio.get(), &data);
    return QString::fromUtf8(data, size);
}

QDateTime timeOf(const ASN1_TIME* time)
{
    struct tm parts {};
    // A time that cannot be read gives an invalid QDateTime.
    if (!ASN1_TIME_to_tm(time, &parts))
        return {};
    // struct tm counts years from 1900 and months from 0: 31 March 2025 comes as year 125, month
    // 2, day 31.
    return QDateTime(QDate(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday),
        QTime(parts.tm_hour, parts.tm_min, parts.tm_sec), Qt::UTC);
}

/// The statement identifiers of the qcStatements extension: a sequence of sequences, each opening with an OID.
QStringList qcStatementIds(X509* certificate)
{
    QStringList ids;
    ASN1_OBJECT* extensionId = OBJ_txt2obj("1.3.6.1.5.5.7.1.3", 1);
    const int index = X509_get_ext_by_OBJ(certificate, extensionId, -1);
    ASN1_OBJECT_free(extensionId);
    // A certificate without the extension has no statements, which is no error.
    if (index < 0)
        return ids;
    const ASN1_OCTET_STRING* value = X509_EXTENSION_get_data(X509_get_ext(certificate, index));
    const unsigned char* p = ASN1_STRING_get0_data(value);
    const unsigned char* end = p + ASN1_STRING_length(value);
    long length = 0;
    int tag = 0;
    int cls = 0;
    // ASN1_get_object moves p past the header and sets 0x80 in its result on an error. From here p
    // stands at the first statement.
    if (ASN1_get_object(&p, &length, &tag, &cls, end - p) & 0x80 || tag != V_ASN1_SEQUENCE)
        return ids;
    // With QcCompliance alone the value takes 12 bytes: the outer header ends at 2, the
    // statement's header at 4, and its length of 8 gives next = 12, which is the end. Damaged data
    // stops the walk, and the identifiers found so far are returned.
    while (p < end) {
        const unsigned char* statement = p;
        if (ASN1_get_object(&statement, &length, &tag, &cls, end - p) & 0x80 || tag != V_ASN1_SEQUENCE)
            break;
        const unsigned char* next = statement + length;
        const unsigned char* oid = statement;
        // Only the leading OID is read; whatever follows it in the statement is skipped by going
        // on at next.
        if (ASN1_OBJECT* object = d2i_ASN1_OBJECT(nullptr, &oid, length)) {
            char text[128];
            // The final 1 asks for dotted numbers, never a name, so that the text can be compared
            // with qcComplianceOid.
            OBJ_obj2txt(text, sizeof text, object, 1);
            ids << QString::fromLatin1(text);
            ASN1_OBJECT_free(object);
        }
        p = next;
    }
    return ids;
}

} // namespace

// The handle must not be null. Copies of a Certificate share the one X509, which is freed with the
// last of them.
Certificate::Certificate(X509Handle handle)
    : handle_(handle.release(), X509_free)
{
    unsigned char* bytes = nullptr;
    // With bytes null, i2d_X509 allocates the buffer itself, hence the OPENSSL_free below.
    const int size = i2d_X509(handle_.get(), &bytes);
    if (size <= 0)
        throw Error("Certificate(): Niepoprawny certyfikat");
    der_ = QByteArray(reinterpret_cast<const char*>(bytes), size);
    OPENSSL_free(bytes);
}

Certificate Certificate::fromDer(const QByteArray& der)
{
    const auto* p = reinterpret_cast<const unsigned char*>(der.constData());
    X509Handle handle(d2i_X509(nullptr, &p, der.size()));
    // d2i_X509 moves p past what it has read. Requiring p at the very end refuses a certificate
    // with further bytes behind it.
    if (!handle || p != reinterpret_cast<const unsigned char*>(der.constData()) + der.size())
        throw Error("Certificate(): Niepoprawny certyfikat");
    return Certificate(std::move(handle));
}

Certificate Certificate::fromBase64(const QString& base64)
{
    // simplified() turns line breaks and tabs into single blanks, which remove() then takes out.
    // Any other foreign character makes the strict decoding fail; an empty text decodes, but fails
    // in fromDer.
    const auto decoded = QByteArray::fromBase64Encoding(
        base64.simplified().remove(' ').toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        throw Error("Certificate(): Niepoprawny certyfikat");
    return fromDer(*decoded);
}

Certificate Certificate::fromHandle(X509* certificate)
{
    // The X509Handle made next will free one reference; without this one it would free the
    // caller's.
    X509_up_ref(certificate);
    return Certificate(X509Handle(certificate));
}

// Hashes the DER form. The name must be one that OpenSSL knows, since the result of the lookup is
// not checked.
QByteArray Certificate::digest(const char* algorithm) const
{
    unsigned char value[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    X509_digest(handle_.get(), EVP_get_digestbyname(algorithm), value, &size);
    return QByteArray(reinterpret_cast<const char*>(value), int(size));
}

QString Certificate::thumbprint() const
{
    return QString::fromLatin1(digest("SHA1").toHex().toUpper());
}

QString Certificate::subject() const
{
    return nameText(
        X509_get_subject_name(handle_.get()), (XN_FLAG_RFC2253 & ~ASN1_STRFLGS_ESC_MSB) | XN_FLAG_SEP_CPLUS_SPC);
}

QString Certificate::commonName() const
{
    const X509_NAME* name = X509_get_subject_name(handle_.get());
    // Searching from -1 finds the first common name when the subject has several.
    const int index = X509_NAME_get_index_by_NID(name, NID_commonName, -1);
    if (index < 0)
        return {};
    unsigned char* utf8 = nullptr;
    // Converts from whatever string type the certificate uses into a newly allocated buffer, freed
    // below; a negative size means that none was made.
    const int size = ASN1_STRING_to_UTF8(&utf8, X509_NAME_ENTRY_get_data(X509_NAME_get_entry(name, index)));
    if (size < 0)
        return {};
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(utf8), size);
    OPENSSL_free(utf8);
    return text;
}

QString Certificate::issuer() const
{
    return nameText(
        X509_get_issuer_name(handle_.get()), (XN_FLAG_RFC2253 & ~ASN1_STRFLGS_ESC_MSB) | XN_FLAG_SEP_CPLUS_SPC);
}

QString Certificate::issuerRfc2253() const
{
    // Clearing ESC_MSB keeps letters beyond ASCII readable: "Ł" stays as it is instead of becoming
    // "\C5\81". The parts are joined by commas without blanks, as in CN=X,O=Y,C=PL.
    return nameText(X509_get_issuer_name(handle_.get()), XN_FLAG_RFC2253 & ~ASN1_STRFLGS_ESC_MSB);
}

QString Certificate::serialNumber() const
{
    // Goes through a big number because serial numbers may be up to 20 bytes long, too long for a
    // 64-bit integer.
    BIGNUM* number = ASN1_INTEGER_to_BN(X509_get0_serialNumber(handle_.get()), nullptr);
    if (!number)
        return {};
    char* text = BN_bn2dec(number);
    const QString serial = QString::fromLatin1(text);
    OPENSSL_free(text);
    BN_free(number);
    return serial;
}

QDateTime Certificate::notBefore() const
{
    return timeOf(X509_get0_notBefore(handle_.get()));
}

QDateTime Certificate::notAfter() const
{
    return timeOf(X509_get0_notAfter(handle_.get()));
}

bool Certificate::isQualified() const
{
    return qcStatementIds(handle_.get()).contains(qcComplianceOid);
}

bool Certificate::maySign() const
{
    const uint32_t usage = X509_get_key_usage(handle_.get());
    // OpenSSL returns UINT32_MAX when the extension is absent. Non-repudiation alone (0x40) is
    // enough; key encipherment alone (0x20) is not.
    return usage == UINT32_MAX || (usage & (KU_DIGITAL_SIGNATURE | KU_NON_REPUDIATION)) != 0;
}

QString Certificate::problemAt(const QDateTime& moment) const
{
    const QDateTime utc = moment.toUTC();
    // Both ends of the validity count as valid, and only the first problem found is reported, the
    // dates before the key usage.
    if (utc < notBefore())
        return "Certyfikat jest ważny dopiero od " + notBefore().toLocalTime().toString("yyyy-MM-dd HH:mm:ss") + ".";
    if (utc > notAfter())
        return "Certyfikat utracił ważność " + notAfter().toLocalTime().toString("yyyy-MM-dd HH:mm:ss") + ".";
    if (!maySign())
        return "Certyfikat nie służy do składania podpisu elektronicznego.";
    return {};
}

QString Certificate::summary() const
{
    QStringList lines;
    lines << "Wystawiony dla: " + subject();
    lines << "Wystawiony przez: " + issuer();
    // Shown in local time: an end at 22:00 UTC on 30 June reads 00:00 on 1 July in Polish summer
    // time.
    lines << "Ważny od " + notBefore().toLocalTime().toString("yyyy-MM-dd HH:mm:ss") + " do "
            + notAfter().toLocalTime().toString("yyyy-MM-dd HH:mm:ss");
    lines << "Numer seryjny: " + serialNumber();
    lines << QString("Certyfikat kwalifikowany: ") + (isQualified() ? "tak" : "nie");
    lines << "Odcisk SHA-1: " + thumbprint();
    return lines.join('\n');
}

} // namespace tarvo::efiling
