// Certificates from cards and key files: what they say, their validation and the handling of PINs.
#include "support/testing.h"

#include "efiling/pkcs12.h"
#include "efiling/qstarvocert.h"
#include "efiling/qstarvodoc.h"
#include "fixtures.h"
#include "support/pki/testpki.h"

namespace tarvo::efiling {
namespace {

using testing::HasSubstr;

// Checks certificate parsing, lookup by thumbprint and the PIN path against the test PKI, a
// SoftHSM card and PKCS#12 key files. A PEM file becomes a Certificate here, and its thumbprint is
// the handle that the tests pass to QsTarvoCert or QsTarvoDoc to select the same certificate on
// the card or in a key file. ScriptedPins takes the place of the person at the keyboard, and
// reasonOf turns a thrown PinError into a value that can be compared. Certificate lookups and
// document signing both start from fixtures::testSettings, which names the card module and the key
// files.
Certificate pemCertificate(const QString& file)
{
    QString body = QString::fromLatin1(fixtures::readFile(file));
    // Only the two armour lines go; any line breaks in the Base64 text are passed on to
    // fromBase64.
    body.remove("-----BEGIN CERTIFICATE-----").remove("-----END CERTIFICATE-----");
    return Certificate::fromBase64(body);
}

/// Answers each request with the next PIN and counts the requests; an empty answer is a cancel.
class ScriptedPins : public PinSource {
public:
    // Answers are used from front to back, so their order in the list is the order of the prompts.
    explicit ScriptedPins(QList<std::optional<QString>> answers)
        : answers_(std::move(answers))
    {
    }
    // Records the request before answering, so a cancelled prompt counts as well. Once the script
    // is used up, a further prompt is answered with a cancel, which lets a test with an empty
    // script notice an unexpected prompt by its count.
    std::optional<QString> pin(const PinRequest& request) override
    {
        requests.push_back(request);
        // The emptiness check has to come first, since takeFirst needs a list with at least one
        // element.
        return answers_.isEmpty() ? std::nullopt : answers_.takeFirst();
    }
    QList<PinRequest> requests;

private:
    QList<std::optional<QString>> answers_;
};

// Runs the login and hands back the reason of its PinError. An exception of another type is not
// caught here and fails the test by itself.
PinError::Reason reasonOf(const std::function<void()>& login)
{
    try {
        login();
    } catch (const PinError& error) {
        return error.reason();
    }
    ADD_FAILURE() << "no PinError";
    // The value only satisfies the return type; the failure recorded above keeps a test that
    // expects Cancelled from passing.
    return PinError::Reason::Cancelled;
}

TEST(Certificates, QualifiedAndSigningAreReadFromTheCertificate)
{
    const test::TestPki& pki = test::TestPki::instance();
    const Certificate signer = pemCertificate(pki.signerCertificate());
    const Certificate cipher = pemCertificate(pki.encipheringCertificate());
    EXPECT_TRUE(signer.isQualified());
    EXPECT_TRUE(signer.maySign());
    EXPECT_FALSE(cipher.isQualified());
    EXPECT_FALSE(cipher.maySign());
    EXPECT_EQ(signer.commonName(), "Jan Kowalski");
    EXPECT_THAT(signer.subject().toStdString(), HasSubstr("O=Biuro Rachunkowe"));
    EXPECT_EQ(signer.thumbprint().size(), 40);
    EXPECT_THAT(signer.summary().toStdString(), HasSubstr("Certyfikat kwalifikowany: tak"));
    EXPECT_ERROR(Certificate::fromDer("nie certyfikat"), "Certificate(): Niepoprawny certyfikat");
}

// For a certificate that is found, the result is a text, either Ok or the reason against it. A
// thumbprint that matches nothing is an error instead.
TEST(Certificates, ValidationGivesOkOrTheWholeReason)
{
    const test::TestPki& pki = test::TestPki::instance();
    QsTarvoCert certificates(fixtures::testSettings());
    const QString signer = pemCertificate(pki.signerCertificate()).thumbprint();
    const QString cipher = pemCertificate(pki.encipheringCertificate()).thumbprint();
    EXPECT_EQ(certificates.validateCertificate(signer), "Ok");
    // Twenty years ahead must lie past the end of validity, and two days back, checked next,
    // before its start. The test certificate therefore has to be freshly issued: one that was
    // already valid two days ago would break the second check.
    EXPECT_THAT(certificates.validateCertificate(signer, QDateTime::currentDateTime().addYears(20)).toStdString(),
        testing::StartsWith("Certyfikat utracił ważność "));
    EXPECT_THAT(certificates.validateCertificate(signer, QDateTime::currentDateTime().addDays(-2)).toStdString(),
        testing::StartsWith("Certyfikat jest ważny dopiero od "));
    // No date is given, and the refusal is about the purpose of the key.
    EXPECT_EQ(certificates.validateCertificate(cipher), "Certyfikat nie służy do składania podpisu elektronicznego.");
    EXPECT_ERROR(certificates.validateCertificate("00FF"), "FindCertificate(): Nie znaleziono certyfikatu: 00FF");
    // The certificate found stays current for the calls that follow.
    EXPECT_THAT(certificates.getCertificateSubject(signer).toStdString(), HasSubstr("CN=Jan Kowalski"));
    EXPECT_EQ(certificates.getCertificateSubjectName(), "Jan Kowalski");
}

// The signer's certificate is both on the card and in a key file, and the enciphering one is in a
// key file only: 1 + 2 = 3 entries, so the same certificate in two places is listed twice. The
// filter drops the enciphering one and leaves 2.
TEST(Certificates, CardsAndKeyFilesAreListedAndFilteredByQualification)
{
    QsTarvoCert certificates(fixtures::testSettings());
    const QList<CertificateEntry> all = certificates.certificates();
    const auto onCard = std::ranges::count_if(all, [](const CertificateEntry& e) { return e.token.has_value(); });
    EXPECT_EQ(onCard, 1);
    EXPECT_EQ(all.size(), 3);
    for (const CertificateEntry& entry : certificates.certificates(true))
        EXPECT_TRUE(entry.certificate.isQualified());
    EXPECT_EQ(certificates.certificates(true).size(), 2);
    const auto card = std::ranges::find_if(all, [](const CertificateEntry& e) { return e.token.has_value(); });
    EXPECT_EQ(card->keyStore, test::SoftHsmCard::label);
}

TEST(Certificates, TheModulesRegisteredWithP11KitServeWhenNoneIsNamed)
{
    EfilingSettings settings = fixtures::testSettings();
    // With the module list and both key file lists empty, the modules registered with p11-kit are
    // the one source left.
    settings.pkcs11Modules.clear();
    settings.pkcs12Files.clear();
    settings.pkcs12Certificates.clear();
    QsTarvoCert certificates(settings);
    const QList<CertificateEntry> all = certificates.certificates();
    // Asks for at least one match, not an exact count, since the machine may have other modules
    // registered.
    EXPECT_TRUE(
        std::ranges::any_of(all, [](const CertificateEntry& e) { return e.keyStore == test::SoftHsmCard::label; }));
}

QString cardThumbprint()
{
    return pemCertificate(test::TestPki::instance().signerCertificate()).thumbprint();
}

TEST(Cards, TheCardSignsWithTheGivenPinAndXmlsecAcceptsIt)
{
    // No answers are scripted, so a prompt would show up in the recorded requests.
    ScriptedPins pins({});
    QsTarvoDoc doc(fixtures::testSettings(), nullptr, &pins);
    // Both the card and the key file hold this certificate; the card comes first.
    doc.setCertificate(cardThumbprint(), test::SoftHsmCard::userPin);
    doc.loadDoc(fixtures::declaration());
    const QString first = doc.signDoc();
    doc.loadDoc(fixtures::declaration());
    // The second signature uses the login made by setCertificate; the PIN is not passed again.
    const QString second = doc.signDoc();
    EXPECT_TRUE(pins.requests.isEmpty());
    // xmlsec1 judges the signatures independently before the program's own verification is tried
    // on the first of them.
    EXPECT_EQ(fixtures::xmlsecProblem(first, test::TestPki::instance().authority()), "");
    EXPECT_EQ(fixtures::xmlsecProblem(second, test::TestPki::instance().authority()), "");
    doc.loadSignedDoc(first);
    EXPECT_TRUE(doc.verifyDoc()) << doc.veryficationStatusDescription().toStdString();
    EXPECT_EQ(doc.getCertificateSubjectName(), "Jan Kowalski");
}

TEST(Cards, AWrongOrCancelledPinIsNeverTriedAgain)
{
    {
        ScriptedPins pins({QString("1111")});
        QsTarvoDoc doc(fixtures::testSettings(), nullptr, &pins);
        // A PIN passed by the caller is tried once, and the PIN source is not consulted after it
        // fails.
        EXPECT_EQ(reasonOf([&] { doc.setCertificate(cardThumbprint(), "0000"); }), PinError::Reason::Wrong);
        EXPECT_TRUE(pins.requests.isEmpty());
        // An empty PIN is what sends the login to the PIN source. It answers 1111, the card
        // refuses, and the count of 1 below shows that no second prompt followed.
        EXPECT_EQ(reasonOf([&] { doc.setCertificate(cardThumbprint(), ""); }), PinError::Reason::Wrong);
        EXPECT_EQ(pins.requests.size(), 1);
        EXPECT_EQ(pins.requests.front().keyStore, test::SoftHsmCard::label);
        EXPECT_EQ(pins.requests.front().certificateName, "Jan Kowalski");
        // The card's warning after the wrong PIN reaches whoever asks for the next one.
        EXPECT_TRUE(pins.requests.front().fewAttemptsLeft);
        doc.loadDoc(fixtures::declaration());
        // The failed logins left no certificate selected, so signing stops with an error even
        // though a document is loaded.
        EXPECT_ERROR(doc.signDoc(), "SignDoc(): Nie przekazano certyfikatu do podpisu.");
    }
    {
        ScriptedPins pins({std::nullopt});
        QsTarvoDoc doc(fixtures::testSettings(), nullptr, &pins);
        // A cancelled prompt has its own reason, which lets callers tell it from a refused PIN.
        EXPECT_EQ(reasonOf([&] { doc.setCertificate(cardThumbprint(), ""); }), PinError::Reason::Cancelled);
    }
    {
        ScriptedPins pins({QString(test::SoftHsmCard::userPin)});
        QsTarvoDoc doc(fixtures::testSettings(), nullptr, &pins);
        doc.setCertificate(cardThumbprint(), "");
        doc.loadDoc(fixtures::declaration());
        EXPECT_TRUE(doc.signDoc().contains("ds:SignatureValue"));
    }
}

TEST(KeyFiles, AWrongPassPhraseIsToldApart)
{
    const test::TestPki& pki = test::TestPki::instance();
    EXPECT_EQ(reasonOf([&] { readPkcs12Certificate(pki.signerPkcs12(), "zle", nullptr); }), PinError::Reason::Wrong);
    // With an empty pass phrase and no PIN source there is nobody to ask, which counts as a
    // cancel, not as a wrong pass phrase.
    EXPECT_EQ(reasonOf([&] { readPkcs12Certificate(pki.signerPkcs12(), "", nullptr); }), PinError::Reason::Cancelled);
    const Certificate read = readPkcs12Certificate(pki.signerPkcs12(), test::TestPki::pkcs12Password, nullptr);
    EXPECT_EQ(read, pemCertificate(pki.signerCertificate()));
    // The pass phrase is right, but the certificate expected was read from the other key file, so
    // the opener must compare the two and refuse.
    EXPECT_ERROR(openPkcs12Signer(pki.encipheringPkcs12(), read, test::TestPki::pkcs12Password, nullptr),
        "zawiera już inny certyfikat");
}

} // namespace
} // namespace tarvo::efiling
