// The running copy's lock on Windows: "running.lock" in the state folder,
// held open for the whole run with no sharing of writes, so that a second
// open for writing fails while the copy runs and succeeds once it has gone
// (however it went). The file names the process holding it.
#include "platform/single_instance.h"

#include "platform/atomic_file.h"
#include "platform/come_forward_message.h"
#include "platform/state_files.h"
#include "platform/windows_text.h"

#include <windows.h>

#include <cstdlib>
#include <string>

namespace {

const char* const lockName = "running.lock";

HANDLE lockFile = INVALID_HANDLE_VALUE; // held open for the whole run

HANDLE openForWriting(const std::wstring& file, DWORD disposition)
{
    return CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, disposition,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Opens the lock file, creating it (and the folder) only when it is not
// there yet, so that a second copy changes nothing.
HANDLE openLockFile(bool& held)
{
    held = false;
    const std::string file = stateFilePath(lockName);
    if (file.empty())
        return INVALID_HANDLE_VALUE;
    const std::wstring wide = wideText(file);
    HANDLE handle = openForWriting(wide, OPEN_EXISTING);
    const DWORD error = handle == INVALID_HANDLE_VALUE ? GetLastError() : ERROR_SUCCESS;
    const bool missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
    if (missing && makeFolders(stateFolder()))
        handle = openForWriting(wide, OPEN_ALWAYS);
    held = handle == INVALID_HANDLE_VALUE && (missing ? GetLastError() : error) == ERROR_SHARING_VIOLATION;
    return handle;
}

void nameThisProcess(HANDLE handle)
{
    const std::string id = std::to_string(GetCurrentProcessId());
    DWORD written = 0;
    SetFilePointer(handle, 0, nullptr, FILE_BEGIN);
    WriteFile(handle, id.data(), static_cast<DWORD>(id.size()), &written, nullptr);
    SetEndOfFile(handle);
}

// The process the lock file names; 0 when it names none.
DWORD holdingProcess()
{
    const std::string file = stateFilePath(lockName);
    if (file.empty())
        return 0;
    HANDLE handle = CreateFileW(wideText(file).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return 0;
    char text[16] = {};
    DWORD got = 0;
    const bool read = ReadFile(handle, text, sizeof text - 1, &got, nullptr) != 0;
    CloseHandle(handle);
    return read ? std::strtoul(text, nullptr, 10) : 0;
}

} // namespace

InstanceLock takeInstanceLock()
{
    if (lockFile != INVALID_HANDLE_VALUE)
        return InstanceLock::Taken;
    bool held = false;
    HANDLE handle = openLockFile(held);
    if (handle == INVALID_HANDLE_VALUE)
        return held ? InstanceLock::HeldElsewhere : InstanceLock::Unavailable;
    nameThisProcess(handle);
    lockFile = handle;
    return InstanceLock::Taken;
}

bool askRunningCopyForward()
{
    const DWORD process = holdingProcess();
    if (process == 0 || process == GetCurrentProcessId())
        return false;
    // The copy just started is the one the player is looking at, so it may
    // hand the right to take the foreground to the running one.
    AllowSetForegroundWindow(process);
    const UINT message = RegisterWindowMessageW(comeForwardMessageName);
    return message != 0 && PostMessageW(HWND_BROADCAST, message, process, 0) != 0;
}
