// The e-filing options: gateway addresses and registered key files.
#include "support/testing.h"

#include "core/options.h"
#include "efiling/certificatestore.h"
#include "support/pki/testpki.h"

namespace tarvo::efiling {
namespace {

// Covers where a gateway address comes from and how a registered key file outlives the settings
// object that took it. Options written in the first test are seen by a later load(), so that test
// ends by writing the empty value back. The second test builds two certificate stores: one
// registers the file, the other starts from freshly loaded settings and must still list it and
// sign with it. PassPhrase supplies the pass phrase during registration and checks that one was
// asked for.
class PassPhrase : public PinSource {
public:
    std::optional<QString> pin(const PinRequest& request) override
    {
        EXPECT_TRUE(request.passPhrase);
        return QString(test::TestPki::pkcs12Password);
    }
};

TEST(EfilingSettings, GateAddressesAreTheMinistrysUnlessSetAndOnlySafeOnesAreUsed)
{
    EfilingSettings settings = EfilingSettings::load();
    EXPECT_EQ(settings.gateAddress('P').toString(), "https://bramka.e-deklaracje.mf.gov.pl/uslugi/dokumenty");
    EXPECT_EQ(settings.gateAddress('T').toString(), "https://test-bramka.edeklaracje.gov.pl/uslugi/dokumenty");
    EXPECT_ERROR(settings.gateAddress('U'), "niewłaściwy typ bramki");

    Options("mainform").set("Efiling\\TestAddress", "http://localhost:8080/uslugi");
    EXPECT_EQ(EfilingSettings::load().gateAddress('T').toString(), "http://localhost:8080/uslugi");
    for (const char* unsafe : {"http://bramka.example/uslugi", "ftp://127.0.0.1/x", "file:///etc/passwd", "uslugi"}) {
        // Set directly on the struct, so nothing in load() can filter the value; the refusal has
        // to come from gateAddress() itself.
        settings.testAddress = unsafe;
        EXPECT_ERROR(settings.gateAddress('T'), "Niedozwolony adres bramki");
    }
    Options("mainform").set("Efiling\\TestAddress", "");
}

TEST(EfilingSettings, AKeyFileIsRegisteredOnceAndListedWithoutItsPassPhrase)
{
    const test::TestPki& pki = test::TestPki::instance();
    EfilingSettings settings;
    settings.pkcs11Modules = {"/nonexistent/module.so"};
    CertificateStore store(settings);
    PassPhrase pins;
    const Certificate registered = store.registerPkcs12File(pki.signerPkcs12(), &pins);
    // The same path a second time must not lengthen the list, which is compared below with exactly
    // one entry.
    store.registerPkcs12File(pki.signerPkcs12(), &pins);

    EfilingSettings loaded = EfilingSettings::load();
    EXPECT_EQ(loaded.pkcs12Files, QStringList{pki.signerPkcs12()});
    loaded.pkcs11Modules = settings.pkcs11Modules;
    CertificateStore again(loaded);
    const QList<CertificateEntry> listed = again.certificates();
    ASSERT_EQ(listed.size(), 1);
    EXPECT_EQ(listed.front().certificate, registered);
    EXPECT_EQ(listed.front().pkcs12File, pki.signerPkcs12());
    const auto signer = again.openSigner(registered.thumbprint().toLower(), test::TestPki::pkcs12Password, nullptr);
    // 256 bytes is the length of a signature by a 2048-bit RSA key.
    EXPECT_EQ(signer->signSha256(QByteArray(32, 'x')).size(), 256);
}

} // namespace
} // namespace tarvo::efiling
