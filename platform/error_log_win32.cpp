// The error log on Windows: where the process has no standard error handle
// (no console, nothing redirected), the C library's stderr writes to
// "umbergrid.log" in the state folder, appending; a log grown past its
// bound starts afresh, the older one kept as "umbergrid.log.old".
#include "platform/error_log.h"
#include "platform/platform.h"

#include "platform/atomic_file.h"
#include "platform/state_files.h"
#include "platform/system_files.h"
#include "platform/windows_text.h"

#include <windows.h>

#include <cstdio>
#include <io.h>
#include <string>

namespace {

constexpr long longestLog = 256 * 1024;

bool toLog = false; // stderr goes to the log file

bool hasErrorHandle()
{
    const HANDLE handle = GetStdHandle(STD_ERROR_HANDLE);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

void boundLog(const std::string& file)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (GetFileAttributesExW(wideText(file).c_str(), GetFileExInfoStandard, &data) &&
        (data.nFileSizeHigh != 0 || data.nFileSizeLow > static_cast<DWORD>(longestLog)))
        renameFile(file, file + ".old");
}

} // namespace

void platformKeepErrorLog()
{
    if (toLog || hasErrorHandle())
        return;
    const std::string file = stateFilePath("umbergrid.log");
    if (file.empty() || !makeFolders(stateFolder()))
        return;
    boundLog(file);
    // The C library's descriptor 2 is made the log's. Started without a
    // console, the runtime left its stderr stream unused, on no descriptor,
    // and freopen refuses such a stream; so the stream is set to write to
    // descriptor 2 itself, unbuffered: every line reaches the file at once,
    // whatever ends the program.
    std::FILE* log = _wfopen(wideText(file).c_str(), L"ab");
    if (!log)
        return;
    const bool moved = _dup2(_fileno(log), 2) == 0;
    std::fclose(log);
    if (!moved)
        return;
    SetStdHandle(STD_ERROR_HANDLE, reinterpret_cast<HANDLE>(_get_osfhandle(2)));
    if (_fileno(stderr) != 2) {
        stderr->_file = 2;
        stderr->_flag = _IOWRT;
    }
    std::setvbuf(stderr, nullptr, _IONBF, 0);
    toLog = true;
}

void showFatalError(const char* text)
{
    if (toLog)
        MessageBoxW(nullptr, wideText(text).c_str(), L"Umbergrid", MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}
