// The X11 questions of the platform layer, asked through SDL's own
// connection to the server.
#include "platform/x11_window_state.h"

#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>

namespace {

// Answers questions about an SDL window by reading properties from the X server, and keeps the
// program alive when the server refuses a request. The queries first go through handlesOf, which
// yields the display and window only on X11, so elsewhere they return false. Two property readers
// then do the work for the window manager checks. Without X11 support in SDL, the stubs at the end
// take their place.
int reportXErrorOnce(Display* display, XErrorEvent* error)
{
    // Static, so one report covers the whole run, however many requests fail.
    static bool reported = false;
    if (!reported) {
        char text[160] = "";
        XGetErrorText(display, error->error_code, text, sizeof text);
        std::fprintf(stderr, "umbergrid: the X server refused a request (%s, request %d); going on\n", text,
                     static_cast<int>(error->request_code));
        reported = true;
    }
    // Xlib ignores the value; returning at all is what lets the program continue.
    return 0;
}

struct X11Handles {
    Display* display = nullptr;
    Window window = 0;
};

bool handlesOf(SDL_Window* window, X11Handles& handles)
{
    SDL_SysWMinfo info;
    // SDL reads the version to learn which layout of the struct the caller expects, so it has to
    // be set before the query.
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return false;
    handles.display = info.info.x11.display;
    handles.window = info.info.x11.window;
    return true;
}

// The first window a WINDOW property holds, 0 when it has none.
Window windowProperty(Display* display, Window window, Atom property)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    Window result = 0;
    // Asks for a single item. A missing property still returns Success, but with type None, so the
    // type check is what rejects it.
    if (XGetWindowProperty(display, window, property, 0, 1, False, XA_WINDOW, &type, &format, &count, &after,
                           &data) == Success &&
        type == XA_WINDOW && format == 32 && count == 1)
        result = *reinterpret_cast<Window*>(data);
    // Xlib may hand over data even when the type or count was not the wanted one, so it is freed
    // on either path.
    if (data)
        XFree(data);
    return result;
}

// Whether an ATOM list property of the window holds the atom.
bool atomListHolds(Display* display, Window window, Atom property, Atom wanted)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    bool found = false;
    // The length counts 32-bit units, so up to 64 atoms are read. Xlib delivers format 32 items as
    // longs, which is why the data can be read as an Atom array.
    if (XGetWindowProperty(display, window, property, 0, 64, False, XA_ATOM, &type, &format, &count, &after,
                           &data) == Success &&
        type == XA_ATOM && format == 32) {
        const Atom* atoms = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; i < count && !found; ++i)
            found = atoms[i] == wanted;
    }
    if (data)
        XFree(data);
    return found;
}

} // namespace

bool x11Window(SDL_Window* window)
{
    X11Handles handles;
    return handlesOf(window, handles);
}

bool x11WindowManagerRunning(SDL_Window* window)
{
    X11Handles x;
    if (!handlesOf(window, x))
        return false;
    // The manager names a window of its own on the root window, and that
    // window names itself: a stale property of a manager gone fails.
    const Atom check = XInternAtom(x.display, "_NET_SUPPORTING_WM_CHECK", False);
    const Window root = DefaultRootWindow(x.display);
    const Window own = windowProperty(x.display, root, check);
    // A live manager's window carries the property pointing to itself. If the root names window 5,
    // window 5 must name 5 too; a 0 at either step means no manager.
    return own != 0 && windowProperty(x.display, own, check) == own;
}

void x11WatchWindowState()
{
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

void x11GoOnAfterErrors(SDL_Window* window)
{
    // The handler applies to the whole process, so it is installed only once the window is known
    // to be on X11.
    if (x11Window(window))
        XSetErrorHandler(reportXErrorOnce);
}

bool x11WindowManagedFullScreen(SDL_Window* window)
{
    X11Handles x;
    if (!handlesOf(window, x))
        return false;
    return atomListHolds(x.display, x.window, XInternAtom(x.display, "_NET_WM_STATE", False),
                         XInternAtom(x.display, "_NET_WM_STATE_FULLSCREEN", False));
}

bool x11WindowStateChanged(SDL_Window* window, const SDL_SysWMmsg& message)
{
    X11Handles x;
    // The subsystem is checked first because msg is a union, whose x11 part is valid only for X11
    // messages.
    if (message.subsystem != SDL_SYSWM_X11 || !handlesOf(window, x))
        return false;
    const XEvent& event = message.msg.x11.event;
    // Tells only that the state changed, not how; x11WindowManagedFullScreen reads the current
    // state.
    return event.type == PropertyNotify && event.xproperty.window == x.window &&
           event.xproperty.atom == XInternAtom(x.display, "_NET_WM_STATE", False);
}

#else

// Built without X11 (Windows): SDL's idea of the window needs no correction.
void x11WatchWindowState() {}
void x11GoOnAfterErrors(SDL_Window*) {}
bool x11Window(SDL_Window*) { return false; }
bool x11WindowManagerRunning(SDL_Window*) { return false; }
bool x11WindowManagedFullScreen(SDL_Window*) { return false; }
bool x11WindowStateChanged(SDL_Window*, const SDL_SysWMmsg&) { return false; }

#endif
