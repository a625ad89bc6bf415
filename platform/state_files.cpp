// The state folder and its files: bounded reads of regular files only, atomic writes, removal and
// setting a refused file aside.
#include "platform/state_files.h"

#include "platform/atomic_file.h"
#include "platform/regular_file.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <unistd.h>

namespace {

// $HOME, else the user's home in the password database, as the settings
// store finds it.
const char* homeFolder()
{
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/')
        return home;
    const struct passwd* entry = getpwuid(getuid());
    return entry && entry->pw_dir && entry->pw_dir[0] == '/' ? entry->pw_dir : nullptr;
}

} // namespace

std::string stateFolder()
{
    const char* stateHome = std::getenv("XDG_STATE_HOME");
    if (stateHome && stateHome[0] == '/')
        return std::string(stateHome) + "/umbergrid";
    const char* home = homeFolder();
    return home ? std::string(home) + "/.local/state/umbergrid" : std::string();
}

std::string stateFilePath(const char* name)
{
    const std::string folder = stateFolder();
    return folder.empty() ? folder : folder + "/" + name;
}

StateFileRead readStateFile(const char* name, std::size_t capacity, std::vector<unsigned char>& bytes,
                            std::string& reason)
{
    bytes.clear();
    reason.clear();
    const std::string file = stateFilePath(name);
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
    if (!read)
        reason = std::strerror(errno);
    close(fd);
    bytes.resize(got);
    if (!read)
        return StateFileRead::Failed;
    return got > capacity ? StateFileRead::TooLong : StateFileRead::Read;
}

bool writeStateFile(const char* name, const void* data, std::size_t size, bool reportFailure)
{
    const std::string folder = stateFolder();
    if (folder.empty())
        return false;
    const std::string file = folder + "/" + name;
    if (makeFolders(folder) && replaceFileAtomically(folder, file, data, size))
        return true;
    if (reportFailure)
            std::fprintf(stderr, "umbergrid: cannot save \"%s\": %s; what was saved before is kept\n",
                     file.c_str(), std::strerror(errno));
    return false;
}

bool removeStateFile(const char* name)
{
    const std::string file = stateFilePath(name);
    return file.empty() || unlink(file.c_str()) == 0 || errno == ENOENT;
}

bool setStateFileAside(const char* name)
{
    const std::string file = stateFilePath(name);
    return !file.empty() && std::rename(file.c_str(), (file + ".bad").c_str()) == 0;
}
