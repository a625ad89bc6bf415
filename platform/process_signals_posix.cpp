// Signal handlers that only set flags and note the signal's arrival on a
// pipe, and the flags read back by the message loop.
#include "platform/process_signals.h"
#include "platform/process_signals_posix.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <initializer_list>
#include <unistd.h>

namespace {

// Set by a handler on whichever thread hears the signal, taken by the loop.
static_assert(std::atomic<bool>::is_always_lock_free, "the handlers need flags free of locks");
std::atomic<bool> endRequested{false};
std::atomic<bool> forwardRequested{false};

// A byte is written to it for every signal; neither end blocks.
int arrivalPipe[2] = {-1, -1};

void noteArrival()
{
    if (arrivalPipe[1] < 0)
        return;
    const int savedErrno = errno;
    const char byte = 1;
    // A full pipe already tells that a signal came.
    [[maybe_unused]] ssize_t written = write(arrivalPipe[1], &byte, 1);
    errno = savedErrno;
}

extern "C" void onEndSignal(int)
{
    endRequested = true;
    noteArrival();
}

extern "C" void onForwardSignal(int)
{
    forwardRequested = true;
    noteArrival();
}

void catchSignal(int number, void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(number, &action, nullptr);
}

void openArrivalPipe()
{
    if (arrivalPipe[0] < 0 && pipe2(arrivalPipe, O_NONBLOCK | O_CLOEXEC) != 0)
        arrivalPipe[0] = arrivalPipe[1] = -1;
}

} // namespace

void catchProcessSignals()
{
    openArrivalPipe();
    for (int number : {SIGTERM, SIGHUP, SIGINT})
        catchSignal(number, onEndSignal);
    catchSignal(SIGUSR1, onForwardSignal);
}

bool takeEndRequest()
{
    return endRequested.exchange(false);
}

bool takeForwardRequest()
{
    return forwardRequested.exchange(false);
}

int signalArrivalDescriptor()
{
    return arrivalPipe[0];
}

void forgetSignalArrivals()
{
    if (arrivalPipe[0] < 0)
        return;
    char bytes[64];
    while (read(arrivalPipe[0], bytes, sizeof bytes) > 0) {
    }
}
