// Enveloping XAdES signatures: ours checked by xmlsec1, the published receipts checked by ours.
#include "support/testing.h"

#include "efiling/pkcs12.h"
#include "efiling/qstarvoupo.h"
#include "efiling/receipt.h"
#include "efiling/signatureverification.h"
#include "efiling/xadessignature.h"
#include "fixtures.h"
#include "support/folders.h"
#include "support/pki/testpki.h"

namespace tarvo::efiling {
namespace {

using testing::HasSubstr;

// Signs documents with a key file and checks the result twice, with xmlsec1 and with the program's
// own verifier, then reads published receipts through that verifier. fileSigner() first reads the
// certificate out of the PKCS#12 file, because opening the signer needs it to be named. Most tests
// follow one pattern: take a valid signed text, change one place in it, and check both the verdict
// and the reason given. The changes are plain text replacements, so they depend on the exact
// spelling of the tags and attributes that the signing code writes.
std::unique_ptr<Signer> fileSigner()
{
    const test::TestPki& pki = test::TestPki::instance();
    const Certificate certificate = readPkcs12Certificate(pki.signerPkcs12(), test::TestPki::pkcs12Password, nullptr);
    return openPkcs12Signer(pki.signerPkcs12(), certificate, test::TestPki::pkcs12Password, nullptr);
}

QString published(const char* name)
{
    return QString::fromUtf8(fixtures::readFile(test::referenceFile(QString("receipts/") + name)));
}

TEST(PublishedReceipts, VerifyAndFailAfterOneDigitChanged)
{
    // The receipts are read from the reference folder, so without it there is nothing to check and
    // the test is skipped.
    SKIP_WITHOUT_REFERENCE_FILES();
    const struct {
        const char* file;
        const char* signer;
        QDateTime arrival;
    } receipts[] = {{"upo-signed-2016.xml", "e-deklaracje.mf.gov.pl",
                        QDateTime::fromString("2016-09-15T16:57:43+02:00", Qt::ISODate).toLocalTime()},
        {"upo-signed-2026-test-gateway.xml", "Podpis testowy eD",
            QDateTime::fromString("2026-10-15T13:52:46+02:00", Qt::ISODate).toLocalTime()}};
    for (const auto& receipt : receipts) {
        const QString text = published(receipt.file);
        QsTarvoUpo upo(fixtures::testSettings());
        upo.loadSignedUpo(text);
        EXPECT_TRUE(upo.verifyUpo()) << receipt.file << upo.veryficationStatusDescription().toStdString();
        // Validity and trust are separate results: the signature verifies although no authority
        // vouches for its issuer.
        EXPECT_THAT(upo.veryficationStatusDescription().toStdString(), HasSubstr("nie jest zaufany"));
        EXPECT_EQ(upo.getCertificateSubjectName(), receipt.signer);
        EXPECT_EQ(upo.upoDataWplyniecia(), receipt.arrival);
        EXPECT_TRUE(upo.getSigningTime().isValid());
        EXPECT_THAT(upo.getUpo().toStdString(), HasSubstr("<NumerReferencyjny>"));

        QString changed = text;
        // The six characters of "<NIP1>" are skipped, so the index stands on the first digit of
        // the number.
        const qsizetype nip = changed.indexOf("<NIP1>") + 6;
        // A 1 becomes 2 and anything else becomes 1, so the digit is sure to differ while the
        // length and the XML structure stay the same.
        changed[nip] = changed[nip] == '1' ? '2' : '1';
        // The same object is loaded again, so a verdict left over from the first text would show
        // up here.
        upo.loadSignedUpo(changed);
        EXPECT_FALSE(upo.verifyUpo()) << receipt.file;
        EXPECT_THAT(upo.veryficationStatusDescription().toStdString(), HasSubstr("nie zgadza się"));
        // The signer can still be shown, and the content is still the one the signature names.
        EXPECT_EQ(upo.getCertificateSubjectName(), receipt.signer);
        EXPECT_THAT(upo.getUpo().toStdString(), HasSubstr("<NIP1>"));
    }
}

TEST(PublishedReceipts, AnExportedReceiptStillVerifies)
{
    SKIP_WITHOUT_REFERENCE_FILES();
    // The empty file only provides a path; the export then writes the receipt there.
    const QString file = fixtures::writeTemporary("Upo_export.xml", {});
    exportReceipt(published("upo-signed-2016.xml"), file);
    const QString exported = QString::fromUtf8(fixtures::readFile(file));
    EXPECT_TRUE(exported.startsWith("<?xml version='1.0' encoding='UTF-8'?>")) << exported.left(60).toStdString();
    EXPECT_EQ(fixtures::xmlsecProblem(exported, {}), "");
    EXPECT_TRUE(verifySignature(exported).valid);
}

TEST(XadesSignature, OurSignatureVerifiesWithXmlsecAndWithOurs)
{
    const auto signer = fileSigner();
    // The certificate was issued today: a signature of an earlier time would not be vouched for.
    const QDateTime time = QDateTime::currentDateTime().addSecs(5);
    // The signature keeps whole seconds, so the milliseconds are taken off before comparing:
    // 13:52:46.789 is expected back as 13:52:46.000.
    const QDateTime second = time.addMSecs(-time.time().msec());
    const QString signedXml = signXmlEnveloping(fixtures::declaration(), *signer, time);
    EXPECT_EQ(fixtures::xmlsecProblem(signedXml, test::TestPki::instance().authority()), "");

    // Passing the authority is what allows issuerTrusted to become true; the later call without it
    // asks for validity alone.
    const SignatureVerification checked = verifySignature(signedXml, test::TestPki::instance().authority());
    EXPECT_TRUE(checked.valid) << checked.description.toStdString();
    EXPECT_TRUE(checked.issuerTrusted);
    EXPECT_THAT(checked.description.toStdString(), HasSubstr("jest zaufany"));
    EXPECT_EQ(checked.signingTime, second);
    EXPECT_THAT(checked.content.toStdString(), HasSubstr("Zakład Łódź &amp; S-ka"));
    EXPECT_THAT(signedXml.toStdString(), HasSubstr("<ds:Object Id=\"Dokument\"><Deklaracja"));

    QString changed = signedXml;
    // One digit of an amount changes and the XML stays well formed, so a refusal can come only
    // from the signature check.
    changed.replace("12345.67", "12345.68");
    EXPECT_NE(fixtures::xmlsecProblem(changed, test::TestPki::instance().authority()), "");
    EXPECT_FALSE(verifySignature(changed).valid);
}

TEST(XadesSignature, AZipInBase64Signs)
{
    const auto signer = fileSigner();
    const QString signedXml =
        signBinaryEnveloping(QByteArray("PK\3\4 zip"), "application/zip", *signer, QDateTime::currentDateTime());
    EXPECT_EQ(fixtures::xmlsecProblem(signedXml, test::TestPki::instance().authority()), "");
    const SignatureVerification checked = verifySignature(signedXml);
    EXPECT_TRUE(checked.valid) << checked.description.toStdString();
    // Binary content comes back as the Base64 text held in the signature, so it is decoded before
    // the comparison with the original eight bytes.
    EXPECT_EQ(QByteArray::fromBase64(checked.content.toLatin1()), QByteArray("PK\3\4 zip"));
}

TEST(XadesSignature, OnlyTheSignedObjectIsContent)
{
    const auto signer = fileSigner();
    const QString signedXml = signXmlEnveloping(
        "<Potwierdzenie><NIP1>1111111111</NIP1></Potwierdzenie>", *signer, QDateTime::currentDateTime());

    // An object that no reference names is no content, wherever it stands.
    QString wrapped = signedXml;
    // The extra object is put in front of the signed one, so code that simply took the first
    // ds:Object would return 9999999999.
    wrapped.replace("<ds:Object Id=\"Dokument\">",
        "<ds:Object><Potwierdzenie><NIP1>9999999999</NIP1></Potwierdzenie></ds:Object><ds:Object Id=\"Dokument\">");
    const SignatureVerification checked = verifySignature(wrapped);
    EXPECT_TRUE(checked.valid) << checked.description.toStdString();
    EXPECT_THAT(checked.content.toStdString(), HasSubstr("1111111111"));
    EXPECT_THAT(checked.content.toStdString(), testing::Not(HasSubstr("9999999999")));

    // Nor can a second element of the same Id stand in for the signed one.
    QString twice = signedXml;
    // With two elements of one Id the reference is ambiguous, and the verifier must refuse instead
    // of choosing either.
    twice.replace("<ds:Object Id=\"Dokument\">", "<ds:Object Id=\"Dokument\">x</ds:Object><ds:Object Id=\"Dokument\">");
    const SignatureVerification refused = verifySignature(twice);
    EXPECT_FALSE(refused.valid);
    EXPECT_THAT(refused.description.toStdString(), HasSubstr("więcej niż jeden"));

    // A reference is an Id and nothing else: no text of the document becomes part of a path.
    QString injected = signedXml;
    // Pasted into an XPath test such as @Id='...', this value would read @Id='x' or @Id='Dokument'
    // and still find the signed object. The verifier has to reject the reference by its form.
    injected.replace("URI=\"#Dokument\"", "URI=\"#x' or @Id='Dokument\"");
    EXPECT_THAT(verifySignature(injected).description.toStdString(), HasSubstr("nieobsługiwane odwołanie"));
}

TEST(XadesSignature, ACertificateThatTheSignedPropertiesDoNotNameIsRefused)
{
    const auto signer = fileSigner();
    const QString signedXml = signXmlEnveloping("<a/>", *signer, QDateTime::currentDateTime());
    // Another certificate in ds:KeyInfo: the signature value no longer matches it, nor do the signed properties.
    const QString other = QString::fromLatin1(fixtures::readFile(test::TestPki::instance().encipheringCertificate()))
                              .remove("-----BEGIN CERTIFICATE-----")
                              .remove("-----END CERTIFICATE-----")
                              .simplified()
                              .remove(' ');
    QString swapped = signedXml;
    // 20 is the length of the opening tag, so the replacement covers just the Base64 text between
    // the tags.
    const qsizetype start = swapped.indexOf("<ds:X509Certificate>") + 20;
    swapped.replace(start, swapped.indexOf("</ds:X509Certificate>") - start, other);
    EXPECT_FALSE(verifySignature(swapped).valid);
    // Properties that name another signature as theirs are not this one's.
    QString retargeted = signedXml;
    // In XAdES the Target attribute stands on QualifyingProperties, outside the signed
    // SignedProperties element. The digests still match after this change, so the verifier has to
    // compare Target with the signature's Id itself.
    retargeted.replace("Target=\"#Signature-", "Target=\"#Inny-");
    EXPECT_THAT(verifySignature(retargeted).description.toStdString(), HasSubstr("nie należą do tego podpisu"));
    // XML without a signature and text that is not XML both come back as a result to inspect, not
    // as an exception.
    EXPECT_FALSE(verifySignature("<a/>").valid);
    EXPECT_THAT(verifySignature("<a").description.toStdString(), HasSubstr("nie jest poprawnym XML"));
}

} // namespace
} // namespace tarvo::efiling
