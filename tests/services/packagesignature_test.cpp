#include "support/testing.h"

#include "services/packagesignature.h"
#include "signingkey.h"

namespace tarvo::services {
namespace {

TEST(PackageSignature, VerifiesOnlyTheMakersSignatureOverTheWholePackage)
{
    for (const char* type : {"ED25519", "EC"}) {
        const test::SigningKey maker(type);
        const test::SigningKey other(type);
        const QByteArray package = "pakiet instalacyjny";
        const QByteArray signature = maker.sign(package);

        EXPECT_NO_THROW(verifyPackageSignature(package, signature, maker.publicKeyPem())) << type;
        EXPECT_ERROR(verifyPackageSignature(package + ' ', signature, maker.publicKeyPem()),
            "Podpis pakietu aktualizacji jest nieprawidłowy.");
        EXPECT_ERROR(verifyPackageSignature(package, signature, other.publicKeyPem()),
            "Podpis pakietu aktualizacji jest nieprawidłowy.");
        EXPECT_ERROR(verifyPackageSignature(package, {}, maker.publicKeyPem()),
            "Podpis pakietu aktualizacji jest nieprawidłowy.");
    }
}

TEST(PackageSignature, NothingVerifiesWithoutAKey)
{
    const test::SigningKey maker;
    const QByteArray signature = maker.sign("pakiet");
    EXPECT_ERROR(verifyPackageSignature("pakiet", signature, ""), "Brak klucza");
    EXPECT_ERROR(
        verifyPackageSignature("pakiet", signature, "-----BEGIN PUBLIC KEY-----\nxyz\n-----END PUBLIC KEY-----\n"),
        "Klucz do sprawdzania podpisu pakietu aktualizacji jest nieprawidłowy.");
}

} // namespace
} // namespace tarvo::services
