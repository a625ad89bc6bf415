// Files by path on Windows: the UTF-8 names become wide ones, so that any
// user folder's name works, whatever the system's code page.
#include "platform/system_files.h"

#include "platform/windows_text.h"

#include <windows.h>

#include <cerrno>

namespace {

bool failed()
{
    errno = errnoFromWindowsError(GetLastError());
    return false;
}

} // namespace

std::string pathInFolder(const std::string& folder, const std::string& name)
{
    return folder + "\\" + name;
}

std::FILE* openFile(const std::string& path, const char* mode)
{
    return _wfopen(wideText(path).c_str(), wideText(mode).c_str());
}

bool removeFile(const std::string& path)
{
    return DeleteFileW(wideText(path).c_str()) != 0 || failed();
}

bool renameFile(const std::string& from, const std::string& to)
{
    return MoveFileExW(wideText(from).c_str(), wideText(to).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0 ||
           failed();
}
