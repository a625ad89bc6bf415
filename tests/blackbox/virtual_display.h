// A private X server (Xvfb, software-rendered GLX through Mesa) for tests
// that run the game as its own process, with a connection of the test's own
// to it: finding the game's window, reading its title and size, taking
// screenshots and sending the close request a window manager sends when the
// player clicks the close box.
#pragma once

#include "tests/blackbox/child_process.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <sys/types.h>
#include <vector>

struct _XDisplay;

// What the server knows of a top-level window.
struct WindowFacts {
    std::string wmName;     // WM_NAME
    std::string netWmName;  // _NET_WM_NAME (UTF-8)
    int x = 0, y = 0;       // the client area's top-left corner on the screen
    int width = 0, height = 0;
    bool viewable = false;
    bool takesDeleteRequest = false;  // WM_DELETE_WINDOW is among its WM_PROTOCOLS
    std::string wmClass;    // the class half of WM_CLASS
    int minWidth = 0, minHeight = 0;  // the smallest size WM_NORMAL_HINTS allows
};

class VirtualDisplay {
public:
    // Starts Xvfb on a free display number with one screen of the given size
    // and 24-bit colour, its output in logFile, and connects to it; ready()
    // tells whether that worked (within a few seconds).
    VirtualDisplay(int width, int height, const std::string& logFile);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool ready() const { return connection != nullptr; }
    // ":N", for DISPLAY.
    const std::string& name() const { return displayName; }

    // The top-level window whose _NET_WM_PID is pid; 0 when there is none
    // (yet, or any more).
    unsigned long windowOf(pid_t pid);
    // The first top-level window whose WM_NAME is the name (a message box
    // carries no pid); 0 when there is none.
    unsigned long windowNamed(const std::string& name);
    WindowFacts facts(unsigned long window);

    // The area of the screen, as 0xFFRRGGBB pixels, top row first; empty
    // when it could not be read.
    std::vector<uint32_t> capture(int x, int y, int width, int height);

    // A WM_PROTOCOLS client message carrying WM_DELETE_WINDOW.
    void requestClose(unsigned long window);
    // Resizes the window as the player dragging its border would (there is
    // no window manager to ask).
    void resize(unsigned long window, int width, int height);
    // Moves the window's top-left corner there, as the player dragging its
    // title bar would.
    void move(unsigned long window, int x, int y);

private:
    unsigned long firstTopLevel(const std::function<bool(unsigned long)>& matches);

    std::unique_ptr<ChildProcess> server;
    std::string displayName;
    _XDisplay* connection = nullptr;
};
