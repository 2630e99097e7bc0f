#include "services/qsupdater.h"

#include "core/error.h"
#include "core/files.h"
#include "services/packagesignature.h"
#include "xml/qsxml.h"

#include <QTemporaryDir>

namespace tarvo::services {
namespace {

/// The text after the last point, as written: "MSI" is no "msi".
QString extensionOf(const QString& file)
{
    const qsizetype point = file.lastIndexOf(u'.');
    return point < 0 ? QString() : file.mid(point + 1);
}

bool isAddress(const QString& package)
{
    // A drive letter ("C:\…") reads as a scheme too; only a scheme followed by "//" makes an address.
    return package.contains(QStringLiteral("://"));
}

/// Installing a download takes as long as it takes; only a transfer that stands still ends it.
constexpr std::chrono::milliseconds downloadDeadline = std::chrono::hours(2);

} // namespace

QsUpdater::QsUpdater(AppServicesSettings settings, InstallerFactory installer)
    : QsAppServices(std::move(settings))
    , installer_(std::move(installer))
{
}

bool QsUpdater::askCheckUpdate(const QString& app, const QString& version, const QString& installId)
{
    const std::unique_ptr<QsXml> answer = request(QStringLiteral("CheckUpdate"),
        {{QStringLiteral("appName"), app}, {QStringLiteral("appVersion"), version},
            {QStringLiteral("appInstallId"), installId}});
    const QString available = answer->getNodeText(QStringLiteral("UpdateAvailable")).text();
    if (available != u"true" && available != u"false")
        throw Error(QStringLiteral("Nieprawidłowa odpowiedź serwera usług na CheckUpdate."));
    return available == u"true";
}

QsUpdater::Update QsUpdater::askGetUpdate(const QString& app, const QString& version, const QString& installId)
{
    const std::unique_ptr<QsXml> answer = request(QStringLiteral("GetUpdate"),
        {{QStringLiteral("appName"), app}, {QStringLiteral("appVersion"), version},
            {QStringLiteral("appInstallId"), installId}});
    const auto text = [&](const char* name) { return answer->getNodeText(QString::fromLatin1(name)).text(); };
    Update update{text("AppName"), text("AppVersion"), text("Description"), text("FileName"), 0, text("FileUrl")};
    const QString size = text("FileSize").trimmed();
    bool number = true;
    if (!size.isEmpty())
        update.fileSize = size.toLongLong(&number);
    if (!number || update.fileSize < 0)
        throw Error(QStringLiteral("Nieprawidłowa odpowiedź serwera usług na GetUpdate."));
    return update;
}

bool QsUpdater::checkUpdate(const QString& app, const QString& version, const QString& installId)
{
    return askCheckUpdate(app.isEmpty() ? appName() : app, version.isEmpty() ? appVersion() : version,
        installId.isEmpty() ? appInstallId() : installId);
}

void QsUpdater::getUpdate(const QString& app, const QString& version, const QString& installId)
{
    const Update update = askGetUpdate(app.isEmpty() ? appName() : app, version.isEmpty() ? appVersion() : version,
        installId.isEmpty() ? appInstallId() : installId);
    setAppName(update.appName);
    setAppVersion(update.appVersion);
    description_ = update.description;
    fileName_ = update.fileName;
    fileSize_ = update.fileSize;
    fileUrl_ = update.fileUrl;
}

QByteArray QsUpdater::fetch(const QString& package)
{
    if (!isAddress(package))
        return readFile(package);
    const HttpReply reply = transport().call({.url = QUrl(package), .deadline = downloadDeadline});
    if (!reply.ok())
        throw Error(httpErrorText(reply) + QStringLiteral(": ") + package);
    return reply.body;
}

QString QsUpdater::verifiedCopy(
    const QString& package, const QString& extension, Source source, const QTemporaryDir& folder)
{
    if ((isAddress(package) || source == Source::Service) && QUrl(package).scheme().toLower() != u"https")
        throw Error(QStringLiteral("Pakiet aktualizacji można pobrać tylko przez HTTPS: ") + package);
    if (settings().updateKey.trimmed().isEmpty())
        throw Error(QStringLiteral("Brak klucza, którym można sprawdzić podpis pakietu aktualizacji."));
    if (!folder.isValid())
        throw Error(QStringLiteral("Nie można utworzyć folderu tymczasowego na pakiet aktualizacji."));
    const QByteArray content = fetch(package);
    const QByteArray signature = fetch(package + QStringLiteral(".sig"));
    verifyPackageSignature(content, signature, settings().updateKey);
    // The installer reads the copy that was checked, which nothing else can change in between.
    const QString copy = folder.filePath(QStringLiteral("package.") + extension);
    writeFile(copy, content);
    return copy;
}

void QsUpdater::installByExtension(
    PackageInstaller& installer, const QString& package, const QString& extension, Source source)
{
    const QTemporaryDir folder;
    const QString copy = verifiedCopy(package, extension, source, folder);
    if (extension == u"msi")
        installer.installProduct(copy);
    else
        installer.applyPatch(copy, QString::fromLatin1(patchCommandLine));
}

void QsUpdater::install(const QString& file, const QString& logFile, const QString& logMode)
{
    const QString package = file.isEmpty() ? fileUrl_ : file;
    try {
        const QString extension = extensionOf(package);
        const std::unique_ptr<PackageInstaller> installer = installer_();
        if (!logFile.isEmpty())
            installer->enableLog(logMode.isEmpty() ? QString::fromLatin1(defaultLogMode) : logMode, logFile);
        if (extension != u"msi" && extension != u"msp")
            throw Error(QStringLiteral("Brak aktualizacji ") + package);
        installByExtension(*installer, package, extension, file.isEmpty() ? Source::Service : Source::Caller);
    } catch (const Error& error) {
        throw Error(QStringLiteral("Install(): ") + error.message());
    }
}

QString QsUpdater::getProductVersion(const QString& productCode)
{
    if (productCode.isEmpty())
        return {};
    try {
        return installer_()->productVersion(productCode);
    } catch (...) {
        return {};
    }
}

bool QsUpdater::checkPkeep(const QString& installId)
{
    try {
        const QString version = getProductVersion(settings().updateToolProductCode);
        return askCheckUpdate(
            QString::fromLatin1(updateToolName), version, installId.isEmpty() ? appInstallId() : installId);
    } catch (const Error& error) {
        throw Error(QStringLiteral("CheckPkeep(): ") + error.message());
    }
}

void QsUpdater::updatePkeep(const QString& installId)
{
    const QString version = getProductVersion(settings().updateToolProductCode);
    const QString url =
        askGetUpdate(QString::fromLatin1(updateToolName), version, installId.isEmpty() ? appInstallId() : installId)
            .fileUrl;
    const std::unique_ptr<PackageInstaller> installer = installer_();
    const QString extension = extensionOf(url);
    if (extension != u"msi" && extension != u"msp")
        throw Error(QStringLiteral("Nieprawidłowy plik aktualizacji: ") + url);
    installByExtension(*installer, url, extension, Source::Service);
}

void QsUpdater::installPkeep(const QString& package)
{
    try {
        const std::unique_ptr<PackageInstaller> installer = installer_();
        const QTemporaryDir folder;
        installer->installProduct(verifiedCopy(package, extensionOf(package), Source::Caller, folder));
    } catch (const Error& error) {
        throw Error(QStringLiteral("InstallPkeep(): ") + error.message());
    }
}

} // namespace tarvo::services
