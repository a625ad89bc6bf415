// Opening regular files only, and reading them whole, on Windows: the path
// is asked first, so a folder or a device name ("CON", a named pipe) is
// refused without being opened; the file is opened by its wide name.
#include "platform/regular_file.h"

#include "platform/windows_text.h"

#include <windows.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <io.h>

namespace {

// Only the two not-found codes count as Missing; a refused access, for one, gives Failed. errno is
// left set to match the reason.
RegularFileOpen failed(DWORD code, std::string& reason)
{
    errno = errnoFromWindowsError(code);
    reason = std::strerror(errno);
    return code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND ? RegularFileOpen::Missing
                                                                        : RegularFileOpen::Failed;
}

} // namespace

RegularFileOpen openRegularFile(const std::string& path, int& fd, std::string& reason)
{
    fd = -1;
    reason.clear();
    const std::wstring wide = wideText(path);
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return failed(GetLastError(), reason);
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
        reason = std::strerror(EISDIR);
        return RegularFileOpen::NotAFile;
    }
    // Sharing all three ways lets other programs write, rename or delete the file while it is open
    // here.
    HANDLE handle = CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return failed(GetLastError(), reason);
    // The path may have changed since its attributes were read, so the open handle itself is
    // checked as well.
    if (GetFileType(handle) != FILE_TYPE_DISK) {
        CloseHandle(handle);
        reason = "not a regular file but a device";
        return RegularFileOpen::NotAFile;
    }
    // On success the descriptor owns the handle, and closing it releases both; on failure the
    // handle still has to be closed here. Binary mode keeps line ends and Ctrl+Z bytes as they
    // are.
    const int opened = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
    if (opened < 0) {
        CloseHandle(handle);
        reason = std::strerror(EMFILE);
        return RegularFileOpen::Failed;
    }
    fd = opened;
    return RegularFileOpen::Opened;
}

void closeRegularFile(int fd)
{
    _close(fd);
}

bool readAtMost(int fd, void* buffer, std::size_t size, std::size_t& got)
{
    got = 0;
    auto* bytes = static_cast<unsigned char*>(buffer);
    while (got < size) {
        // _read reports its count as an int, so one request is held to 1 GiB: 2.5 GiB are asked
        // for as 1, 1 and 0.5 GiB when no read falls short.
        const std::size_t chunk = size - got > (1u << 30) ? (1u << 30) : size - got;
        const int part = _read(fd, bytes + got, static_cast<unsigned>(chunk));
        if (part < 0)
            return false;
        if (part == 0)
            break;
        got += static_cast<std::size_t>(part);
    }
    return true;
}
