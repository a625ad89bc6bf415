// The game on Windows as the player starts it from the desktop (no console):
// for a user whose folder is named "Zoë", its error lines go to the log file
// in that user's local application data.
#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace {

struct Child {
    PROCESS_INFORMATION process = {};
    bool started = false;

    ~Child()
    {
        if (!started)
            return;
        if (WaitForSingleObject(process.hProcess, 0) == WAIT_TIMEOUT)
            TerminateProcess(process.hProcess, 99);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    // Its exit status once it ends within the seconds; -1 when it does not.
    long exitStatus(double seconds)
    {
        DWORD status = 0;
        if (WaitForSingleObject(process.hProcess, static_cast<DWORD>(seconds * 1000)) != WAIT_OBJECT_0 ||
            !GetExitCodeProcess(process.hProcess, &status))
            return -1;
        return static_cast<long>(status);
    }
};

// Starts the game with the arguments as the desktop does: without a console
// or any standard handle.
void startWithoutConsole(Child& child, const std::wstring& arguments)
{
    const std::wstring program = fs::u8path(UMBERGRID_BINARY).wstring();
    std::wstring commandLine = L"\"" + program + L"\" " + arguments;
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES; // all three null
    child.started = CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, DETACHED_PROCESS,
                                   nullptr, nullptr, &startup, &child.process) != 0;
}

TEST(WindowsProgram, WithoutAConsoleItsErrorLinesGoToTheLogInTheUsersOwnFolder)
{
    const fs::path user = fs::path(_wgetenv(L"LOCALAPPDATA")) / fs::u8path("Zo\xC3\xAB") / "AppData" / "Local";
    const std::wstring saved = _wgetenv(L"LOCALAPPDATA");
    SetEnvironmentVariableW(L"LOCALAPPDATA", user.wstring().c_str());
    Child game;
    startWithoutConsole(game, L"--kind sideways");
    SetEnvironmentVariableW(L"LOCALAPPDATA", saved.c_str());
    ASSERT_TRUE(game.started);
    EXPECT_EQ(game.exitStatus(20.0), 2);
    std::ifstream log(user / "Umbergrid" / "umbergrid.log", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.rfind("umbergrid: ", 0), 0u) << text;
    EXPECT_NE(text.find("sideways"), std::string::npos) << text;
}

} // namespace
