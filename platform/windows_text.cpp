// UTF-8 and UTF-16 converted by the system, and its error messages.
#include "platform/windows_text.h"

#include <windows.h>

#include <cerrno>

// Converts strings between UTF-8 and UTF-16 and turns Win32 error codes into readable text or
// errno values. Both converters ask the system for the length first, then fill a string of exactly
// that size; empty or failed input gives an empty string. The error text is fetched wide and goes
// through utf8Text on its way out.
std::wstring wideText(const std::string& utf8)
{
    if (utf8.empty())
        return std::wstring();
    // The byte count is passed explicitly, so the length includes no terminator: the two bytes of
    // "é" give 1.
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length > 0 ? length : 0), L'\0');
    if (length > 0)
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), length);
    return wide;
}

std::string utf8Text(const std::wstring& wide)
{
    if (wide.empty())
        return std::string();
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0,
                                           nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
    if (length > 0)
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), length, nullptr,
                            nullptr);
    return utf8;
}

std::string windowsErrorText(unsigned long code)
{
    wchar_t* message = nullptr;
    // With ALLOCATE_BUFFER the system allocates the text and stores its address in message, hence
    // the cast of a pointer to the pointer. IGNORE_INSERTS leaves placeholders such as %1 as they
    // are, since no arguments are passed.
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, code, 0, reinterpret_cast<wchar_t*>(&message), 0, nullptr);
    std::wstring text = length > 0 && message ? std::wstring(message, length) : std::wstring();
    // The text has been copied by now; LocalFree accepts the null left by a failed call.
    LocalFree(message);
    // The system's messages end in a full stop and a line break.
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L'.' || text.back() == L' '))
        text.pop_back();
    return text.empty() ? "error " + std::to_string(code) : utf8Text(text);
}

int errnoFromWindowsError(unsigned long code)
{
    switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT:
        return EACCES;
    case ERROR_ALREADY_EXISTS:
    case ERROR_FILE_EXISTS:
        return EEXIST;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_DIRECTORY:
        return ENOTDIR;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
        return ENOMEM;
    case ERROR_FILENAME_EXCED_RANGE:
        return ENAMETOOLONG;
    // Codes without a closer match count as a general input/output error.
    default:
        return EIO;
    }
}
