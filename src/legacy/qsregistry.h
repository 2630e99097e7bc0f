// The registry access class of the Windows build: options kept as string values under the application's key, and
// the plain registry routines beneath them. Other systems have no registry, and there the class cannot be made.
// It speaks wide strings, as the registry does, so that it needs nothing of the rest of the program.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tarvo::legacy {

class QsRegistry {
public:
    enum class Hive { currentUser, localMachine };

    // Codes of its own; any other code but 0 is the system's.
    static constexpr long noKeyOpen = -105;
    static constexpr long notText = -103;
    static constexpr long notString = -106;

    /// None on a system without a registry.
    static std::unique_ptr<QsRegistry> create();
    ~QsRegistry();
    QsRegistry(const QsRegistry&) = delete;
    QsRegistry& operator=(const QsRegistry&) = delete;

    Hive userKey = Hive::currentUser;
    Hive systemKey = Hive::localMachine;
    /// The key under which the options lie.
    std::wstring appPathKey = L"SOFTWARE\\Quorvan Software";
    /// 2: the Windows NT family, the only one the program runs on.
    int currentOs() const { return 2; }
    bool hasCurrentKey() const { return currentKey_ != nullptr; }

    /// Writes a string value in the application's key, or in its subkey `keyPath`, of the user's hive or the
    /// machine's, creating the key; true when written.
    bool setOption(const std::wstring& keyPath, const std::wstring& name, const std::wstring& value, bool user);
    /// The same value read back; none when it cannot be read. A key path beginning with a backslash names a key
    /// below the hive itself. Reading creates no key.
    std::optional<std::wstring> getOption(const std::wstring& keyPath, const std::wstring& name, bool user);

    /// Opens the key below the hive, creating it when `create`, as the current key; 0 or the system's code.
    long openKey(const std::wstring& keyPath, Hive hive, bool create = true);
    /// Closes the current key.
    void closeKey();
    /// A string value of the current key, of at most 256 bytes, without its terminating null: noKeyOpen,
    /// notString for a value of another type, else 0 or the system's code.
    long getKeyValue(const std::wstring& valueName, std::wstring& value);
    /// Writes a string value, with its terminating null, into the current key: noKeyOpen, notText for an empty
    /// name, else 0 or the system's code.
    long setKeyValue(const std::wstring& valueName, const std::wstring& value);
    /// The system's code.
    long deleteKey(Hive hive, const std::wstring& keyPath);

    // The same on a key opened and closed for the one call; the current key is not touched.
    long setRegKey(const std::wstring& valueName, const std::wstring& value, const std::wstring& keyPath, Hive hive);
    long getRegKey(const std::wstring& valueName, std::wstring& value, const std::wstring& keyPath, Hive hive);
    bool isKey(const std::wstring& keyPath, Hive hive);
    /// The names of the subkeys of a key.
    long enumKeys(std::vector<std::wstring>& keys, const std::wstring& keyPath, Hive hive);
    /// The string values of a key, name and value; values of other types are left out.
    long enumKeyValues(
        std::vector<std::pair<std::wstring, std::wstring>>& values, const std::wstring& keyPath, Hive hive);
    /// The string values of the application's key or of its subkey, as getOption finds them.
    long enumOptions(
        std::vector<std::pair<std::wstring, std::wstring>>& options, const std::wstring& keyPath, bool user);

private:
    QsRegistry() = default;
    std::wstring optionKey(const std::wstring& keyPath) const;

    /// The key handle.
    void* currentKey_ = nullptr;
};

} // namespace tarvo::legacy
