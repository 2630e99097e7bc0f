// Making the test authority, its certificates and the SoftHSM card.
#include "support/pki/testpki.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <cstdlib>

#include <gtest/gtest.h>

#include <openssl/pem.h>
#include <openssl/x509.h>

#include <p11-kit/p11-kit.h>
#include <p11-kit/pkcs11.h>

namespace tarvo::test {
namespace {

// Runs a program to its end, for at most two minutes. A failure is reported to GoogleTest with the
// program's output and error text together, but nothing is thrown, so the caller goes on with its
// next step.
void run(const QString& program, const QStringList& arguments, const QString& folder)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    const bool finished = process.waitForFinished(120000);
    if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        ADD_FAILURE() << program.toStdString() << ' ' << arguments.join(' ').toStdString() << ": "
                      << process.readAll().toStdString();
}

// The assertion leaves only this function, not its caller. The file is closed on return, so a
// program started afterwards reads the complete text.
void write(const QString& file, const QByteArray& text)
{
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(text);
}

/// QcCompliance in a qcStatements extension: SEQUENCE { SEQUENCE { OID 0.4.0.1862.1.1 } }.
constexpr const char* qualified = "1.3.6.1.5.5.7.1.3=DER:300a3008060604008e460101\n";

/// Stores the signer's certificate on the card beside the key that softhsm2-util imported; that tool imports keys
/// only.
void storeCertificate(const QString& certificateFile, const QByteArray& id)
{
    QFile in(certificateFile);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray pem = in.readAll();
    // The BIO reads straight from the array's memory, so the array must outlive it.
    BIO* bio = BIO_new_mem_buf(pem.constData(), int(pem.size()));
    X509* certificate = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    ASSERT_NE(certificate, nullptr);
    // Given a null pointer, the i2d functions allocate the buffer themselves, hence the
    // OPENSSL_free calls at the end.
    unsigned char* der = nullptr;
    const int derSize = i2d_X509(certificate, &der);
    unsigned char* subject = nullptr;
    const int subjectSize = i2d_X509_NAME(X509_get_subject_name(certificate), &subject);

    CK_FUNCTION_LIST* f = p11_kit_module_load(QFile::encodeName(SoftHsmCard::module()).constData(), 0);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(p11_kit_module_initialize(f), CKR_OK);
    // Room for 16 slots that hold a token; with more, the call reports a buffer that is too small
    // and the assertion fails.
    CK_SLOT_ID slotIds[16];
    CK_ULONG count = 16;
    ASSERT_EQ(f->C_GetSlotList(CK_TRUE, slotIds, &count), CKR_OK);
    bool stored = false;
    for (CK_ULONG i = 0; i < count && !stored; ++i) {
        CK_TOKEN_INFO token{};
        f->C_GetTokenInfo(slotIds[i], &token);
        // PKCS#11 labels are 32 bytes padded with blanks and have no terminating zero, so the
        // length is given and the padding trimmed.
        if (!QString::fromUtf8(reinterpret_cast<const char*>(token.label), 32).trimmed().startsWith(SoftHsmCard::label))
            continue;
        CK_SESSION_HANDLE session = 0;
        ASSERT_EQ(
            f->C_OpenSession(slotIds[i], CKF_SERIAL_SESSION | CKF_RW_SESSION, nullptr, nullptr, &session), CKR_OK);
        // C_Login takes a pointer to non-const data, so the constant is copied first.
        QByteArray pin(SoftHsmCard::userPin);
        ASSERT_EQ(
            f->C_Login(session, CKU_USER, reinterpret_cast<CK_UTF8CHAR*>(pin.data()), CK_ULONG(pin.size())), CKR_OK);
        // The attribute array below holds pointers to these variables, which must therefore stay
        // alive until C_CreateObject returns.
        CK_OBJECT_CLASS type = CKO_CERTIFICATE;
        CK_CERTIFICATE_TYPE x509 = CKC_X_509;
        CK_BBOOL yes = CK_TRUE;
        CK_BBOOL no = CK_FALSE;
        QByteArray key = id;
        char name[] = "Podpis kwalifikowany";
        // CKA_TOKEN keeps the certificate on the card after the session closes, and CKA_PRIVATE
        // set to false lets it be read without a login. CKA_ID equals the key's, which is how
        // programs pair the two. The label's size leaves out the terminating zero.
        CK_ATTRIBUTE attributes[] = {{CKA_CLASS, &type, sizeof type}, {CKA_CERTIFICATE_TYPE, &x509, sizeof x509},
            {CKA_TOKEN, &yes, sizeof yes}, {CKA_PRIVATE, &no, sizeof no}, {CKA_VALUE, der, CK_ULONG(derSize)},
            {CKA_SUBJECT, subject, CK_ULONG(subjectSize)}, {CKA_ID, key.data(), CK_ULONG(key.size())},
            {CKA_LABEL, name, sizeof name - 1}};
        CK_OBJECT_HANDLE object = 0;
        ASSERT_EQ(f->C_CreateObject(session, attributes, sizeof attributes / sizeof *attributes, &object), CKR_OK);
        f->C_Logout(session);
        f->C_CloseSession(session);
        stored = true;
    }
    EXPECT_TRUE(stored);
    // The module must be finalized before it is released.
    p11_kit_module_finalize(f);
    p11_kit_module_release(f);
    OPENSSL_free(der);
    OPENSSL_free(subject);
    X509_free(certificate);
}

} // namespace

const TestPki& TestPki::instance()
{
    static const TestPki pki;
    return pki;
}

TestPki::TestPki()
{
    // The self-signed authority comes first, because issue() signs each certificate with its key.
    // Only the signer gets the qualified statement; the differing key usages let tests tell
    // suitable certificates from unsuitable ones.
    openssl({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "ca.key", "-out", "ca.pem", "-days", "3650",
        "-subj", "/C=PL/O=Tarvo/CN=Testowe centrum certyfikacji", "-addext", "basicConstraints=critical,CA:TRUE",
        "-addext", "keyUsage=critical,keyCertSign,cRLSign"});
    issue("signer", "/C=PL/O=Biuro Rachunkowe/CN=Jan Kowalski",
        QString("keyUsage=critical,nonRepudiation\n") + qualified);
    issue("cipher", "/C=PL/CN=Klucz do szyfrowania", "keyUsage=critical,keyEncipherment\n");
    issue("gateway", "/C=PL/O=MF/CN=Bramka testowa", "keyUsage=critical,digitalSignature\n");
}

void TestPki::openssl(const QStringList& arguments) const
{
    run("openssl", arguments, folder_.path());
}

// Leaves name.key, name.csr, name.pem and name.p12 in the folder. The extensions take effect when
// the authority signs, through the extension file; the request carries none of them.
void TestPki::issue(const QString& name, const QString& subject, const QString& extensions) const
{
    write(folder_.filePath(name + ".ext"), extensions.toUtf8());
    openssl(
        {"req", "-newkey", "rsa:2048", "-nodes", "-keyout", name + ".key", "-out", name + ".csr", "-subj", subject});
    openssl({"x509", "-req", "-in", name + ".csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-CAcreateserial", "-days",
        "3650", "-sha256", "-extfile", name + ".ext", "-out", name + ".pem"});
    openssl({"pkcs12", "-export", "-inkey", name + ".key", "-in", name + ".pem", "-out", name + ".p12", "-passout",
        QString("pass:") + pkcs12Password});
}

QString SoftHsmCard::module()
{
    // The file that the softhsm2 package registers with p11-kit, wherever the system keeps its libraries.
    static const QString file = [] {
        QString found;
        // Loading only lists the registered modules and does not initialize them. The list ends
        // with a null pointer.
        if (CK_FUNCTION_LIST** registered = p11_kit_modules_load(nullptr, P11_KIT_MODULE_UNMANAGED)) {
            for (CK_FUNCTION_LIST** each = registered; *each; ++each) {
                char* name = p11_kit_module_get_filename(*each);
                if (name && QByteArray(name).contains("softhsm2"))
                    found = QFile::decodeName(name);
                // p11-kit hands over a copy of the name, which the caller frees.
                free(name);
            }
            p11_kit_modules_release(registered);
        }
        // Empty when no registered module has "softhsm2" in its file name.
        return found;
    }();
    return file;
}

const SoftHsmCard& SoftHsmCard::instance()
{
    static const SoftHsmCard card;
    return card;
}

// The order is fixed: the configuration must exist and be in the environment before the tool runs,
// the token before the key is imported, and the key's identifier before the certificate that
// shares it.
SoftHsmCard::SoftHsmCard()
{
    // Asking for the keys here also makes them outlive the card, since static objects are
    // destroyed in reverse order of their completion.
    const TestPki& pki = TestPki::instance();
    const QString tokens = folder_.filePath("tokens");
    QDir().mkpath(tokens);
    const QString configuration = folder_.filePath("softhsm2.conf");
    write(configuration,
        ("directories.tokendir = " + tokens + "\nobjectstore.backend = file\nlog.level = ERROR\n").toUtf8());
    // Both the child processes, which inherit it, and the module loaded into this process find the
    // token folder through this variable.
    qputenv("SOFTHSM2_CONF", QFile::encodeName(configuration));
    // The tool picks a free slot itself, so later steps find the token by its label and not by a
    // slot number.
    run("softhsm2-util", {"--init-token", "--free", "--label", label, "--so-pin", soPin, "--pin", userPin},
        folder_.path());
    run("softhsm2-util",
        {"--import", pki.signerKey(), "--token", label, "--label", "Podpis kwalifikowany", "--id", "01", "--pin",
            userPin},
        folder_.path());
    // The same identifier as "--id 01" in the import above.
    storeCertificate(pki.signerCertificate(), QByteArray::fromHex("01"));
}

} // namespace tarvo::test
