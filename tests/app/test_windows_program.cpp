// The game on Windows as the player starts it: logging off while it runs
// saves the profile in the registry and ends it with status 0; started from
// the desktop (no console) by a user whose folder is named "Zoë", its error
// lines go to the log file in that user's local application data.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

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

// Starts the game with the arguments; withoutConsole gives it no standard
// handles at all, as the desktop does.
void startGame(Child& child, const std::wstring& arguments, bool withoutConsole)
{
    const std::wstring program = fs::u8path(UMBERGRID_BINARY).wstring();
    std::wstring commandLine = L"\"" + program + L"\" " + arguments;
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    if (withoutConsole)
        startup.dwFlags = STARTF_USESTDHANDLES; // all three null
    child.started = CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, withoutConsole ? TRUE : FALSE,
                                   withoutConsole ? DETACHED_PROCESS : 0, nullptr, nullptr, &startup,
                                   &child.process) != 0;
}

struct WindowsOf {
    DWORD process;
    std::vector<HWND> windows;
};

BOOL CALLBACK collectWindow(HWND window, LPARAM found)
{
    auto* of = reinterpret_cast<WindowsOf*>(found);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == of->process)
        of->windows.push_back(window);
    return TRUE;
}

// The top-level windows of the process.
std::vector<HWND> windowsOf(DWORD process)
{
    WindowsOf of{process, {}};
    EnumWindows(collectWindow, reinterpret_cast<LPARAM>(&of));
    return of.windows;
}

// Waits until the process shows a window of that title.
bool showsWindow(DWORD process, const wchar_t* title, double seconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        for (HWND window : windowsOf(process)) {
            wchar_t text[64] = {};
            GetWindowTextW(window, text, 64);
            if (IsWindowVisible(window) && std::wstring(text) == title)
                return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

// As Windows ends the session: every top-level window is asked, then told.
void endTheSession(DWORD process)
{
    const std::vector<HWND> windows = windowsOf(process);
    DWORD_PTR answer = 0;
    for (HWND window : windows)
        SendMessageTimeoutW(window, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_NORMAL, 5000, &answer);
    for (HWND window : windows)
        SendMessageTimeoutW(window, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, SMTO_NORMAL, 10000, &answer);
}

// The profile as the registry holds it for this test program.
std::vector<unsigned char> storedProfile()
{
    const wchar_t* root = _wgetenv(L"UMBERGRID_REGISTRY_KEY");
    const std::wstring key = std::wstring(root ? root : L"") + L"\\Software\\Ketterby\\Settings";
    DWORD size = 0;
    if (RegGetValueW(HKEY_CURRENT_USER, key.c_str(), L"Umbergrid", RRF_RT_REG_BINARY, nullptr, nullptr, &size) !=
        ERROR_SUCCESS)
        return {};
    std::vector<unsigned char> bytes(size);
    RegGetValueW(HKEY_CURRENT_USER, key.c_str(), L"Umbergrid", RRF_RT_REG_BINARY, nullptr, bytes.data(), &size);
    return bytes;
}

TEST(WindowsProgram, LoggingOffSavesTheProfileAndEndsTheGameWithStatusZero)
{
    Child game;
    startGame(game, L"--kind chaos --difficulty normal", false);
    ASSERT_TRUE(game.started);
    ASSERT_TRUE(showsWindow(game.process.dwProcessId, L"Umbergrid", 30.0)) << "the game's window did not appear";
    endTheSession(game.process.dwProcessId);
    EXPECT_EQ(game.exitStatus(20.0), 0);
    const std::vector<unsigned char> profile = storedProfile();
    ASSERT_EQ(profile.size(), 1936u) << "the profile was not saved";
    EXPECT_EQ(profile[3], 2) << "the kind chosen on the command line was not kept";
    EXPECT_EQ(profile[4], 1);
}

TEST(WindowsProgram, WithoutAConsoleItsErrorLinesGoToTheLogInTheUsersOwnFolder)
{
    const fs::path user = fs::path(_wgetenv(L"LOCALAPPDATA")) / fs::u8path("Zo\xC3\xAB") / "AppData" / "Local";
    const std::wstring saved = _wgetenv(L"LOCALAPPDATA");
    SetEnvironmentVariableW(L"LOCALAPPDATA", user.wstring().c_str());
    Child game;
    startGame(game, L"--kind sideways", true);
    SetEnvironmentVariableW(L"LOCALAPPDATA", saved.c_str());
    ASSERT_TRUE(game.started);
    EXPECT_EQ(game.exitStatus(20.0), 2);
    std::ifstream log(user / "Umbergrid" / "umbergrid.log", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.rfind("umbergrid: ", 0), 0u) << text;
    EXPECT_NE(text.find("sideways"), std::string::npos) << text;
}

} // namespace
