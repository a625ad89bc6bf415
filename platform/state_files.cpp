// The state folder's files: bounded reads of regular files only, atomic
// writes, removal and setting a refused file aside. Where the folder is
// depends on the system.
#include "platform/state_files.h"

#include "platform/atomic_file.h"
#include "platform/regular_file.h"
#include "platform/system_files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

std::string folderPath(GameFolder folder)
{
    return folder == GameFolder::Data ? dataFolder() : stateFolder();
}

} // namespace

std::string stateFilePath(const char* name, GameFolder folder)
{
    const std::string path = folderPath(folder);
    // Without the empty check, pathInFolder would turn a missing folder into a path at the root,
    // such as "/running.lock" on POSIX.
    return path.empty() ? path : pathInFolder(path, name);
}

StateFileRead readStateFile(const char* name, std::size_t capacity, std::vector<unsigned char>& bytes,
                            std::string& reason, GameFolder folder)
{
    // Cleared before any return, so a caller's earlier contents never pass for this file's.
    bytes.clear();
    reason.clear();
    const std::string file = stateFilePath(name, folder);
    if (file.empty())
        return StateFileRead::Missing;
    int fd = -1;
    switch (openRegularFile(file, fd, reason)) {
    case RegularFileOpen::Missing:
        return StateFileRead::Missing;
    case RegularFileOpen::NotAFile:
        return StateFileRead::NotAFile;
    case RegularFileOpen::Failed:
        return StateFileRead::Failed;
    case RegularFileOpen::Opened:
        break;
    }
    bytes.resize(capacity + 1);
    std::size_t got = 0;
    const bool read = readAtMost(fd, bytes.data(), bytes.size(), got);
    // errno is read before closeRegularFile, which may change it.
    if (!read)
        reason = std::strerror(errno);
    closeRegularFile(fd);
    bytes.resize(got);
    if (!read)
        return StateFileRead::Failed;
    // With a capacity of 100 the buffer holds 101 bytes: a file of 100 gives got = 100 and Read, a
    // longer one gives 101 and TooLong, with those 101 bytes left in bytes.
    return got > capacity ? StateFileRead::TooLong : StateFileRead::Read;
}

bool writeStateFile(const char* name, const void* data, std::size_t size, bool reportFailure,
                    std::string* reason, GameFolder folder)
{
    const std::string path = folderPath(folder);
    if (path.empty()) {
        if (reason)
            *reason = "no state folder (no home folder)";
        return false;
    }
    const std::string file = pathInFolder(path, name);
    // The file is tried only once the folder stands, so errno below belongs to the step that
    // failed.
    if (makeFolders(path) && replaceFileAtomically(path, file, data, size))
        return true;
    // Copied at once, since later calls may change errno or reuse strerror's buffer.
    const std::string why = std::strerror(errno);
    if (reason)
        *reason = why;
    if (reportFailure)
        std::fprintf(stderr, "umbergrid: cannot save \"%s\": %s; what was saved before is kept\n",
                     file.c_str(), why.c_str());
    return false;
}

bool removeStateFile(const char* name, GameFolder folder)
{
    const std::string file = stateFilePath(name, folder);
    return file.empty() || removeFile(file) || errno == ENOENT;
}

bool markStateFileOlder(const char* name)
{
    const std::string file = stateFilePath(name);
    // The name holds no file after this, so a second call before the next successful save has
    // nothing to rename and returns false.
    return !file.empty() && renameFile(file, file + ".older");
}

bool removeOlderStateFile(const char* name)
{
    const std::string file = stateFilePath(name);
    return file.empty() || removeFile(file + ".older") || errno == ENOENT;
}

bool takeBackOlderStateFile(const char* name)
{
    const std::string file = stateFilePath(name);
    std::vector<unsigned char> ignored;
    std::string reason;
    // A read of capacity 0 serves as a probe: an empty file gives Read, a longer one TooLong, a
    // folder NotAFile. Only Missing goes on, because renameFile would replace a newer file. The
    // empty path is tested first, as it reads as Missing too.
    if (file.empty() || readStateFile(name, 0, ignored, reason) != StateFileRead::Missing)
        return false;
    return renameFile(file + ".older", file);
}

bool setStateFileAside(const char* name, GameFolder folder)
{
    const std::string file = stateFilePath(name, folder);
    return !file.empty() && renameFile(file, file + ".bad");
}
