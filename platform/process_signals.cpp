// Signal handlers that only set flags, and the flags read back by the
// message loop.
#include "platform/process_signals.h"

#include <csignal>
#include <initializer_list>

namespace {

volatile std::sig_atomic_t endRequested = 0;
volatile std::sig_atomic_t forwardRequested = 0;

extern "C" void onEndSignal(int)
{
    endRequested = 1;
}

extern "C" void onForwardSignal(int)
{
    forwardRequested = 1;
}

void catchSignal(int number, void (*handler)(int))
{
    struct sigaction action = {};
    // With no flags set, the handler stays installed after a signal, and a system call it
    // interrupts may fail with EINTR.
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(number, &action, nullptr);
}

bool take(volatile std::sig_atomic_t& flag)
{
    if (!flag)
        return false;
    // The flag records only that at least one signal came: SIGTERM and then SIGINT before the next
    // look make one request. A signal arriving after this line is kept for the next call.
    flag = 0;
    return true;
}

} // namespace

void catchProcessSignals()
{
    for (int number : {SIGTERM, SIGHUP, SIGINT})
        catchSignal(number, onEndSignal);
    catchSignal(SIGUSR1, onForwardSignal);
}

bool takeEndRequest()
{
    return take(endRequested);
}

bool takeForwardRequest()
{
    return take(forwardRequested);
}
