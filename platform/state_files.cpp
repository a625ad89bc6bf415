// The state folder and its files: bounded reads, atomic writes, removal and
// setting a refused file aside.
#include "platform/state_files.h"

#include "platform/atomic_file.h"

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
    // Only an absolute path counts. A relative or empty HOME would tie the folder to the directory
    // the game was started from, so the password database is asked instead.
    if (home && home[0] == '/')
        return home;
    const struct passwd* entry = getpwuid(getuid());
    // The user may have no entry or no absolute home there; nullptr then makes stateFolder()
    // return an empty string.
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
    // An empty folder stays empty: adding "/" and the name to it would point at a file in the root
    // directory.
    return folder.empty() ? folder : folder + "/" + name;
}

StateFileRead readStateFile(const char* name, std::size_t capacity, std::vector<unsigned char>& bytes,
                            int& errorNumber)
{
    bytes.clear();
    errorNumber = 0;
    const std::string file = stateFilePath(name);
    if (file.empty())
        return StateFileRead::Missing;
    FILE* in = std::fopen(file.c_str(), "rb");
    if (!in) {
        errorNumber = errno;
        return errno == ENOENT ? StateFileRead::Missing : StateFileRead::Failed;
    }
    // The extra byte tells a full file from one too long: with a capacity of 12, a 12-byte file
    // yields 12 and is Read, while a longer one yields 13 and is TooLong.
    bytes.resize(capacity + 1);
    const std::size_t got = std::fread(bytes.data(), 1, bytes.size(), in);
    const bool failed = std::ferror(in) != 0;
    // errno is taken before fclose, which may change it.
    errorNumber = failed ? errno : 0;
    std::fclose(in);
    bytes.resize(got);
    if (failed)
        return StateFileRead::Failed;
    return got > capacity ? StateFileRead::TooLong : StateFileRead::Read;
}

bool writeStateFile(const char* name, const void* data, std::size_t size, bool reportFailure)
{
    const std::string folder = stateFolder();
    if (folder.empty())
        return false;
    const std::string file = folder + "/" + name;
    // The folder must exist before the file can be put there, so a failure to make it skips the
    // write. The message below takes its reason from errno, so no other call belongs between.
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
    // Trying first and forgiving ENOENT leaves no gap between a check and the removal. Without a
    // state folder there is nothing to remove, which also counts as success.
    return file.empty() || unlink(file.c_str()) == 0 || errno == ENOENT;
}

bool setStateFileAside(const char* name)
{
    const std::string file = stateFilePath(name);
    return !file.empty() && std::rename(file.c_str(), (file + ".bad").c_str()) == 0;
}
