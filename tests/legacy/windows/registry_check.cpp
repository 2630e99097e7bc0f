// The registry class against a real registry: a program of its own, built for Windows, since no other system has a
// registry to test it on. It works below a key of its own in the user's hive and removes it at the end.
#ifdef _WIN32

#include "legacy/qsregistry.h"

#include <windows.h>

#include <cstdio>

using tarvo::legacy::QsRegistry;

namespace {

// Counts the failed checks; main turns it into the exit code.
int failures = 0;

// Reports a failed check and goes on, so that one run shows every failure.
void expect(bool holds, const char* what)
{
    if (!holds) {
        std::printf("FAILED: %s\n", what);
        ++failures;
    }
}

} // namespace

// The steps form one sequence and depend on their order: later counts and listings rely on the
// values written earlier, and the deletions at the end leave the hive as it was found.
int main()
{
    const std::unique_ptr<QsRegistry> registry = QsRegistry::create();
    expect(registry != nullptr, "made on Windows");
    // Everything below uses the object, so there is no going on without it.
    if (!registry)
        return 1;
    registry->appPathKey = L"SOFTWARE\\Quorvan Software\\TarvoCheck";
    const QsRegistry::Hive user = QsRegistry::Hive::currentUser;

    // Has to come before the first write, since it and the next check show that reading an absent
    // option does not create the key.
    expect(!registry->getOption(L"", L"DataSource", true).has_value(), "an option never written is none");
    expect(!registry->isKey(registry->appPathKey, user), "reading created no key");
    // An empty subkey name means the application key itself, and true selects the user's hive,
    // where openKey finds the same values below.
    expect(registry->setOption(L"", L"DataSource", L"C:\\Dane\\", true), "an option is written");
    expect(registry->getOption(L"", L"DataSource", true) == L"C:\\Dane\\", "and read back");
    expect(registry->setOption(L"frmFirma", L"Position", L"1,2,300,400", true), "in a subkey");
    expect(
        registry->getOption(L"\\SOFTWARE\\Quorvan Software\\TarvoCheck\\frmFirma", L"Position", true) == L"1,2,300,400",
        "a path with a backslash is a full key below the hive");

    // The value calls work on a current key, so their refusal is tested before openKey provides
    // one.
    std::wstring value;
    expect(registry->getKeyValue(L"DataSource", value) == QsRegistry::noKeyOpen, "no key open");
    expect(registry->setKeyValue(L"DataSource", L"x") == QsRegistry::noKeyOpen, "no key open for writing");
    expect(registry->openKey(registry->appPathKey, user) == 0, "the key opens");
    expect(registry->setKeyValue(L"", L"x") == QsRegistry::notText, "an empty name is refused");
    expect(registry->setKeyValue(L"Pusta", L"") == 0, "an empty value is written");
    expect(registry->getKeyValue(L"Pusta", value) == 0 && value.empty(), "and read without its null");
    // The class writes only strings, so a number has to be put there through the Windows API.
    const DWORD number = 7;
    // A value of another type, written past the class.
    HKEY key = nullptr;
    RegOpenKeyExW(HKEY_CURRENT_USER, registry->appPathKey.c_str(), 0, KEY_WRITE, &key);
    RegSetValueExW(key, L"Liczba", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof number);
    RegCloseKey(key);
    expect(registry->getKeyValue(L"Liczba", value) == QsRegistry::notString, "a number is not a string");
    expect(registry->getKeyValue(L"Brak", value) == ERROR_FILE_NOT_FOUND, "a missing value gives the system's code");
    // Windows characters take two bytes, so 200 of them need 400 bytes plus the closing null, well
    // beyond the 256 that reading allows. Writing has no such limit.
    const std::wstring longest(200, L'x');
    expect(registry->setKeyValue(L"Dluga", longest) == 0, "a long value is written whole");
    expect(registry->getKeyValue(L"Dluga", value) == ERROR_MORE_DATA, "but read only up to 256 bytes");
    // The current key is released before the listing and deleting, which name their keys
    // themselves.
    registry->closeKey();
    expect(!registry->hasCurrentKey(), "closed");

    std::vector<std::wstring> keys;
    expect(registry->enumKeys(keys, registry->appPathKey, user) == 0 && keys == std::vector<std::wstring>{L"frmFirma"},
        "the subkeys");
    std::vector<std::pair<std::wstring, std::wstring>> options;
    expect(registry->enumOptions(options, L"frmFirma", true) == 0 && options.size() == 1
            && options[0] == std::pair<std::wstring, std::wstring>{L"Position", L"1,2,300,400"},
        "the options of a subkey");
    // DataSource, Pusta and Dluga are counted and the number Liczba is left out. The list still
    // held the subkey's option from the call before, so 3 also shows that it is filled anew rather
    // than added to.
    expect(registry->enumKeyValues(options, registry->appPathKey, user) == 0 && options.size() == 3,
        "the string values only");

    // The subkey goes first, because a key that still has subkeys is not deleted by a plain
    // delete.
    expect(registry->deleteKey(user, registry->appPathKey + L"\\frmFirma") == 0, "a key without subkeys goes");
    expect(registry->deleteKey(user, registry->appPathKey) == 0, "and its parent then");
    expect(!registry->isKey(registry->appPathKey, user), "gone");
    std::printf("%d failed\n", failures);
    // The exit code lets a script tell success from failure without reading the output.
    return failures == 0 ? 0 : 1;
}

#endif
