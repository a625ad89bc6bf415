// Windows tests of the second copy: the test program starts itself again as
// that copy, running only the one test that plays it, in the state folder of
// the first.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <string>

// Set for the copy the test program starts: the first copy's state folder.
constexpr const wchar_t* firstCopyStateVariable = L"UMBERGRID_TEST_FIRST_COPY_STATE";

// Runs this program again with only the test named, in this copy's state
// folder; its exit status (0 when the test passed), or -1 when it could not
// start or did not end within a minute.
inline int runAsSecondCopy(const char* testName)
{
    wchar_t program[MAX_PATH];
    if (GetModuleFileNameW(nullptr, program, MAX_PATH) == 0)
        return -1;
    const wchar_t* state = _wgetenv(L"LOCALAPPDATA");
    if (!state || !SetEnvironmentVariableW(firstCopyStateVariable, state))
        return -1;
    std::wstring commandLine = L"\"" + std::wstring(program) + L"\" --gtest_filter=";
    for (const char* c = testName; *c; ++c)
        commandLine += static_cast<wchar_t>(*c);
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    const bool started = CreateProcessW(program, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                                        &startup, &process) != 0;
    SetEnvironmentVariableW(firstCopyStateVariable, nullptr);
    if (!started)
        return -1;
    DWORD status = static_cast<DWORD>(-1);
    if (WaitForSingleObject(process.hProcess, 60000) != WAIT_OBJECT_0 || !GetExitCodeProcess(process.hProcess, &status))
        status = static_cast<DWORD>(-1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(status);
}

// In the copy runAsSecondCopy started: moves into the first copy's state
// folder and answers true; in any other run false (the test is skipped).
inline bool playingTheSecondCopy()
{
    const wchar_t* state = _wgetenv(firstCopyStateVariable);
    if (!state)
        return false;
    const std::wstring folder = state;
    _wputenv_s(L"LOCALAPPDATA", folder.c_str());
    SetEnvironmentVariableW(L"LOCALAPPDATA", folder.c_str());
    return true;
}
