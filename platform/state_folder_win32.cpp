// Where the state folder is on Windows: Umbergrid in the user's local
// application data, %LOCALAPPDATA% (the known folder when the variable is
// not an absolute path).
#include "platform/state_files.h"

#include "platform/windows_text.h"

#include <windows.h>
#include <shlobj.h>

namespace {

bool isAbsolute(const std::wstring& path)
{
    const bool drive = path.size() >= 3 && path[1] == L':' && (path[2] == L'\\' || path[2] == L'/');
    const bool share = path.size() >= 2 && path[0] == L'\\' && path[1] == L'\\';
    return drive || share;
}

std::wstring localAppDataFromEnvironment()
{
    const DWORD length = GetEnvironmentVariableW(L"LOCALAPPDATA", nullptr, 0);
    if (length == 0)
        return std::wstring();
    std::wstring value(length, L'\0');
    const DWORD got = GetEnvironmentVariableW(L"LOCALAPPDATA", value.data(), length);
    value.resize(got < length ? got : 0);
    return value;
}

std::wstring localAppDataKnownFolder()
{
    wchar_t* path = nullptr;
    std::wstring folder;
    if (SHGetKnownFolderPath(FOLDERID_LocalAppData, 0, nullptr, &path) == S_OK && path)
        folder = path;
    CoTaskMemFree(path);
    return folder;
}

} // namespace

std::string stateFolder()
{
    std::wstring base = localAppDataFromEnvironment();
    if (!isAbsolute(base))
        base = localAppDataKnownFolder();
    if (!isAbsolute(base))
        return std::string();
    while (!base.empty() && (base.back() == L'\\' || base.back() == L'/'))
        base.pop_back();
    return utf8Text(base) + "\\Umbergrid";
}

// The record of games played is kept beside the game in progress.
std::string dataFolder()
{
    return stateFolder();
}
