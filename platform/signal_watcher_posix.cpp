// The signal watcher on POSIX systems: a thread blocked on the signals' arrival descriptor
// and on a pipe of its own that asks it to end. For each arrival it pushes
// an event of its own type, which wakes SDL's wait; the wait's caller then
// takes the signals' requests.
#include "platform/signal_watcher.h"

#include "platform/process_signals.h"
#include "platform/process_signals_posix.h"
#include "platform/wake_event.h"

#include <SDL.h>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

SDL_Thread* watcher = nullptr;
int stopPipe[2] = {-1, -1};

int watchSignals(void*)
{
    pollfd watched[2] = {{signalArrivalDescriptor(), POLLIN, 0}, {stopPipe[0], POLLIN, 0}};
    for (;;) {
        if (poll(watched, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return 1;
        }
        if (watched[1].revents != 0)
            return 0;
        if (watched[0].revents != 0) {
            forgetSignalArrivals();
            wakeTheWait();
        }
    }
}

void closeStopPipe()
{
    for (int& end : stopPipe) {
        close(end);
        end = -1;
    }
}

} // namespace

void startSignalWatcher()
{
    if (watcher || signalArrivalDescriptor() < 0 || !SDL_WasInit(SDL_INIT_EVENTS))
        return;
    if (!wakeEventAvailable() || pipe2(stopPipe, O_CLOEXEC) != 0)
        return;
    watcher = SDL_CreateThread(watchSignals, "signal watcher", nullptr);
    if (!watcher)
        closeStopPipe();
}

void stopSignalWatcher()
{
    if (!watcher)
        return;
    const char byte = 1;
    [[maybe_unused]] ssize_t written = write(stopPipe[1], &byte, 1);
    SDL_WaitThread(watcher, nullptr);
    watcher = nullptr;
    closeStopPipe();
}
