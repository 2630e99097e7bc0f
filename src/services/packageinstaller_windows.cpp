// The package installer of Windows, Windows Installer, through its own functions.
#include "services/packageinstaller.h"

#include "core/error.h"

#include <QtGlobal>

#ifdef Q_OS_WIN

#include <windows.h>

#include <msi.h>

#include <algorithm>
#include <iterator>
#include <string>

namespace tarvo::services {
namespace {

LPCWSTR wide(const QString& text)
{
    return reinterpret_cast<LPCWSTR>(text.utf16());
}

/// The log modes and attributes by the letters of the installer's command line.
struct LogLetter {
    char16_t letter;
    DWORD mode;
    DWORD attributes;
};
constexpr LogLetter logLetters[] = {{u'i', INSTALLLOGMODE_INFO, 0}, {u'w', INSTALLLOGMODE_WARNING, 0},
    {u'e', INSTALLLOGMODE_ERROR, 0}, {u'a', INSTALLLOGMODE_ACTIONSTART, 0}, {u'r', INSTALLLOGMODE_ACTIONDATA, 0},
    {u'u', INSTALLLOGMODE_USER, 0}, {u'c', INSTALLLOGMODE_COMMONDATA, 0}, {u'm', INSTALLLOGMODE_FATALEXIT, 0},
    {u'o', INSTALLLOGMODE_OUTOFDISKSPACE, 0}, {u'p', INSTALLLOGMODE_PROPERTYDUMP, 0}, {u'v', INSTALLLOGMODE_VERBOSE, 0},
    {u'x', INSTALLLOGMODE_EXTRADEBUG, 0}, {u'+', 0, INSTALLLOGATTRIBUTES_APPEND},
    {u'!', 0, INSTALLLOGATTRIBUTES_FLUSHEACHLINE}};

void readLogMode(const QString& letters, DWORD& mode, DWORD& attributes)
{
    mode = 0;
    attributes = 0;
    for (const QChar letter : letters.toLower()) {
        const auto known = std::find_if(std::begin(logLetters), std::end(logLetters),
            [&](const LogLetter& entry) { return entry.letter == letter.unicode(); });
        if (known == std::end(logLetters))
            throw Error(QStringLiteral("Nieznany tryb dziennika instalacji: ") + letter);
        mode |= known->mode;
        attributes |= known->attributes;
    }
}

/// Raises with the system's text unless the installation succeeded, a restart pending or not.
void check(UINT result)
{
    if (result == ERROR_SUCCESS || result == ERROR_SUCCESS_REBOOT_REQUIRED || result == ERROR_SUCCESS_REBOOT_INITIATED)
        return;
    throw Error(qt_error_string(int(result)) + QStringLiteral(" (") + QString::number(result) + u')');
}

class WindowsInstaller : public PackageInstaller {
public:
    void enableLog(const QString& mode, const QString& logFile) override
    {
        DWORD modes = 0;
        DWORD attributes = 0;
        readLogMode(mode, modes, attributes);
        check(MsiEnableLogW(modes, wide(logFile), attributes));
    }

    void installProduct(const QString& package) override { check(MsiInstallProductW(wide(package), L"")); }

    void applyPatch(const QString& patch, const QString& commandLine) override
    {
        check(MsiApplyPatchW(wide(patch), nullptr, INSTALLTYPE_DEFAULT, wide(commandLine)));
    }

    QString productVersion(const QString& productCode) override
    {
        DWORD size = 64;
        for (;;) {
            std::wstring buffer(size, L'\0');
            DWORD length = size;
            const UINT result =
                MsiGetProductInfoW(wide(productCode), INSTALLPROPERTY_VERSIONSTRING, buffer.data(), &length);
            if (result == ERROR_MORE_DATA) {
                size = length + 1;
                continue;
            }
            if (result != ERROR_SUCCESS)
                return {};
            return QString::fromWCharArray(buffer.data(), int(length));
        }
    }
};

} // namespace

std::unique_ptr<PackageInstaller> systemInstaller()
{
    return std::make_unique<WindowsInstaller>();
}

} // namespace tarvo::services

#endif
