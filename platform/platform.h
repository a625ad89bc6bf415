// The thin layer between the game and the operating system, on SDL2: the
// window with its OpenGL context, native input turned into the game's own
// messages, full screen, clipboard, cursors, the beep, a message box. No
// SDL type appears here; everything above this header is platform-free.
#pragma once

#include <cstddef>
#include <string>

enum class PlatformMessageType {
    KeyDown,          // virtualKey, extended, repeat, shift
    KeyUp,            // virtualKey, extended
    Char,             // character: a Unicode character, no control
    MouseMove,        // x, y
    MouseDown,        // x, y, button
    MouseUp,          // x, y, button
    MouseWheel,       // x, y, wheelDirection
    Close,            // the window's close box
    ActivationGained,
    ActivationLost,
    Redraw,           // exposed, moved, resized or the display changed
    WindowHidden,     // minimised or hidden: out of the player's sight
    WindowShown,      // restored or shown again
    FullScreenChanged, // fullScreen: the window manager changed it itself
    End,              // the session, the terminal or the player (a signal,
                      // log-off, shut-down) asks the program to end, unasked
};

// One message of the window, with the fields its type names. Positions are
// client pixels of the 800 x 600 frame, top-left origin; keys carry Windows
// virtual-key codes so the game's key table applies as it stands.
struct PlatformMessage {
    PlatformMessageType type = PlatformMessageType::Redraw;
    int virtualKey = 0;
    bool extended = false;
    bool repeat = false;
    bool shift = false;     // a Shift key was held as the key went down
    int character = 0;
    int x = 0;
    int y = 0;
    int button = 0;         // 1 left, 2 right, 3 middle, 4 and 5 extra
    int clicks = 1;         // MouseDown: 2 for a double click's second press, ...
    int wheelDirection = 0; // +1 away from the user, -1 towards
    bool fullScreen = false;
};

// Creates the window (hidden) and a double-buffered RGBA OpenGL context with
// 16 depth bits, made current. The frame is width x height client pixels;
// the window starts at that size, and the player may resize it down to half
// of it each way.
bool platformCreateWindow(const char* title, int width, int height);
void platformDestroyWindow();
bool platformHasWindow();
bool platformHasGlContext();

void platformShowWindow();
void platformHideWindow();
// Iconifies the window: out of the way, yet the player can bring it back.
void platformMinimizeWindow();
// Shown and not minimised.
bool platformWindowVisible();
// Centres the window in the desktop's usable area (at its top-left corner
// where the window is larger); nothing in full screen.
void platformCenterWindow();
// The window's size in points, which the frame is scaled to fit.
void platformSetWindowSize(int width, int height);
// The size the window last had as an ordinary window (not full screen,
// maximised or minimised); false when there is no window.
bool platformWindowedSize(int& width, int& height);
// The size of the desktop's usable area (without panels) on the window's
// display; false when it is not known.
bool platformUsableDesktopSize(int& width, int& height);
// Full screen over the desktop at its own mode: the frame is scaled to fit,
// aspect kept, with black borders. The player's display mode never changes.
// Where no window manager runs, the window itself covers the display. A
// window manager that changes full screen on its own is followed, and the
// change is queued as FullScreenChanged.
void platformSetFullScreen(bool fullScreen);
// Sets the viewport that maps the frame onto the drawable (letterboxed in
// full screen, and on HiDPI drawables).
void platformApplyViewport();
// Blacks the borders around the frame, then swaps the buffers.
void platformPresent();

// From now on the requests to end the program come as one End message (on
// POSIX systems the signals SIGTERM, SIGHUP and SIGINT; on Windows the end
// of the session, the console's close and Ctrl+C), and a second copy's call
// brings the window forward (raised, shown, restored).
void platformCatchSignals();

// Where nobody could read the standard error stream (a Windows program
// started from the desktop has no console), its lines go to a log file in
// the player's state folder from now on. Nothing where it is seen.
void platformKeepErrorLog();

// How the window can show a changed part of a frame without the rest.
enum class PlatformAreaPresent {
    WholeOnly,      // it cannot: every present is a whole one
    CopyArea,       // the area is copied to the window; the back buffer
                    // keeps every pixel, so only the area must be drawn
    SwapWithDamage, // the whole back buffer is swapped (so it must hold the
                    // whole frame), the system told that only the area changed
};
PlatformAreaPresent platformAreaPresent();
// Presents a frame of which only the area changed (drawable pixels,
// bottom-left origin), the way platformAreaPresent() names; a whole present
// where there is none.
void platformPresentArea(int x, int y, int width, int height);

// Takes the next message, waiting at most timeoutSeconds for one (0: do not
// wait), and less when a quiet sound stream is due to close before then.
// Returns false when none came.
bool platformNextMessage(PlatformMessage& message, double timeoutSeconds);
// Where the pointer is now, in client pixels of the frame; false when the
// window does not have the pointer (or there is no window).
bool platformPointerPosition(int& x, int& y);
// Queues a message as if the window had sent it.
void platformPostMessage(const PlatformMessage& message);
// How many messages wait in the queue, not counting what the window has not
// handed over yet: lets a test wait until what it posted has been handled.
std::size_t platformQueuedMessageCount();
// Forgets the input that piled up while the program could not answer: takes
// in everything the window has sent by now, then drops the key presses,
// characters and button presses among it. The release of each dropped press
// is dropped too, whether it is already queued or comes later, so the game
// never sees a release without its press. Releases of presses that were
// delivered, moves and all other messages stay, in order. The presses that
// go on a click begun before (the second press of a double click, coming
// later) are dropped with their releases as well, until a fresh click.
void platformDiscardQueuedInput();

// Makes the NUL-terminated UTF-8 text the clipboard's text. The clipboard keeps
// what it held unless the whole new text could be stored; false then.
bool platformSetClipboardText(const char* text);
// Copies the clipboard's UTF-8 text into the buffer, at most capacity - 1 bytes,
// and NUL-terminates it (capacity > 0). Returns the number of bytes copied:
// 0 when the clipboard holds no text.
std::size_t platformClipboardText(char* buffer, std::size_t capacity);

enum class PlatformCursor { Arrow, IBeam };
void platformSetCursor(PlatformCursor cursor);
// The cursor last set; the arrow before any was.
PlatformCursor platformCursor();

// A short alert tone, returning at once.
void platformBeep();

// An opaque handle of the window, null when there is none.
void* platformWindowHandle();
// Under the x11 video driver: the X connection (an Xlib Display) and the X
// window the game draws into, so that a test can read back what the X
// server shows. False under any other driver, or without a window.
bool platformX11Window(void*& display, unsigned long& window);

// A plain message box of the desktop with an OK button, for what must be
// seen when the game cannot show its own window; it returns when the
// player has closed it. False when no box could be shown (no desktop).
bool platformShowMessageBox(const char* title, const char* text);

// The folder that holds the running executable, empty when unknown.
std::string platformProgramFolder();
