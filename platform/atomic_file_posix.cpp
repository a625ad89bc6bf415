// Atomic replacement of a file through a flushed temporary file and a
// rename, and the folders it needs.
#include "platform/atomic_file.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

bool writeAll(int fd, const unsigned char* data, std::size_t size)
{
    while (size > 0) {
        // A write may take only part of the bytes: if 4096 of 10000 are taken, the loop goes on
        // with the other 5904. One interrupted by a signal is tried again; any other error leaves
        // errno for the caller.
        ssize_t written = write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Makes the rename itself durable.
void syncFolder(const std::string& folder)
{
    int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    // Failure here is ignored, as the new file is already in place.
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
}

} // namespace

bool makeFolders(const std::string& folder)
{
    // Starting at 1 skips a leading slash: "/a/b" makes "/a", then "/a/b".
    for (std::size_t slash = 1; slash <= folder.size(); ++slash) {
        if (slash != folder.size() && folder[slash] != '/')
            continue;
        std::string prefix = folder.substr(0, slash);
        // EEXIST also comes up for a plain file, so the stat below checks the final path.
        if (mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    struct stat info;
    if (stat(folder.c_str(), &info) != 0)
        return false;
    if (!S_ISDIR(info.st_mode)) {
        errno = ENOTDIR;
        return false;
    }
    return true;
}

bool replaceFileAtomically(const std::string& folder, const std::string& file, const void* data,
                           std::size_t size)
{
    // Made beside the target because rename cannot cross file systems.
    std::string temporary = file + ".XXXXXX";
    std::vector<char> name(temporary.begin(), temporary.end());
    name.push_back('\0');
    int fd = mkstemp(name.data());
    if (fd < 0)
        return false;
    // Flushed before the rename, or a crash could leave the new name on unwritten data.
    bool written = writeAll(fd, static_cast<const unsigned char*>(data), size) && fsync(fd) == 0;
    // Saved because close and unlink may change errno.
    int writeError = written ? 0 : errno;
    if (close(fd) != 0 && written) {
        written = false;
        writeError = errno;
    }
    if (written && std::rename(name.data(), file.c_str()) != 0) {
        written = false;
        writeError = errno;
    }
    if (!written) {
        unlink(name.data());
        errno = writeError;
        return false;
    }
    syncFolder(folder);
    return true;
}
