// The requests from outside on Windows: the end of the session (log-off,
// shut-down) ends a wait with the End message and is held back until the
// program has ended by itself; a cancelled one ends nothing; a second copy
// brings the first one's window forward, and no other copy's.
#include "platform/come_forward_message.h"
#include "platform/platform.h"
#include "platform/single_instance.h"

#include "tests/platform/second_copy.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <chrono>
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

// Takes messages until one of the type comes, waiting at most the seconds.
bool takeUntil(PlatformMessageType wanted, double seconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    PlatformMessage m;
    while (std::chrono::steady_clock::now() < end)
        if (platformNextMessage(m, 0.1) && m.type == wanted)
            return true;
    return false;
}

// Takes messages until the window is visible, at most the seconds.
bool visibleWithin(double seconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    PlatformMessage m;
    while (std::chrono::steady_clock::now() < end) {
        platformNextMessage(m, 0.1);
        if (platformWindowVisible())
            return true;
    }
    return false;
}

class WindowsSession : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        platformCatchSignals();
        platformCreateWindow("Umbergrid", 800, 600);
    }
    static void TearDownTestSuite() { platformDestroyWindow(); }
    void SetUp() override
    {
        ASSERT_TRUE(platformHasWindow());
        ASSERT_NE(sessionWindow(), nullptr);
        PlatformMessage m;
        while (platformNextMessage(m, 0.0)) {
        }
    }
};

TEST_F(WindowsSession, ItsEndEndsTheWaitWithEndAndWaitsForTheProgramToEnd)
{
    DWORD_PTR answer = 0;
    ASSERT_NE(SendMessageTimeoutW(sessionWindow(), WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_BLOCK, 5000, &answer),
              0);
    EXPECT_EQ(answer, static_cast<DWORD_PTR>(TRUE)) << "the game would refuse to let the session end";

    std::atomic<bool> answered{false};
    std::thread session([&] {
        DWORD_PTR ignored = 0;
        answered = SendMessageTimeoutW(sessionWindow(), WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, SMTO_NORMAL, 2000,
                                       &ignored) != 0;
    });
    EXPECT_TRUE(takeUntil(PlatformMessageType::End, 5.0));
    session.join();
    EXPECT_FALSE(answered) << "the session went on ending before the game had kept what it must";
}

TEST_F(WindowsSession, ACancelledEndOfTheSessionEndsNothing)
{
    DWORD_PTR answer = 0;
    ASSERT_NE(SendMessageTimeoutW(sessionWindow(), WM_QUERYENDSESSION, 0, 0, SMTO_BLOCK, 5000, &answer), 0);
    ASSERT_NE(SendMessageTimeoutW(sessionWindow(), WM_ENDSESSION, FALSE, 0, SMTO_BLOCK, 5000, &answer), 0);
    EXPECT_FALSE(takeUntil(PlatformMessageType::End, 0.5));
}

TEST_F(WindowsSession, OnlyTheCopyTheCallNamesComesForward)
{
    const UINT comeForward = RegisterWindowMessageW(comeForwardMessageName);
    platformHideWindow();
    ASSERT_FALSE(visibleWithin(0.3));
    PostMessageW(sessionWindow(), comeForward, GetCurrentProcessId() + 4, 0);
    EXPECT_FALSE(visibleWithin(0.5)) << "a call for another copy brought this one forward";
    PostMessageW(sessionWindow(), comeForward, GetCurrentProcessId(), 0);
    EXPECT_TRUE(visibleWithin(5.0));
}

TEST_F(WindowsSession, ASecondCopyBringsTheFirstForward)
{
    ASSERT_EQ(takeInstanceLock(), InstanceLock::Taken);
    platformHideWindow();
    ASSERT_FALSE(visibleWithin(0.3));
    EXPECT_EQ(runAsSecondCopy("SecondCopyOfTheGame.AsksTheFirstForward"), 0);
    EXPECT_TRUE(visibleWithin(5.0));
}

TEST(SecondCopyOfTheGame, AsksTheFirstForward)
{
    if (!playingTheSecondCopy())
        GTEST_SKIP() << "played only by the copy a test starts";
    EXPECT_EQ(takeInstanceLock(), InstanceLock::HeldElsewhere);
    EXPECT_TRUE(askRunningCopyForward());
}

} // namespace
