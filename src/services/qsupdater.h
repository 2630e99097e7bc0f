// The update check, the update's description, and the installation of update packages and of the update tool.
#pragma once

#include "services/packageinstaller.h"
#include "services/qsappservices.h"

#include <functional>

class QTemporaryDir;

namespace tarvo::services {

/// Every package is installed only when its detached signature, found at the package's name or address followed by
/// ".sig", verifies with the configured key. A package that the service names must come from an HTTPS address; one
/// that the caller gives may also be a local file.
class QsUpdater : public QsAppServices {
public:
    using InstallerFactory = std::function<std::unique_ptr<PackageInstaller>()>;

    /// The update service knows the update tool under this application name.
    static constexpr const char* updateToolName = "pkeep";
    static constexpr const char* defaultLogMode = "iwearucmop";
    static constexpr const char* patchCommandLine = "REINSTALL=ALL REINSTALLMODE=omus";

    explicit QsUpdater(
        AppServicesSettings settings = AppServicesSettings::load(), InstallerFactory installer = systemInstaller);

    // The description of the update that getUpdate() read last.
    QString description() const { return description_; }
    QString fileName() const { return fileName_; }
    qint64 fileSize() const { return fileSize_; }
    QString fileUrl() const { return fileUrl_; }

    /// Whether a newer version exists. An empty argument takes appName(), appVersion() or appInstallId().
    bool checkUpdate(const QString& app = {}, const QString& version = {}, const QString& installId = {});
    /// Reads the newest update's description into appName, appVersion and the four fields above.
    void getUpdate(const QString& app = {}, const QString& version = {}, const QString& installId = {});
    /// Installs a product package (".msi") or applies a patch (".msp"); the file defaults to fileUrl(). Failures
    /// raise "Install(): " followed by their message.
    void install(const QString& file = {}, const QString& logFile = {}, const QString& logMode = {});

    /// Whether a newer update tool exists than the one installed (or there is none installed).
    bool checkPkeep(const QString& installId = {});
    /// Installs the update tool's newest package.
    void updatePkeep(const QString& installId = {});
    void installPkeep(const QString& package);
    /// The installed version of the product, or empty text when it is not installed or anything fails.
    QString getProductVersion(const QString& productCode);

private:
    struct Update {
        QString appName;
        QString appVersion;
        QString description;
        QString fileName;
        qint64 fileSize = 0;
        QString fileUrl;
    };

    bool askCheckUpdate(const QString& app, const QString& version, const QString& installId);
    Update askGetUpdate(const QString& app, const QString& version, const QString& installId);
    /// A copy of the package in the folder, after its signature has verified.
    enum class Source { Caller, Service };
    QString verifiedCopy(const QString& package, const QString& extension, Source source, const QTemporaryDir& folder);
    QByteArray fetch(const QString& package);
    void installByExtension(
        PackageInstaller& installer, const QString& package, const QString& extension, Source source);

    InstallerFactory installer_;
    QString description_;
    QString fileName_;
    qint64 fileSize_ = 0;
    QString fileUrl_;
};

} // namespace tarvo::services
