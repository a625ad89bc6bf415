// The game on Windows as the player starts it from the desktop (no console):
// for a user whose folder is named "Zoë", its error lines go to the log file
// in that user's local application data, run after run; a log grown past
// its bound is kept as the old one and a new one begun.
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

std::string fileText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Runs the game without a console, with a bad option, for a user whose
// local application data is folder; its exit status.
long runRefusedWithoutConsole(const fs::path& folder)
{
    const std::wstring saved = _wgetenv(L"LOCALAPPDATA");
    SetEnvironmentVariableW(L"LOCALAPPDATA", folder.wstring().c_str());
    Child game;
    startWithoutConsole(game, L"--kind sideways");
    SetEnvironmentVariableW(L"LOCALAPPDATA", saved.c_str());
    return game.started ? game.exitStatus(20.0) : -2;
}

TEST(WindowsProgram, WithoutAConsoleItsErrorLinesGoToTheLogInTheUsersOwnFolder)
{
    const fs::path user = fs::path(_wgetenv(L"LOCALAPPDATA")) / fs::u8path("Zo\xC3\xAB") / "AppData" / "Local";
    EXPECT_EQ(runRefusedWithoutConsole(user), 2);
    const std::string text = fileText(user / "Umbergrid" / "umbergrid.log");
    EXPECT_EQ(text.rfind("umbergrid: ", 0), 0u) << text;
    EXPECT_NE(text.find("sideways"), std::string::npos) << text;

    // The next run's line comes after it.
    EXPECT_EQ(runRefusedWithoutConsole(user), 2);
    const std::string both = fileText(user / "Umbergrid" / "umbergrid.log");
    EXPECT_EQ(both, text + text);
}

TEST(WindowsProgram, ALogPastItsBoundIsKeptAsTheOldOneAndANewOneBegun)
{
    const fs::path user = fs::path(_wgetenv(L"LOCALAPPDATA")) / "grown";
    fs::create_directories(user / "Umbergrid");
    const std::string grown(300 * 1024, 'x');
    std::ofstream(user / "Umbergrid" / "umbergrid.log", std::ios::binary) << grown;
    EXPECT_EQ(runRefusedWithoutConsole(user), 2);
    EXPECT_EQ(fileText(user / "Umbergrid" / "umbergrid.log.old"), grown);
    EXPECT_EQ(fileText(user / "Umbergrid" / "umbergrid.log").rfind("umbergrid: ", 0), 0u);
}

} // namespace
