// An SDL event of the game's own type that carries nothing and only wakes a
// wait for the window's events, pushed from any thread when a request from
// outside came. Internal to the platform layer.
#pragma once

// Whether the event type could be registered (once, with SDL's events running).
bool wakeEventAvailable();
// Pushes one such event; safe from any thread.
void wakeTheWait();
