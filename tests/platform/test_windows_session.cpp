// The requests from outside on Windows: the end of the session (log-off,
// shut-down) asks the program to end and is held back until it has ended by
// itself; a cancelled one asks nothing; a second copy asks the first one
// forward, and no other copy; each request wakes a wait for SDL's events.
#include "platform/come_forward_message.h"
#include "platform/process_signals.h"
#include "platform/signal_watcher.h"
#include "platform/single_instance.h"

#include "tests/platform/second_copy.h"

#include <gtest/gtest.h>
#include <SDL.h>

#include <windows.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace {

// The hidden window of this process that hears the session's end.
HWND sessionWindow()
{
    HWND window = nullptr;
    while ((window = FindWindowExW(nullptr, window, L"com.ketterby.Umbergrid.Session", nullptr)) != nullptr) {
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        if (process == GetCurrentProcessId())
            return window;
    }
    return nullptr;
}

// Whether the request comes within the seconds.
bool comesWithin(const std::function<bool()>& take, double seconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    do {
        if (take())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    } while (std::chrono::steady_clock::now() < end);
    return false;
}

class WindowsSession : public ::testing::Test {
protected:
    void SetUp() override
    {
        catchProcessSignals();
        ASSERT_NE(sessionWindow(), nullptr);
        takeEndRequest();
        takeForwardRequest();
    }
};

TEST_F(WindowsSession, ACancelledEndOfTheSessionAsksNothing)
{
    DWORD_PTR answer = 0;
    ASSERT_NE(SendMessageTimeoutW(sessionWindow(), WM_QUERYENDSESSION, 0, 0, SMTO_BLOCK, 5000, &answer), 0);
    ASSERT_NE(SendMessageTimeoutW(sessionWindow(), WM_ENDSESSION, FALSE, 0, SMTO_BLOCK, 5000, &answer), 0);
    EXPECT_FALSE(comesWithin(takeEndRequest, 0.5));
}

TEST_F(WindowsSession, OnlyTheCopyTheCallNamesIsAskedForward)
{
    const UINT comeForward = RegisterWindowMessageW(comeForwardMessageName);
    PostMessageW(HWND_BROADCAST, comeForward, GetCurrentProcessId() + 4, 0);
    EXPECT_FALSE(comesWithin(takeForwardRequest, 0.5)) << "a call for another copy reached this one";
    PostMessageW(HWND_BROADCAST, comeForward, GetCurrentProcessId(), 0);
    EXPECT_TRUE(comesWithin(takeForwardRequest, 5.0));
}

TEST_F(WindowsSession, ASecondCopyAsksTheFirstForward)
{
    ASSERT_EQ(takeInstanceLock(), InstanceLock::Taken);
    EXPECT_EQ(runAsSecondCopy("SecondCopyOfTheGame.AsksTheFirstForward"), 0);
    EXPECT_TRUE(comesWithin(takeForwardRequest, 5.0));
}

TEST(SecondCopyOfTheGame, AsksTheFirstForward)
{
    if (!playingTheSecondCopy())
        GTEST_SKIP() << "played only by the copy a test starts";
    EXPECT_EQ(takeInstanceLock(), InstanceLock::HeldElsewhere);
    EXPECT_TRUE(askRunningCopyForward());
}

// SDL's wait for events wakes for a request as soon as it comes.
TEST_F(WindowsSession, ARequestWakesAWaitForEvents)
{
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    startSignalWatcher();
    std::thread caller([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        PostMessageW(sessionWindow(), RegisterWindowMessageW(comeForwardMessageName), GetCurrentProcessId(), 0);
    });
    SDL_Event event;
    const auto start = std::chrono::steady_clock::now();
    const bool woken = SDL_WaitEventTimeout(&event, 10000) != 0;
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    caller.join();
    stopSignalWatcher();
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    EXPECT_TRUE(woken);
    EXPECT_LT(waited, 5.0) << "the wait ran its whole time";
    EXPECT_TRUE(takeForwardRequest());
}

// Last: from here on the session window holds the end back until the
// process ends.
TEST_F(WindowsSession, ItsEndAsksTheProgramToEndAndWaitsForItToEnd)
{
    DWORD_PTR answer = 0;
    ASSERT_NE(SendMessageTimeoutW(sessionWindow(), WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_BLOCK, 5000, &answer),
              0);
    EXPECT_EQ(answer, static_cast<DWORD_PTR>(TRUE)) << "the game would refuse to let the session end";
    EXPECT_FALSE(takeEndRequest()) << "only asked whether it may end, the game ends already";

    std::atomic<bool> answered{false};
    std::thread session([&] {
        DWORD_PTR ignored = 0;
        answered = SendMessageTimeoutW(sessionWindow(), WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, SMTO_NORMAL, 2000,
                                       &ignored) != 0;
    });
    EXPECT_TRUE(comesWithin(takeEndRequest, 5.0));
    session.join();
    EXPECT_FALSE(answered) << "the session went on ending before the game had kept what it must";
}

} // namespace
