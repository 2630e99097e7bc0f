/*
 * Drives QsUpdater against two test servers: MakerService answers the update questions, and
 * PackageServer hands out packages with detached signatures over TLS. The fixture gives the
 * updater a factory of recording installers, so an installation ends as entries in an InstallerLog
 * and the system stays as it was. A typical test publishes a signed package, lets the updater find
 * or receive its address, and compares the log with what was expected. Refusals are checked by
 * their message and mostly also by a log that stays empty.
 */
#include "support/testing.h"

#include "core/files.h"
#include "makerservice.h"
#include "services/qsupdater.h"
#include "signingkey.h"

#include <QTemporaryDir>

namespace tarvo::services {
namespace {

using test::Answer;
using test::formFields;
using test::LoopbackServer;
using test::ReceivedRequest;

/// What the updater asked of the installer, and the bytes of each package as the installer would have read them.
struct InstallerLog {
    // One entry for each recorded call, in order and with its arguments, such as "log iwearucmop
    // /tmp/instalacja.log". Comparing the whole list therefore also checks that logging is
    // switched on before the installation.
    QStringList calls;
    // Holds the last package only; the next installation or patch overwrites it.
    QByteArray package;
    // Set by the test rather than by the installer: the version reported for the update tool. Null
    // stands for a tool that is not installed.
    QString installedVersion;
};

// The updater gets its installers from a factory and owns them, so a test has no hold on them. The
// record lives outside, in a log that must outlive the installer.
class RecordingInstaller : public PackageInstaller {
public:
    explicit RecordingInstaller(InstallerLog& log)
        : log_(log)
    {
    }
    void enableLog(const QString& mode, const QString& file) override
    {
        log_.calls.append(QStringLiteral("log ") + mode + u' ' + file);
    }
    void installProduct(const QString& package) override
    {
        log_.calls.append(QStringLiteral("install"));
        // Read during the call, so the log does not depend on the file still being there once the
        // updater returns.
        log_.package = readFile(package);
    }
    void applyPatch(const QString& patch, const QString& commandLine) override
    {
        log_.calls.append(QStringLiteral("patch ") + commandLine);
        log_.package = readFile(patch);
    }
    QString productVersion(const QString& productCode) override
    {
        // Any other product code looks like a product that is not installed. A wrong code would
        // thus show up as an empty version in the request.
        return productCode == u"{PKEEP}" ? log_.installedVersion : QString();
    }

private:
    InstallerLog& log_;
};

/// Packages and their signatures served over HTTPS, as the service names them.
class PackageServer {
public:
    PackageServer()
        : server(
            [this](const ReceivedRequest& request) {
                const QString path = request.url().path();
                // The map is read at the time of the request, so packages added after the server
                // has started are served too. A signature that was never added gives 404.
                return files.contains(path) ? Answer{.contentType = "application/octet-stream", .body = files[path]}
                                            : Answer{.status = 404, .reason = "Not Found"};
            },
            LoopbackServer::Security::Tls)
    {
    }
    /// Serves the package and the maker's signature of it; gives its address.
    QString publish(const QString& path, const QByteArray& content, const test::SigningKey& key)
    {
        files[path] = content;
        // The signature lies beside the package: /tarvo.msi has /tarvo.msi.sig. It is made with
        // whichever key the caller passes, so a test can also publish a package signed by someone
        // else.
        files[path + QStringLiteral(".sig")] = key.sign(content);
        return server.url(path).toString();
    }

    // Declared before the server because the server's handler reads it: members are destroyed in
    // reverse order, so the server goes first.
    QMap<QString, QByteArray> files;
    LoopbackServer server;
};

// All updaters of one test write to the same log. The factory reaches it through the fixture, so
// an updater must not outlive the test that made it.
class QsUpdaterTest : public testing::Test {
protected:
    std::unique_ptr<QsUpdater> makeUpdater(const QByteArray& key)
    {
        // The key is the public key that packages are checked against; an empty one gives an
        // updater without a key. The factory can be called repeatedly and returns a new installer
        // each time.
        auto updater = std::make_unique<QsUpdater>(
            service.settings(key), [this] { return std::make_unique<RecordingInstaller>(log); });
        // PackageServer presents the loopback certificate, which no system authority vouches for,
        // so it has to be named here for HTTPS downloads to be accepted.
        updater->transport().setCaCertificates({LoopbackServer::certificate()});
        return updater;
    }

    test::SigningKey maker;
    test::MakerService service;
    PackageServer packages;
    InstallerLog log;
};

// The first check sends what the setters stored. The second passes a name and an identifier but an
// empty version, so "inna" and "XYZ" replace the stored values while 5.2.8 is still sent.
TEST_F(QsUpdaterTest, ChecksWithItsOwnIdentityUnlessGivenOne)
{
    const auto updater = makeUpdater(maker.publicKeyPem());
    updater->setAppName(QStringLiteral("tarvo"));
    updater->setAppVersion(QStringLiteral("5.2.8"));
    updater->setAppInstallId(QStringLiteral("ABC"));
    updater->connect();

    EXPECT_TRUE(updater->checkUpdate());
    service.updateAvailable = false;
    EXPECT_FALSE(updater->checkUpdate(QStringLiteral("inna"), {}, QStringLiteral("XYZ")));

    // An assertion, since the lines below index both requests and must not run on a shorter list.
    ASSERT_EQ(service.server.requests().size(), 2);
    EXPECT_EQ(service.server.requests()[0].url().path(), QStringLiteral("/appservices/CheckUpdate"));
    const auto own = formFields(service.server.requests()[0].body);
    EXPECT_EQ(own.value(QStringLiteral("appName")), QStringLiteral("tarvo"));
    EXPECT_EQ(own.value(QStringLiteral("appVersion")), QStringLiteral("5.2.8"));
    EXPECT_EQ(own.value(QStringLiteral("appInstallId")), QStringLiteral("ABC"));
    const auto given = formFields(service.server.requests()[1].body);
    EXPECT_EQ(given.value(QStringLiteral("appName")), QStringLiteral("inna"));
    EXPECT_EQ(given.value(QStringLiteral("appVersion")), QStringLiteral("5.2.8"));
    EXPECT_EQ(given.value(QStringLiteral("appInstallId")), QStringLiteral("XYZ"));
}

// The answer is read strictly: an unknown word and a missing element both fail, instead of passing
// for "no update".
TEST_F(QsUpdaterTest, AnAnswerThatSaysNeitherYesNorNoIsAFailure)
{
    const auto updater = makeUpdater({});
    service.fault = Answer{.body = "<CheckUpdateResponse><UpdateAvailable>tak</UpdateAvailable></CheckUpdateResponse>"};
    EXPECT_ERROR(updater->checkUpdate(), "Nieprawidłowa odpowiedź serwera usług na CheckUpdate.");
    service.fault = Answer{.body = "<CheckUpdateResponse/>"};
    EXPECT_ERROR(updater->checkUpdate(), "Nieprawidłowa odpowiedź serwera usług na CheckUpdate.");
}

// Default settings have no address, and each question fails on that. checkPkeep puts its own name
// before the message, while the other two give it bare.
TEST_F(QsUpdaterTest, UnconfiguredItAsksNothing)
{
    QsUpdater updater(AppServicesSettings{}, [this] { return std::make_unique<RecordingInstaller>(log); });
    EXPECT_ERROR(updater.checkUpdate(), "Adres usług aplikacji nie jest ustawiony.");
    EXPECT_ERROR(updater.getUpdate(), "Adres usług aplikacji nie jest ustawiony.");
    EXPECT_ERROR(updater.checkPkeep(), "CheckPkeep(): Adres usług aplikacji nie jest ustawiony.");
    EXPECT_TRUE(service.server.requests().isEmpty());
}

// The size arrives as text and is turned into a number, 1048576, and the ampersand has to survive
// the XML of the answer.
TEST_F(QsUpdaterTest, TakesTheUpdatesDescription)
{
    const auto updater = makeUpdater({});
    service.update = {{QStringLiteral("AppName"), QStringLiteral("tarvo")},
        {QStringLiteral("AppVersion"), QStringLiteral("5.3.0")},
        {QStringLiteral("Description"), QStringLiteral("Nowe wzory CIT-8 & poprawki")},
        {QStringLiteral("FileName"), QStringLiteral("tarvo-5.3.0.msp")},
        {QStringLiteral("FileSize"), QStringLiteral("1048576")},
        {QStringLiteral("FileUrl"), QStringLiteral("https://example.invalid/tarvo-5.3.0.msp")}};
    updater->getUpdate();
    EXPECT_EQ(updater->appName(), QStringLiteral("tarvo"));
    EXPECT_EQ(updater->appVersion(), QStringLiteral("5.3.0"));
    EXPECT_EQ(updater->description(), QStringLiteral("Nowe wzory CIT-8 & poprawki"));
    EXPECT_EQ(updater->fileName(), QStringLiteral("tarvo-5.3.0.msp"));
    EXPECT_EQ(updater->fileSize(), 1048576);
    EXPECT_EQ(updater->fileUrl(), QStringLiteral("https://example.invalid/tarvo-5.3.0.msp"));

    // One field that cannot be read as a number makes the whole answer invalid, although the other
    // fields are unchanged.
    service.update[QStringLiteral("FileSize")] = QStringLiteral("duży");
    EXPECT_ERROR(updater->getUpdate(), "Nieprawidłowa odpowiedź serwera usług na GetUpdate.");
}

// An .msi goes to installProduct and an .msp to applyPatch with the reinstall properties. Without
// a log file the installer is not asked to log at all, which is why the first list has a single
// entry.
TEST_F(QsUpdaterTest, InstallsAProductOrAppliesAPatchByTheExtension)
{
    const auto updater = makeUpdater(maker.publicKeyPem());
    const QString product = packages.publish(QStringLiteral("/tarvo.msi"), "produkt", maker);
    const QString patch = packages.publish(QStringLiteral("/tarvo.msp"), "poprawka", maker);

    updater->install(product);
    EXPECT_EQ(log.calls, QStringList{QStringLiteral("install")});
    EXPECT_EQ(log.package, "produkt");

    // Emptied so that the second list shows the patch's calls alone.
    log = {};
    updater->install(patch, QStringLiteral("/tmp/instalacja.log"));
    EXPECT_EQ(log.calls,
        (QStringList{QStringLiteral("log iwearucmop /tmp/instalacja.log"),
            QStringLiteral("patch REINSTALL=ALL REINSTALLMODE=omus")}));
    EXPECT_EQ(log.package, "poprawka");
}

// The extension is compared with its letter case, so /tarvo.MSI is refused too. The packages carry
// good signatures, which leaves the extension as the one reason, and the empty request list shows
// that the refusal comes before any download.
TEST_F(QsUpdaterTest, AnotherExtensionIsNoUpdate)
{
    const auto updater = makeUpdater(maker.publicKeyPem());
    for (const QString& name : {QStringLiteral("/tarvo.zip"), QStringLiteral("/tarvo.MSI"), QStringLiteral("/tarvo")}) {
        const QString address = packages.publish(name, "cokolwiek", maker);
        EXPECT_ERROR(updater->install(address), ("Install(): Brak aktualizacji " + address).toStdString());
    }
    EXPECT_TRUE(log.calls.isEmpty());
    EXPECT_TRUE(packages.server.requests().isEmpty());
}

TEST_F(QsUpdaterTest, InstallsAPackageOfTheDescriptionWhenGivenNone)
{
    const auto updater = makeUpdater(maker.publicKeyPem());
    service.update = {{QStringLiteral("FileUrl"), packages.publish(QStringLiteral("/a/tarvo.msi"), "produkt", maker)}};
    // Must come before install(), which without an argument takes the address that getUpdate
    // stored.
    updater->getUpdate();
    updater->install();
    EXPECT_EQ(log.package, "produkt");
}

TEST_F(QsUpdaterTest, RefusesAPackageThatIsNotTheMakers)
{
    // The same kind of key as the maker's, so the signature is well formed and fails only because
    // it does not match the maker's public key.
    const test::SigningKey stranger;
    const auto updater = makeUpdater(maker.publicKeyPem());
    const QString forged = packages.publish(QStringLiteral("/obcy.msi"), "obcy", stranger);
    EXPECT_ERROR(updater->install(forged), "Install(): Podpis pakietu aktualizacji jest nieprawidłowy.");

    // Put into the map directly instead of through publish, so there is no .sig entry; the 404 is
    // the answer for the signature.
    packages.files[QStringLiteral("/bez-podpisu.msi")] = "bez podpisu";
    EXPECT_ERROR(updater->install(packages.server.url(QStringLiteral("/bez-podpisu.msi")).toString()),
        "Install(): HTTP Error 404 - Not Found");

    // The message speaks of the scheme and not of a failed connection, so the address is judged
    // before anything is fetched.
    const QString plain = QStringLiteral("http://127.0.0.1:1/tarvo.msi");
    EXPECT_ERROR(updater->install(plain),
        ("Install(): Pakiet aktualizacji można pobrać tylko przez HTTPS: " + plain).toStdString());

    // Without a key even the maker's own package is refused: a missing key does not switch the
    // check off.
    const auto keyless = makeUpdater({});
    const QString genuine = packages.publish(QStringLiteral("/tarvo.msi"), "produkt", maker);
    EXPECT_ERROR(keyless->install(genuine), "Install(): Brak klucza");
    EXPECT_TRUE(log.calls.isEmpty());
}

// A local path is accepted when the caller passes it, but not when it comes from the service's
// answer. The file and its signature are both in order here, so the origin of the path is what
// decides.
TEST_F(QsUpdaterTest, APackageThatTheServiceNamesMustComeOverHttps)
{
    const QTemporaryDir folder;
    const QString package = folder.filePath(QStringLiteral("tarvo.msi"));
    writeFile(package, "produkt");
    writeFile(package + QStringLiteral(".sig"), maker.sign("produkt"));
    const auto updater = makeUpdater(maker.publicKeyPem());
    service.update = {{QStringLiteral("FileUrl"), package}};
    updater->getUpdate();
    EXPECT_ERROR(updater->install(), "Install(): Pakiet aktualizacji można pobrać tylko przez HTTPS: ");
    EXPECT_ERROR(updater->updatePkeep(), "Pakiet aktualizacji można pobrać tylko przez HTTPS: ");
    EXPECT_TRUE(log.calls.isEmpty());
}

// The same call first fails and then succeeds; the .sig file written in between is the only
// difference.
TEST_F(QsUpdaterTest, ALocalPackageNeedsItsSignatureBesideIt)
{
    const QTemporaryDir folder;
    const QString package = folder.filePath(QStringLiteral("tarvo.msi"));
    writeFile(package, "produkt");
    const auto updater = makeUpdater(maker.publicKeyPem());
    EXPECT_ERROR(updater->install(package), "Install(): ");

    writeFile(package + QStringLiteral(".sig"), maker.sign("produkt"));
    updater->install(package);
    EXPECT_EQ(log.package, "produkt");
}

// The version comes from the installer and the identifier from setAppInstallId, unless the call
// names another, as "XYZ" does.
TEST_F(QsUpdaterTest, ChecksTheUpdateToolByItsInstalledVersion)
{
    const auto updater = makeUpdater({});
    updater->setAppInstallId(QStringLiteral("ABC"));
    EXPECT_TRUE(updater->checkPkeep());
    log.installedVersion = QStringLiteral("2.1.0");
    EXPECT_TRUE(updater->checkPkeep(QStringLiteral("XYZ")));

    ASSERT_EQ(service.server.requests().size(), 2);
    const auto missing = formFields(service.server.requests()[0].body);
    EXPECT_EQ(missing.value(QStringLiteral("appName")), QStringLiteral("pkeep"));
    // Needed beside the next check, because value() gives an empty string for an absent field as
    // well. The field must be sent even when the tool is not installed.
    EXPECT_TRUE(missing.contains(QStringLiteral("appVersion")));
    EXPECT_EQ(missing.value(QStringLiteral("appVersion")), QString());
    EXPECT_EQ(missing.value(QStringLiteral("appInstallId")), QStringLiteral("ABC"));
    const auto installed = formFields(service.server.requests()[1].body);
    EXPECT_EQ(installed.value(QStringLiteral("appVersion")), QStringLiteral("2.1.0"));
    EXPECT_EQ(installed.value(QStringLiteral("appInstallId")), QStringLiteral("XYZ"));

    service.fault = Answer{.status = 500, .reason = "Internal Server Error"};
    EXPECT_ERROR(updater->checkPkeep(), "CheckPkeep(): HTTP Error 500 - Internal Server Error");
}

// updatePkeep asks the service under the name "pkeep" and installs the package it names;
// installPkeep takes an address directly. Both go by the extension, so a correctly signed .exe is
// still refused.
TEST_F(QsUpdaterTest, UpdatesTheUpdateTool)
{
    const auto updater = makeUpdater(maker.publicKeyPem());
    service.update = {{QStringLiteral("FileUrl"), packages.publish(QStringLiteral("/pkeep.msp"), "narzędzie", maker)}};
    updater->updatePkeep(QStringLiteral("ABC"));
    EXPECT_EQ(log.calls, QStringList{QStringLiteral("patch REINSTALL=ALL REINSTALLMODE=omus")});
    EXPECT_EQ(formFields(service.server.requests()[0].body).value(QStringLiteral("appName")), QStringLiteral("pkeep"));

    const QString program = packages.publish(QStringLiteral("/pkeep.exe"), "program", maker);
    service.update = {{QStringLiteral("FileUrl"), program}};
    EXPECT_ERROR(
        updater->updatePkeep(QStringLiteral("ABC")), ("Nieprawidłowy plik aktualizacji: " + program).toStdString());

    log = {};
    updater->installPkeep(packages.publish(QStringLiteral("/pkeep.msi"), "narzędzie", maker));
    EXPECT_EQ(log.calls, QStringList{QStringLiteral("install")});
    EXPECT_ERROR(updater->installPkeep(QStringLiteral("http://127.0.0.1:1/pkeep.msi")), "InstallPkeep(): ");
}

// No factory is passed, so the updater uses its own installer, and the test expects a system
// without Windows Installer. The package is local and properly signed so that the failure comes
// from the installer. Asking for a version gives an empty string instead of an error.
TEST(QsUpdater, WithoutWindowsInstallerNothingInstalls)
{
    const test::SigningKey maker;
    const QTemporaryDir folder;
    const QString package = folder.filePath(QStringLiteral("tarvo.msi"));
    writeFile(package, "produkt");
    writeFile(package + QStringLiteral(".sig"), maker.sign("produkt"));
    QsUpdater updater(AppServicesSettings{QUrl(), maker.publicKeyPem(), QStringLiteral("{PKEEP}")});
    EXPECT_ERROR(updater.install(package), "Install(): Instalator Windows nie jest dostępny w tym systemie");
    EXPECT_EQ(updater.getProductVersion(QStringLiteral("{PKEEP}")), QString());
}

} // namespace
} // namespace tarvo::services
