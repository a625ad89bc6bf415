// On Windows as on Linux: a game killed (TerminateProcess) at random
// moments while it saves placement after placement leaves a whole game in
// %LOCALAPPDATA%\Umbergrid, the one of the last placement it reported
// saved or of the placement whose save was in flight; nothing torn, nothing
// older, no temporary file left to pile up.
#include "tests/blackbox/killed_saves_judge.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace {

// The saver, its standard output going to a file, in the state folder the
// environment names; killed when it goes.
class Saver {
public:
    Saver(int seed, const fs::path& output)
    {
        SECURITY_ATTRIBUTES inheritable = {sizeof inheritable, nullptr, TRUE};
        out = CreateFileW(output.wstring().c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inheritable, CREATE_ALWAYS,
                          FILE_ATTRIBUTE_NORMAL, nullptr);
        const std::wstring program = fs::u8path(KEEP_SAVING_BINARY).wstring();
        std::wstring commandLine = L"\"" + program + L"\" " + std::to_wstring(seed);
        STARTUPINFOW startup = {};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdOutput = out;
        startup.hStdError = out;
        running = out != INVALID_HANDLE_VALUE &&
                  CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                                 &startup, &process) != 0;
    }
    ~Saver()
    {
        if (running) {
            TerminateProcess(process.hProcess, 9);
            WaitForSingleObject(process.hProcess, INFINITE);
            CloseHandle(process.hThread);
            CloseHandle(process.hProcess);
        }
        if (out != INVALID_HANDLE_VALUE)
            CloseHandle(out);
    }
    bool started() const { return running; }
    bool stillRunning() const { return running && WaitForSingleObject(process.hProcess, 0) == WAIT_TIMEOUT; }

private:
    HANDLE out = INVALID_HANDLE_VALUE;
    PROCESS_INFORMATION process = {};
    bool running = false;
};

TEST(KilledSavesOnWindows, EveryKillLeavesAWholeGameOfTheLastSaveOrTheOneInFlight)
{
    const fs::path scratch = fs::path(_wgetenv(L"LOCALAPPDATA")) / "kills";
    fs::create_directories(scratch);
    SetEnvironmentVariableW(L"LOCALAPPDATA", scratch.wstring().c_str());
    const fs::path kept = scratch / "Umbergrid" / savedGameFileName;
    std::mt19937 random(2024);
    std::uniform_int_distribution<int> moment(20, 150); // milliseconds after the start
    int killed = 0, judged = 0;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(6);
    for (int round = 0; round < 40 && std::chrono::steady_clock::now() < until; ++round) {
        const fs::path output = scratch / ("round-" + std::to_string(round) + ".txt");
        {
            Saver saver(round + 1, output);
            ASSERT_TRUE(saver.started());
            std::this_thread::sleep_for(std::chrono::milliseconds(moment(random)));
            ASSERT_TRUE(saver.stillRunning()) << "the saver stopped by itself";
        } // TerminateProcess here
        ++killed;
        const KilledSave judgement = judgeKilledSave(round, output, kept);
        ASSERT_NE(judgement, KilledSave::Torn);
        judged += judgement == KilledSave::Whole;
    }
    EXPECT_GE(killed, 10);
    EXPECT_GE(judged, 5) << "too few kills came after a save";
    EXPECT_LE(filesLikeTheKeptGame(scratch / "Umbergrid"), killed) << "temporary files beyond one per kill";
}

} // namespace
