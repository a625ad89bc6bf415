// Files by path on POSIX systems, whose names are bytes already.
#include "platform/system_files.h"

#include <unistd.h>

std::string pathInFolder(const std::string& folder, const std::string& name)
{
    return folder + "/" + name;
}

std::FILE* openFile(const std::string& path, const char* mode)
{
    return std::fopen(path.c_str(), mode);
}

bool removeFile(const std::string& path)
{
    return unlink(path.c_str()) == 0;
}

bool renameFile(const std::string& from, const std::string& to)
{
    return std::rename(from.c_str(), to.c_str()) == 0;
}
