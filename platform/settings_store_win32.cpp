// The per-user settings store on Windows: each value is a REG_BINARY value
// in HKEY_CURRENT_USER, the key path's names forming its key. The registry
// replaces a value whole; the key is flushed after every write.
#include "platform/settings_store.h"

#include "platform/settings_key_path.h"
#include "platform/windows_text.h"

#include <windows.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// A value's key below HKEY_CURRENT_USER and its name as the player sees it,
// or false when the names are refused.
struct ValuePlace {
    std::wstring key;
    std::wstring value;
    std::string shownName; // HKEY_CURRENT_USER\...\value, UTF-8
};

// The key that stands in for HKEY_CURRENT_USER's top, "" for the top itself.
std::string rootKey()
{
    const wchar_t* root = _wgetenv(L"UMBERGRID_REGISTRY_KEY");
    std::vector<std::string> names;
    std::string key;
    if (root && splitKeyPath(utf8Text(root).c_str(), names))
        for (const std::string& name : names)
            key += name + "\\";
    return key;
}

bool placeValue(const char* keyPath, const char* valueName, ValuePlace& place)
{
    std::vector<std::string> names;
    if (!valueName || !isSafeName(valueName) || !splitKeyPath(keyPath, names))
        return false;
    std::string key = rootKey();
    for (const std::string& name : names)
        key += name + "\\";
    place.key = wideText(key.empty() ? key : key.substr(0, key.size() - 1));
    place.value = wideText(valueName);
    place.shownName = "HKEY_CURRENT_USER\\" + key + valueName;
    return true;
}

void tell(StoreFailure* failure, const std::string& file, const std::string& reason)
{
    if (failure) {
        failure->file = file;
        failure->reason = reason;
    }
}

void reportFailure(const char* what, const std::string& name, LSTATUS status, const char* outcome)
{
    std::fprintf(stderr, "umbergrid: cannot %s \"%s\": %s; %s\n", what, name.c_str(),
                 windowsErrorText(static_cast<unsigned long>(status)).c_str(), outcome);
}

bool isAbsent(LSTATUS status)
{
    return status == ERROR_FILE_NOT_FOUND || status == ERROR_PATH_NOT_FOUND;
}

// Opens the value's key for reading; false (reported unless it is only
// missing) when it cannot.
bool openForReading(const ValuePlace& place, HKEY& key)
{
    const LSTATUS status = RegOpenKeyExW(HKEY_CURRENT_USER, place.key.c_str(), 0, KEY_QUERY_VALUE, &key);
    if (status == ERROR_SUCCESS)
        return true;
    if (!isAbsent(status))
        reportFailure("read", place.shownName, status, "it is left alone");
    return false;
}

// Gives the value the new name, every byte and its type kept, replacing a
// value of that name; the old name is gone once the copy is flushed.
LSTATUS moveValue(const std::wstring& keyName, const std::wstring& from, const std::wstring& to)
{
    HKEY key;
    LSTATUS status = RegOpenKeyExW(HKEY_CURRENT_USER, keyName.c_str(), 0, KEY_QUERY_VALUE | KEY_SET_VALUE, &key);
    if (status != ERROR_SUCCESS)
        return status;
    DWORD type = 0, size = 0;
    status = RegQueryValueExW(key, from.c_str(), nullptr, &type, nullptr, &size);
    std::vector<BYTE> bytes(size);
    if (status == ERROR_SUCCESS)
        status = RegQueryValueExW(key, from.c_str(), nullptr, &type, bytes.data(), &size);
    if (status == ERROR_SUCCESS)
        status = RegSetValueExW(key, to.c_str(), 0, type, bytes.data(), size);
    if (status == ERROR_SUCCESS && (status = RegFlushKey(key)) == ERROR_SUCCESS)
        status = RegDeleteValueW(key, from.c_str());
    RegCloseKey(key);
    return status;
}

} // namespace

bool readStoredValue(const char* keyPath, const char* valueName, void* buffer, std::size_t capacity,
                     std::size_t* bytesRead, bool* tooLong)
{
    if (tooLong)
        *tooLong = false;
    ValuePlace place;
    HKEY key;
    if (!placeValue(keyPath, valueName, place) || !openForReading(place, key))
        return false;
    // The stored type is not asked for: the bytes are what counts.
    DWORD size = static_cast<DWORD>(capacity);
    const LSTATUS status =
        RegQueryValueExW(key, place.value.c_str(), nullptr, nullptr, static_cast<BYTE*>(buffer), &size);
    RegCloseKey(key);
    if (status == ERROR_MORE_DATA) {
        if (tooLong)
            *tooLong = true;
        return false;
    }
    if (status != ERROR_SUCCESS) {
        if (!isAbsent(status))
            reportFailure("read", place.shownName, status, "it is left alone");
        return false;
    }
    if (bytesRead)
        *bytesRead = size;
    return true;
}

bool setStoredValueAside(const char* keyPath, const char* valueName, std::string& place, std::string& aside)
{
    ValuePlace value;
    place.clear();
    aside.clear();
    if (!placeValue(keyPath, valueName, value)) {
        errno = EINVAL;
        return false;
    }
    place = value.shownName;
    aside = value.shownName + ".bad";
    const LSTATUS status = moveValue(value.key, value.value, value.value + L".bad");
    if (status == ERROR_SUCCESS)
        return true;
    errno = errnoFromWindowsError(static_cast<unsigned long>(status));
    return false;
}

bool storedValueLength(const char* keyPath, const char* valueName, std::size_t& length)
{
    ValuePlace place;
    HKEY key;
    if (!placeValue(keyPath, valueName, place) ||
        RegOpenKeyExW(HKEY_CURRENT_USER, place.key.c_str(), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return false;
    DWORD size = 0;
    const LSTATUS status = RegQueryValueExW(key, place.value.c_str(), nullptr, nullptr, nullptr, &size);
    RegCloseKey(key);
    if (status != ERROR_SUCCESS)
        return false;
    length = size;
    return true;
}

bool writeStoredValue(const char* keyPath, const char* valueName, const void* data, std::size_t size,
                      StoreFailure* failure)
{
    ValuePlace place;
    if (!placeValue(keyPath, valueName, place)) {
        tell(failure, std::string(), "the value's name is refused");
        return false;
    }
    HKEY key;
    LSTATUS status = RegCreateKeyExW(HKEY_CURRENT_USER, place.key.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                     KEY_SET_VALUE, nullptr, &key, nullptr);
    if (status == ERROR_SUCCESS) {
        status = RegSetValueExW(key, place.value.c_str(), 0, REG_BINARY, static_cast<const BYTE*>(data),
                                static_cast<DWORD>(size));
        if (status == ERROR_SUCCESS)
            RegFlushKey(key);
        RegCloseKey(key);
    }
    if (status == ERROR_SUCCESS)
        return true;
    reportFailure("save", place.shownName, status, "what was stored before is kept");
    tell(failure, place.shownName, windowsErrorText(static_cast<unsigned long>(status)));
    return false;
}
