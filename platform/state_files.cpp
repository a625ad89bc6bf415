// The state folder's files: bounded reads, atomic writes, removal and
// setting a refused file aside. Where the folder is depends on the system.
#include "platform/state_files.h"

#include "platform/atomic_file.h"
#include "platform/system_files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

std::string stateFilePath(const char* name)
{
    const std::string folder = stateFolder();
    return folder.empty() ? folder : pathInFolder(folder, name);
}

StateFileRead readStateFile(const char* name, std::size_t capacity, std::vector<unsigned char>& bytes,
                            int& errorNumber)
{
    bytes.clear();
    errorNumber = 0;
    const std::string file = stateFilePath(name);
    if (file.empty())
        return StateFileRead::Missing;
    FILE* in = openFile(file, "rb");
    if (!in) {
        errorNumber = errno;
        return errno == ENOENT ? StateFileRead::Missing : StateFileRead::Failed;
    }
    bytes.resize(capacity + 1);
    const std::size_t got = std::fread(bytes.data(), 1, bytes.size(), in);
    const bool failed = std::ferror(in) != 0;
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
    const std::string file = pathInFolder(folder, name);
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
    return file.empty() || removeFile(file) || errno == ENOENT;
}

bool setStateFileAside(const char* name)
{
    const std::string file = stateFilePath(name);
    return !file.empty() && renameFile(file, file + ".bad");
}
