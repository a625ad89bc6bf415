// Atomic replacement of a file on Windows: the bytes go to a new temporary
// file beside it, flushed to disk, which MoveFileExW then puts in its place
// with write-through, so the move itself is on disk when it returns.
#include "platform/atomic_file.h"

#include "platform/windows_text.h"

#include <windows.h>

#include <atomic>
#include <cerrno>
#include <string>

namespace {

bool fail(DWORD code)
{
    errno = errnoFromWindowsError(code);
    return false;
}

bool isSeparator(wchar_t c)
{
    return c == L'\\' || c == L'/';
}

// Where the folders that may be made begin: after "C:\" or after the
// share of "\\server\share\".
std::size_t firstMadeFolder(const std::wstring& folder)
{
    if (folder.size() >= 2 && folder[1] == L':')
        return 3;
    if (folder.size() >= 2 && isSeparator(folder[0]) && isSeparator(folder[1])) {
        std::size_t separators = 0;
        for (std::size_t at = 2; at < folder.size(); ++at)
            if (isSeparator(folder[at]) && ++separators == 2)
                return at + 1;
        return folder.size();
    }
    return 1;
}

bool isFolder(const std::wstring& folder)
{
    const DWORD attributes = GetFileAttributesW(folder.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// A name no other writer uses at the same moment, in this process or another.
std::wstring temporaryName(const std::wstring& file)
{
    static std::atomic<unsigned> counter{0};
    return file + L"." + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++counter) + L".tmp";
}

bool writeAll(HANDLE handle, const unsigned char* data, std::size_t size)
{
    while (size > 0) {
        const DWORD chunk = size > 1u << 30 ? 1u << 30 : static_cast<DWORD>(size);
        DWORD written = 0;
        if (!WriteFile(handle, data, chunk, &written, nullptr) || written == 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

} // namespace

bool makeFolders(const std::string& folder)
{
    const std::wstring wide = wideText(folder);
    for (std::size_t end = firstMadeFolder(wide); end <= wide.size(); ++end) {
        if (end != wide.size() && !isSeparator(wide[end]))
            continue;
        const std::wstring prefix = wide.substr(0, end);
        if (!prefix.empty() && !isSeparator(prefix.back()) && !CreateDirectoryW(prefix.c_str(), nullptr) &&
            GetLastError() != ERROR_ALREADY_EXISTS)
            return fail(GetLastError());
    }
    if (!isFolder(wide))
        return fail(GetFileAttributesW(wide.c_str()) == INVALID_FILE_ATTRIBUTES ? GetLastError() : ERROR_DIRECTORY);
    return true;
}

bool replaceFileAtomically(const std::string&, const std::string& file, const void* data, std::size_t size)
{
    const std::wstring target = wideText(file);
    const std::wstring temporary = temporaryName(target);
    HANDLE handle = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                                nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return fail(GetLastError());
    bool written = writeAll(handle, static_cast<const unsigned char*>(data), size) && FlushFileBuffers(handle);
    DWORD error = written ? ERROR_SUCCESS : GetLastError();
    CloseHandle(handle);
    if (written && !MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        written = false;
        error = GetLastError();
    }
    if (!written) {
        DeleteFileW(temporary.c_str());
        return fail(error);
    }
    return true;
}
