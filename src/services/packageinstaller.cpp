#include "services/packageinstaller.h"

#include "core/error.h"

#include <QtGlobal>

// Windows has its own installer, in packageinstaller_windows.cpp.
#ifndef Q_OS_WIN

namespace tarvo::services {
namespace {

/// A system without Windows Installer: nothing is installed through it, and nothing can be.
class NoInstaller : public PackageInstaller {
public:
    void enableLog(const QString&, const QString&) override {}
    void installProduct(const QString&) override { refuse(); }
    void applyPatch(const QString&, const QString&) override { refuse(); }
    QString productVersion(const QString&) override { return {}; }

private:
    [[noreturn]] static void refuse()
    {
        throw Error(
            QStringLiteral("Instalator Windows nie jest dostępny w tym systemie: pakietu nie można zainstalować."));
    }
};

} // namespace

std::unique_ptr<PackageInstaller> systemInstaller()
{
    return std::make_unique<NoInstaller>();
}

} // namespace tarvo::services

#endif
