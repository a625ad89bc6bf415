// How often an idle game's wait for messages wakes: creates the window with
// the signals caught, as the game does, waits once for the whole stretch
// with nothing coming, and prints how often the waiting thread and the
// process as a whole went to sleep and were woken meanwhile.
//
// Usage: bench_message_wait [seconds] [shown]
//        (default: 10, the window hidden; "shown" shows it first)
// The video driver is SDL's choice of SDL_VIDEODRIVER: the X11 one blocks
// in its wait, the offscreen one polls all the time.
#include "platform/platform.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Voluntary context switches: each is one sleep that something ended.
long wakeups(int who)
{
    struct rusage usage;
    getrusage(who, &usage);
    return usage.ru_nvcsw;
}

// Takes what the new window sent, so that the measured wait finds nothing.
void takeEverythingWaiting()
{
    PlatformMessage m;
    while (platformNextMessage(m, 0.5)) {
    }
}

} // namespace

int main(int argc, char** argv)
{
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
    const bool shown = argc > 2 && std::strcmp(argv[2], "shown") == 0;
    platformCatchSignals();
    if (!platformCreateWindow("Umbergrid", 800, 600))
        return 1;
    if (shown)
        platformShowWindow();
    takeEverythingWaiting();

    const long threadBefore = wakeups(RUSAGE_THREAD);
    const long processBefore = wakeups(RUSAGE_SELF);
    const auto start = std::chrono::steady_clock::now();
    PlatformMessage m;
    const bool got = platformNextMessage(m, seconds);
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const long threadWakeups = wakeups(RUSAGE_THREAD) - threadBefore;
    const long processWakeups = wakeups(RUSAGE_SELF) - processBefore;

    std::printf("waited %.3f s (%s): %ld wakeups of the waiting thread (%.2f a second), %ld of the process\n",
                waited, got ? "a message came" : "nothing came", threadWakeups, threadWakeups / waited,
                processWakeups);
    platformDestroyWindow();
    return 0;
}
