// The wake event: one event type registered with SDL for the run.
#include "platform/wake_event.h"

#include <SDL.h>

namespace {

Uint32 wakeEventType()
{
    static const Uint32 type = SDL_RegisterEvents(1);
    return type;
}

} // namespace

bool wakeEventAvailable()
{
    return wakeEventType() != static_cast<Uint32>(-1);
}

void wakeTheWait()
{
    SDL_Event event{};
    event.type = wakeEventType();
    SDL_PushEvent(&event);
}
