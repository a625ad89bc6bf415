// Xvfb started with -displayfd, so that it picks a display number no other
// server uses; everything else through Xlib.
#include "tests/blackbox/virtual_display.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>

namespace {

// A window may vanish between two requests (the game closing); such errors
// only mean "not there".
int ignoreXError(Display*, XErrorEvent*)
{
    // Xlib ignores the value returned; what counts is returning at all, since Xlib's default
    // handler ends the process. The failed call then reports failure to its caller.
    return 0;
}

// The display number Xvfb wrote, once the line is complete; -1 before.
int displayNumberIn(const std::string& file)
{
    std::ifstream in(file);
    std::string line;
    // Reaching the end of the file while reading means the newline is not there yet, so a
    // half-written "1" of "12" is never taken for display 1.
    if (!std::getline(in, line) || in.eof())
        return -1;
    try {
        return std::stoi(line);
    } catch (...) {
        return -1;
    }
}

// The lowest bit set in a colour mask, and the mask's 8-bit value of a pixel.
int maskShift(unsigned long mask)
{
    int shift = 0;
    // The test for a zero mask keeps the loop from running for ever, as no shift would bring up a
    // set bit. For 0xFF00 the result is 8.
    while (mask && !(mask & 1)) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

// Scales a channel of any width to 0 ... 255, rounding down. With the 5-bit mask 0xF800 the
// maximum is 31, so a value of 31 gives 255 and 16 gives 131. An empty mask gives 0 instead of
// dividing by zero.
uint32_t channel(unsigned long pixel, unsigned long mask)
{
    const unsigned long value = (pixel & mask) >> maskShift(mask);
    const unsigned long maximum = mask >> maskShift(mask);
    return maximum ? static_cast<uint32_t>(value * 255 / maximum) : 0;
}

} // namespace

VirtualDisplay::VirtualDisplay(int width, int height, const std::string& logFile)
{
    const std::string numberFile = logFile + ".display";
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    // The 3 after -displayfd must match the descriptor paired with numberFile, which is where
    // displayNumberIn looks. With -noreset the server keeps its state when its last client
    // disconnects.
    server = std::make_unique<ChildProcess>(
        std::vector<std::string>{"Xvfb", "-displayfd", "3", "-screen", "0", screen, "-nolisten", "tcp", "-noreset"},
        environmentWith({}, {}), logFile, std::vector<std::pair<int, std::string>>{{3, numberFile}});
    if (!server->started())
        return;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    int number = -1;
    // Polls until the number is complete. If the server dies or ten seconds pass, connection stays
    // null and ready() answers false.
    while ((number = displayNumberIn(numberFile)) < 0) {
        if (!server->running() || std::chrono::steady_clock::now() >= deadline)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    displayName = ":" + std::to_string(number);
    // The handler holds for the whole process, not only for this connection.
    XSetErrorHandler(ignoreXError);
    connection = XOpenDisplay(displayName.c_str());
}

VirtualDisplay::~VirtualDisplay()
{
    // The connection is closed while the server still runs: Xlib treats a lost server as a fatal
    // error and would end the test process.
    if (connection)
        XCloseDisplay(connection);
    if (server && server->running()) {
        kill(server->id(), SIGTERM);
        if (!server->waitForExit(5))
            kill(server->id(), SIGKILL);
    }
}

// Looks only at direct children of the root window, from the bottom of the stacking order up, and
// stops at the first match. The child list belongs to the caller and is freed here.
unsigned long VirtualDisplay::firstTopLevel(const std::function<bool(unsigned long)>& matches)
{
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(connection, DefaultRootWindow(connection), &root, &parent, &children, &count))
        return 0;
    Window found = 0;
    for (unsigned int i = 0; i < count && !found; ++i)
        if (matches(children[i]))
            found = children[i];
    if (children)
        XFree(children);
    return found;
}

unsigned long VirtualDisplay::windowOf(pid_t pid)
{
    const Atom pidAtom = XInternAtom(connection, "_NET_WM_PID", False);
    return firstTopLevel([&](unsigned long window) {
        Atom type = 0;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* value = nullptr;
        // Xlib hands back 32-bit property items as an array of longs, even where a long has 64
        // bits, hence the cast to unsigned long.
        const bool ours = XGetWindowProperty(connection, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                                             &items, &after, &value) == Success &&
                          value && items == 1 && format == 32 &&
                          static_cast<pid_t>(*reinterpret_cast<unsigned long*>(value)) == pid;
        if (value)
            XFree(value);
        return ours;
    });
}

unsigned long VirtualDisplay::windowNamed(const std::string& name)
{
    return firstTopLevel([&](unsigned long window) { return facts(window).wmName == name; });
}

WindowFacts VirtualDisplay::facts(unsigned long window)
{
    // Whatever cannot be read keeps its default, so a window that has vanished yields empty names
    // and zero sizes, not an error.
    WindowFacts facts;
    XTextProperty name;
    if (XGetWMName(connection, window, &name) && name.value) {
        facts.wmName.assign(reinterpret_cast<const char*>(name.value), name.nitems);
        XFree(name.value);
    }
    const Atom utf8 = XInternAtom(connection, "UTF8_STRING", False);
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* value = nullptr;
    // The length is counted in 32-bit units, so up to 4096 bytes of the title are read.
    if (XGetWindowProperty(connection, window, XInternAtom(connection, "_NET_WM_NAME", False), 0, 1024, False, utf8,
                           &type, &format, &items, &after, &value) == Success &&
        value) {
        facts.netWmName.assign(reinterpret_cast<const char*>(value), items);
        XFree(value);
    }
    XWindowAttributes attributes;
    if (XGetWindowAttributes(connection, window, &attributes)) {
        facts.width = attributes.width;
        facts.height = attributes.height;
        facts.viewable = attributes.map_state == IsViewable;
        Window child = 0;
        // The position in the attributes is relative to the parent and leaves the border out;
        // translating the window's own origin gives the client area's corner on the screen.
        XTranslateCoordinates(connection, window, DefaultRootWindow(connection), 0, 0, &facts.x, &facts.y, &child);
    }
    XClassHint classHint{};
    if (XGetClassHint(connection, window, &classHint)) {
        facts.wmClass = classHint.res_class ? classHint.res_class : "";
        XFree(classHint.res_name);
        XFree(classHint.res_class);
    }
    XSizeHints hints{};
    long supplied = 0;
    // Without the PMinSize flag the minimum was never set by the program, and both fields stay 0.
    if (XGetWMNormalHints(connection, window, &hints, &supplied) && (hints.flags & PMinSize)) {
        facts.minWidth = hints.min_width;
        facts.minHeight = hints.min_height;
    }
    Atom* protocols = nullptr;
    int protocolCount = 0;
    if (XGetWMProtocols(connection, window, &protocols, &protocolCount)) {
        const Atom deleteWindow = XInternAtom(connection, "WM_DELETE_WINDOW", False);
        for (int i = 0; i < protocolCount; ++i)
            facts.takesDeleteRequest = facts.takesDeleteRequest || protocols[i] == deleteWindow;
        XFree(protocols);
    }
    return facts;
}

std::vector<uint32_t> VirtualDisplay::capture(int x, int y, int width, int height)
{
    // The area must lie wholly on the screen; otherwise the server refuses the request and the
    // result is empty.
    XImage* image = XGetImage(connection, DefaultRootWindow(connection), x, y, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    std::vector<uint32_t> pixels;
    if (!image)
        return pixels;
    pixels.reserve(static_cast<std::size_t>(width) * height);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const unsigned long pixel = XGetPixel(image, column, row);
            pixels.push_back(0xFF000000u | channel(pixel, image->red_mask) << 16 |
                             channel(pixel, image->green_mask) << 8 | channel(pixel, image->blue_mask));
        }
    }
    XDestroyImage(image);
    return pixels;
}

void VirtualDisplay::requestClose(unsigned long window)
{
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(connection, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(connection, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server sends the event to the client that created the window.
    XSendEvent(connection, window, False, NoEventMask, &event);
    XFlush(connection);
}

void VirtualDisplay::resize(unsigned long window, int width, int height)
{
    XResizeWindow(connection, window, static_cast<unsigned>(width), static_cast<unsigned>(height));
    // Xlib buffers requests, so without the flush this one could wait until a later call. The
    // flush does not wait for the game to react.
    XFlush(connection);
}

void VirtualDisplay::move(unsigned long window, int x, int y)
{
    XMoveWindow(connection, window, x, y);
    XFlush(connection);
}
