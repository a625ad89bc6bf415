// The signal watcher on Windows: the handlers of the requests run on threads
// of their own already (the console's, the session window's), so each
// pushes the wake event itself once its request is noted.
#include "platform/signal_watcher.h"

#include "platform/process_signals_win32.h"
#include "platform/wake_event.h"

#include <SDL.h>

void startSignalWatcher()
{
    if (SDL_WasInit(SDL_INIT_EVENTS) && wakeEventAvailable())
        setRequestWaker(wakeTheWait);
}

void stopSignalWatcher()
{
    setRequestWaker(nullptr);
}
