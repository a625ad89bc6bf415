// What the X server says of the game's window where SDL runs on X11: whether
// a window manager runs, whether the window is really full screen, and
// whether an X event changed that. SDL keeps its own idea of full screen,
// which neither a missing window manager nor a window manager's own toggle
// corrects; the platform layer asks here instead.
#pragma once

#include <SDL.h>

// Xlib's own answer to a request the X server refuses (a window that has
// just gone, say) is to end the program, losing whatever it had not saved.
// From this call on such an error is reported once on the standard error
// stream and the game goes on. Nothing where SDL does not run on X11.
void x11GoOnAfterErrors(SDL_Window* window);

// From now on the X events that change the window's state reach the game
// raw (SDL_SYSWMEVENT), for x11WindowStateChanged. Nothing where there is no
// X11 at all: there raw events would be every message of the window.
void x11WatchWindowState();

// Whether the window lives on an X server at all.
bool x11Window(SDL_Window* window);
// Whether a window manager that speaks the EWMH protocol runs on the
// window's screen (it announces itself on the root window).
bool x11WindowManagerRunning(SDL_Window* window);
// Whether the window manager keeps the window full screen
// (_NET_WM_STATE_FULLSCREEN).
bool x11WindowManagedFullScreen(SDL_Window* window);
// Whether an event SDL handed over raw is a change of the window's
// _NET_WM_STATE: the window manager entered or left full screen, maximised
// or minimised it.
bool x11WindowStateChanged(SDL_Window* window, const SDL_SysWMmsg& message);
