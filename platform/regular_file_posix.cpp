// Non-blocking opening of regular files only, and reading them whole, on
// POSIX systems.
#include "platform/regular_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The few words that say what stands where a file was expected.
const char* whatIsThere(mode_t mode)
{
    if (S_ISDIR(mode))
        return std::strerror(EISDIR);
    if (S_ISFIFO(mode))
        return "not a regular file but a FIFO";
    if (S_ISSOCK(mode))
        return "not a regular file but a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "not a regular file but a device";
    return "not a regular file";
}

} // namespace

RegularFileOpen openRegularFile(const std::string& path, int& fd, std::string& reason)
{
    fd = -1;
    reason.clear();
    // A socket cannot even be opened: what stands there is told first.
    struct stat before;
    if (stat(path.c_str(), &before) == 0 && !S_ISREG(before.st_mode)) {
        reason = whatIsThere(before.st_mode);
        return RegularFileOpen::NotAFile;
    }
    const int opened = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (opened < 0) {
        const int error = errno;
        reason = std::strerror(error);
        errno = error;
        return error == ENOENT ? RegularFileOpen::Missing : RegularFileOpen::Failed;
    }
    struct stat info;
    if (fstat(opened, &info) != 0) {
        const int error = errno;
        close(opened);
        reason = std::strerror(error);
        return RegularFileOpen::Failed;
    }
    if (!S_ISREG(info.st_mode)) {
        close(opened);
        reason = whatIsThere(info.st_mode);
        return RegularFileOpen::NotAFile;
    }
    // Reads from here on wait for the disk as usual.
    fcntl(opened, F_SETFL, fcntl(opened, F_GETFL) & ~O_NONBLOCK);
    fd = opened;
    return RegularFileOpen::Opened;
}

void closeRegularFile(int fd)
{
    close(fd);
}

bool readAtMost(int fd, void* buffer, std::size_t size, std::size_t& got)
{
    got = 0;
    auto* bytes = static_cast<unsigned char*>(buffer);
    while (got < size) {
        const ssize_t part = read(fd, bytes + got, size - got);
        if (part < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (part == 0)
            break;
        got += static_cast<std::size_t>(part);
    }
    return true;
}
