/*
 * Reads and writes string values in the Windows registry in two ways. openKey keeps one handle as
 * the current key, which getKeyValue and setKeyValue use until closeKey or the destructor releases
 * it; the routines that list keys or take a value with its path hold a ScopedKey for their own
 * duration and leave the current key alone. Single values pass through readString and writeString
 * in both ways, so the same limits and codes hold. Options are a thin layer on top: the path is
 * built from appPathKey, the user flag chooses the hive, and the per-call routines do the rest.
 */
#ifdef _WIN32

#include "legacy/qsregistry.h"

#include <windows.h>

namespace tarvo::legacy {
namespace {

HKEY root(QsRegistry::Hive hive)
{
    return hive == QsRegistry::Hive::currentUser ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE;
}

/// A string value of an open key, at most 256 bytes.
long readString(HKEY key, const std::wstring& valueName, std::wstring& value)
{
    // 128 wide characters of two bytes make the 256 bytes. Longer data gives ERROR_MORE_DATA,
    // which is returned with value left as it was.
    wchar_t buffer[128];
    DWORD type = 0;
    DWORD size = sizeof buffer;
    const LONG result =
        RegQueryValueExW(key, valueName.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size);
    if (result != ERROR_SUCCESS)
        return result;
    if (type != REG_SZ)
        return QsRegistry::notString;
    // The size is in bytes and may or may not count a terminating null, since the registry keeps
    // what the writer gave it: 6 bytes holding "ab" and a null become three characters, then two
    // once the null is dropped.
    std::wstring read(buffer, size / sizeof(wchar_t));
    while (!read.empty() && read.back() == L'\0')
        read.pop_back();
    value = std::move(read);
    return ERROR_SUCCESS;
}

long writeString(HKEY key, const std::wstring& valueName, const std::wstring& value)
{
    if (valueName.empty())
        return QsRegistry::notText;
    // RegSetValueExW wants bytes, the terminating null included: "abc" takes (3 + 1) * 2 = 8, an
    // empty text 2.
    const DWORD size = DWORD((value.size() + 1) * sizeof(wchar_t));
    return RegSetValueExW(key, valueName.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()), size);
}

/// A key opened for one call, closed when it goes.
class ScopedKey {
public:
    // With create, a key that already exists is simply opened, and write access is asked for too;
    // without it a missing key is an error and the handle can only read.
    ScopedKey(QsRegistry::Hive hive, const std::wstring& path, bool create)
    {
        result_ = create ? RegCreateKeyExW(root(hive), path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                      KEY_READ | KEY_WRITE, nullptr, &key_, nullptr)
                         : RegOpenKeyExW(root(hive), path.c_str(), 0, KEY_READ, &key_);
        // A null key is the sign of failure that the callers test before they return result().
        if (result_ != ERROR_SUCCESS)
            key_ = nullptr;
    }
    ~ScopedKey()
    {
        if (key_ != nullptr)
            RegCloseKey(key_);
    }
    // A copy would close the same handle a second time.
    ScopedKey(const ScopedKey&) = delete;
    ScopedKey& operator=(const ScopedKey&) = delete;

    HKEY key() const { return key_; }
    long result() const { return result_; }

private:
    HKEY key_ = nullptr;
    long result_ = ERROR_SUCCESS;
};

} // namespace

std::unique_ptr<QsRegistry> QsRegistry::create()
{
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<QsRegistry>(new QsRegistry);
}

QsRegistry::~QsRegistry()
{
    closeKey();
}

std::wstring QsRegistry::optionKey(const std::wstring& keyPath) const
{
    return keyPath.empty() ? appPathKey : appPathKey + L"\\" + keyPath;
}

bool QsRegistry::setOption(const std::wstring& keyPath, const std::wstring& name, const std::wstring& value, bool user)
{
    return setRegKey(name, value, optionKey(keyPath), user ? userKey : systemKey) == ERROR_SUCCESS;
}

std::optional<std::wstring> QsRegistry::getOption(const std::wstring& keyPath, const std::wstring& name, bool user)
{
    // Registry paths below a hive start without a backslash, so the leading one is dropped: "\A\B"
    // opens "A\B", while "B" is looked up below appPathKey.
    const std::wstring path = !keyPath.empty() && keyPath.front() == L'\\' ? keyPath.substr(1) : optionKey(keyPath);
    std::wstring value;
    if (getRegKey(name, value, path, user ? userKey : systemKey) != ERROR_SUCCESS)
        return std::nullopt;
    return value;
}

long QsRegistry::openKey(const std::wstring& keyPath, Hive hive, bool create)
{
    // Closed first, so that the old handle is not lost and a failed opening leaves no current key.
    closeKey();
    HKEY key = nullptr;
    // A key opened without create has KEY_READ only, so a later setKeyValue on it returns the
    // system's refusal.
    const LONG result = create ? RegCreateKeyExW(root(hive), keyPath.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                            KEY_READ | KEY_WRITE, nullptr, &key, nullptr)
                               : RegOpenKeyExW(root(hive), keyPath.c_str(), 0, KEY_READ, &key);
    if (result == ERROR_SUCCESS)
        currentKey_ = key;
    return result;
}

void QsRegistry::closeKey()
{
    if (currentKey_ != nullptr)
        RegCloseKey(static_cast<HKEY>(currentKey_));
    // The null makes a second call do nothing, such as the destructor's after an explicit
    // closeKey.
    currentKey_ = nullptr;
}

long QsRegistry::getKeyValue(const std::wstring& valueName, std::wstring& value)
{
    if (currentKey_ == nullptr)
        return noKeyOpen;
    return readString(static_cast<HKEY>(currentKey_), valueName, value);
}

long QsRegistry::setKeyValue(const std::wstring& valueName, const std::wstring& value)
{
    if (currentKey_ == nullptr)
        return noKeyOpen;
    return writeString(static_cast<HKEY>(currentKey_), valueName, value);
}

long QsRegistry::deleteKey(Hive hive, const std::wstring& keyPath)
{
    // RegDeleteKeyW refuses a key that still has subkeys.
    return RegDeleteKeyW(root(hive), keyPath.c_str());
}

long QsRegistry::setRegKey(
    const std::wstring& valueName, const std::wstring& value, const std::wstring& keyPath, Hive hive)
{
    const ScopedKey key(hive, keyPath, true);
    return key.key() == nullptr ? key.result() : writeString(key.key(), valueName, value);
}

long QsRegistry::getRegKey(const std::wstring& valueName, std::wstring& value, const std::wstring& keyPath, Hive hive)
{
    const ScopedKey key(hive, keyPath, false);
    return key.key() == nullptr ? key.result() : readString(key.key(), valueName, value);
}

bool QsRegistry::isKey(const std::wstring& keyPath, Hive hive)
{
    // Also false for a key that exists but may not be opened for reading.
    return ScopedKey(hive, keyPath, false).key() != nullptr;
}

long QsRegistry::enumKeys(std::vector<std::wstring>& keys, const std::wstring& keyPath, Hive hive)
{
    keys.clear();
    const ScopedKey key(hive, keyPath, false);
    if (key.key() == nullptr)
        return key.result();
    // A key name has at most 255 characters.
    wchar_t name[256];
    for (DWORD index = 0;; ++index) {
        // Set anew in each round: the call takes the room with the null counted and overwrites it
        // with the length without the null.
        DWORD length = 256;
        const LONG result = RegEnumKeyExW(key.key(), index, name, &length, nullptr, nullptr, nullptr, nullptr);
        if (result == ERROR_NO_MORE_ITEMS)
            return ERROR_SUCCESS;
        // The names gathered before the failure stay in keys.
        if (result != ERROR_SUCCESS)
            return result;
        keys.emplace_back(name, length);
    }
}

long QsRegistry::enumKeyValues(
    std::vector<std::pair<std::wstring, std::wstring>>& values, const std::wstring& keyPath, Hive hive)
{
    values.clear();
    const ScopedKey key(hive, keyPath, false);
    if (key.key() == nullptr)
        return key.result();
    DWORD longestName = 0;
    DWORD largestData = 0;
    // The longest name comes back in characters without its null, the largest data in bytes; both
    // buffers are sized from them once for the whole loop.
    LONG result = RegQueryInfoKeyW(key.key(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
        &longestName, &largestData, nullptr, nullptr);
    if (result != ERROR_SUCCESS)
        return result;
    std::wstring name(longestName + 1, L'\0');
    // The division rounds down and the added character makes up for it: 7 bytes give 3 + 1
    // characters, room for 8 bytes.
    std::wstring data(largestData / sizeof(wchar_t) + 1, L'\0');
    for (DWORD index = 0;; ++index) {
        DWORD nameLength = DWORD(name.size());
        DWORD dataSize = DWORD(data.size() * sizeof(wchar_t));
        DWORD type = 0;
        result = RegEnumValueW(key.key(), index, name.data(), &nameLength, nullptr, &type,
            reinterpret_cast<BYTE*>(data.data()), &dataSize);
        if (result == ERROR_NO_MORE_ITEMS)
            return ERROR_SUCCESS;
        // A value that has outgrown the buffers since they were measured ends the listing here
        // with ERROR_MORE_DATA; the pairs already read stay.
        if (result != ERROR_SUCCESS)
            return result;
        if (type != REG_SZ)
            continue;
        std::wstring value(data.data(), dataSize / sizeof(wchar_t));
        while (!value.empty() && value.back() == L'\0')
            value.pop_back();
        values.emplace_back(std::wstring(name.data(), nameLength), std::move(value));
    }
}

long QsRegistry::enumOptions(
    std::vector<std::pair<std::wstring, std::wstring>>& options, const std::wstring& keyPath, bool user)
{
    const std::wstring path = !keyPath.empty() && keyPath.front() == L'\\' ? keyPath.substr(1) : optionKey(keyPath);
    return enumKeyValues(options, path, user ? userKey : systemKey);
}

} // namespace tarvo::legacy

#endif
