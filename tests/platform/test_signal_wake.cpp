// A wait for the window's messages sleeps its whole time when nothing comes,
// and a signal ends it at once: SIGTERM, SIGHUP and SIGINT as the End
// message, SIGUSR1 by bringing the window forward.
#include "platform/platform.h"

#include <gtest/gtest.h>
#include <SDL.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <initializer_list>
#include <thread>

namespace {

// One window for the suite, as the game has one for its run (and an X
// server that lost its last client may refuse the next for a moment).
class SignalDuringAWait : public ::testing::Test {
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
        PlatformMessage m;
        while (platformNextMessage(m, 0.0)) {
        }
    }
};

// Sends a signal to the whole process from a thread of its own, a moment
// after the test began to wait, so that any thread may be the one to hear it.
class SignalSentSoon {
public:
    explicit SignalSentSoon(int number)
        : sender([number] {
              std::this_thread::sleep_for(std::chrono::milliseconds(100));
              kill(getpid(), number);
          })
    {
    }
    ~SignalSentSoon() { sender.join(); }

private:
    std::thread sender;
};

double secondsSince(Uint64 startTicks)
{
    return static_cast<double>(SDL_GetTicks64() - startTicks) / 1000.0;
}

// How often the calling thread has gone to sleep and been woken.
long wakeupsOfThisThread()
{
    struct rusage usage;
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_nvcsw;
}

// Takes messages until one of the type comes, waiting at most the seconds.
bool takeUntil(PlatformMessageType wanted, double seconds)
{
    PlatformMessage m;
    const Uint64 start = SDL_GetTicks64();
    while (secondsSince(start) < seconds && platformNextMessage(m, seconds))
        if (m.type == wanted)
            return true;
    return false;
}

TEST_F(SignalDuringAWait, EndingSignalEndsItAtOnceWithTheEndMessage)
{
    for (int number : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(sigabbrev_np(number));
        SignalSentSoon signal(number);
        const Uint64 start = SDL_GetTicks64();
        EXPECT_TRUE(takeUntil(PlatformMessageType::End, 5.0));
        EXPECT_LT(secondsSince(start), 2.0) << "the wait slept on after the signal";
    }
}

TEST_F(SignalDuringAWait, ForwardSignalBringsTheHiddenWindowBackAtOnce)
{
    platformShowWindow();
    platformHideWindow();
    ASSERT_TRUE(takeUntil(PlatformMessageType::WindowHidden, 2.0));
    SignalSentSoon signal(SIGUSR1);
    const Uint64 start = SDL_GetTicks64();
    EXPECT_TRUE(takeUntil(PlatformMessageType::WindowShown, 5.0));
    EXPECT_TRUE(platformWindowVisible());
    EXPECT_LT(secondsSince(start), 2.0) << "the wait slept on after the signal";
}

// With nothing to answer, the wait does not wake now and then to look for
// signals. Only a driver that can block in its wait shows it: the offscreen
// one polls all the time.
TEST_F(SignalDuringAWait, AWaitWithNothingToAnswerSleepsThrough)
{
    if (std::strcmp(SDL_GetCurrentVideoDriver(), "x11") != 0)
        GTEST_SKIP() << "the " << SDL_GetCurrentVideoDriver() << " video driver polls in its wait";
    PlatformMessage m;
    while (platformNextMessage(m, 0.2)) {
    }
    const long before = wakeupsOfThisThread();
    EXPECT_FALSE(platformNextMessage(m, 1.0));
    EXPECT_LE(wakeupsOfThisThread() - before, 3) << "the wait woke needlessly";
}

} // namespace
