// The platform layer on SDL2: window, OpenGL context, message translation,
// full-screen scaling, clipboard, cursors, the beep and the message box.
#include "platform/platform.h"

#include "base/latin1_text.h"
#include "platform/area_present.h"
#include "platform/audio_device.h"
#include "platform/beep_sound.h"
#include "platform/environment.h"
#include "platform/error_log.h"
#include "platform/key_mapping.h"
#include "platform/process_signals.h"
#include "platform/signal_watcher.h"
#include "platform/x11_window_state.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <SDL_syswm.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <sys/stat.h>
#include <vector>

namespace {

struct PlatformState {
    SDL_Window* window = nullptr;
    SDL_GLContext glContext = nullptr;
    int frameWidth = 0;
    int frameHeight = 0;
    bool lastKeyDownWasRepeat = false;
    bool lastTakenWasMove = false; // the message handed over last
    bool windowAway = false;       // minimised or hidden, as last told
    std::deque<PlatformMessage> queue;
    // Keys (virtual code plus 1000 when extended) and mouse buttons whose
    // press was discarded; their release is discarded when it comes.
    std::vector<int> discardedKeys;
    std::vector<int> discardedButtons;
    // Input was discarded since the last fresh click: presses that go on a
    // click from before are dropped too.
    bool droppingFollowingClicks = false;
    SDL_Cursor* cursors[2] = {nullptr, nullptr};
    PlatformCursor cursor = PlatformCursor::Arrow; // the one last set
    // Full screen as the game last asked for it or last found it; whether
    // the window manager has shown it so since the game asked; and, where
    // no window manager runs, the window's own place before it was made to
    // cover the display.
    bool fullScreen = false;
    bool windowManagerAgreed = true;
    bool coveringDisplay = false;
    SDL_Rect windowedPlace{0, 0, 0, 0};
    // The size the window last had as an ordinary window: set by the game,
    // or changed by the player or the window manager while windowed.
    int windowedWidth = 0;
    int windowedHeight = 0;
};

PlatformState state;

// The application's id on the desktop, the stem of its desktop entry.
const char* const desktopAppId = "com.ketterby.Umbergrid";

// Where the frame lands inside an area (window points or drawable pixels):
// scaled to fit with its aspect kept, centred.
struct FramePlacement {
    double scale;
    double left;
    double top;
    int width;
    int height;
};

FramePlacement placeFrame(int areaWidth, int areaHeight)
{
    FramePlacement p{1.0, 0.0, 0.0, areaWidth, areaHeight};
    if (state.frameWidth <= 0 || state.frameHeight <= 0 || areaWidth <= 0 || areaHeight <= 0)
        return p;
    p.scale = std::min(static_cast<double>(areaWidth) / state.frameWidth,
                       static_cast<double>(areaHeight) / state.frameHeight);
    p.width = static_cast<int>(std::lround(state.frameWidth * p.scale));
    p.height = static_cast<int>(std::lround(state.frameHeight * p.scale));
    p.left = (areaWidth - p.width) / 2;
    p.top = (areaHeight - p.height) / 2;
    return p;
}

FramePlacement drawablePlacement()
{
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(state.window, &width, &height);
    return placeFrame(width, height);
}

// A window position (in points) as client pixels of the frame.
void toFramePixels(int windowX, int windowY, int& x, int& y)
{
    int width = 0, height = 0;
    SDL_GetWindowSize(state.window, &width, &height);
    FramePlacement p = placeFrame(width, height);
    x = static_cast<int>(std::floor((windowX - p.left) / p.scale));
    y = static_cast<int>(std::floor((windowY - p.top) / p.scale));
}

int gameButton(Uint8 sdlButton)
{
    switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 1;
    case SDL_BUTTON_RIGHT: return 2;
    case SDL_BUTTON_MIDDLE: return 3;
    case SDL_BUTTON_X1: return 4;
    case SDL_BUTTON_X2: return 5;
    default: return 0;
    }
}

int discardKeyId(const PlatformMessage& message)
{
    return message.virtualKey + (message.extended ? 1000 : 0);
}

// Takes a held input out of a discard list; false if it was not there.
bool takeDiscarded(std::vector<int>& list, int id)
{
    auto found = std::find(list.begin(), list.end(), id);
    if (found == list.end())
        return false;
    list.erase(found);
    return true;
}

// The release that belongs to a discarded press.
bool isDiscardedRelease(const PlatformMessage& message)
{
    if (message.type == PlatformMessageType::KeyUp)
        return takeDiscarded(state.discardedKeys, discardKeyId(message));
    if (message.type == PlatformMessageType::MouseUp)
        return takeDiscarded(state.discardedButtons, message.button);
    return false;
}

void queueMessage(PlatformMessage message)
{
    // A new press of a discarded input means its release was lost (focus
    // went elsewhere): it is an ordinary input again.
    if (message.type == PlatformMessageType::KeyDown && !message.repeat) {
        takeDiscarded(state.discardedKeys, discardKeyId(message));
    } else if (message.type == PlatformMessageType::MouseDown) {
        takeDiscarded(state.discardedButtons, message.button);
        // The second press of a double click on a button that closed its
        // dialog belongs to that dialog, not to the screen below.
        if (message.clicks > 1 && state.droppingFollowingClicks) {
            state.discardedButtons.push_back(message.button);
            return;
        }
        state.droppingFollowingClicks = false;
    } else if (isDiscardedRelease(message)) {
        return;
    }
    state.queue.push_back(message);
}

void queueSimple(PlatformMessageType type)
{
    PlatformMessage message;
    message.type = type;
    queueMessage(message);
}

void translateKey(const SDL_KeyboardEvent& key, bool down)
{
    VirtualKey vk = virtualKeyFromScancode(key.keysym.scancode, key.keysym.sym, (key.keysym.mod & KMOD_NUM) != 0);
    if (down)
        state.lastKeyDownWasRepeat = key.repeat != 0;
    if (vk.code == 0)
        return;
    PlatformMessage message;
    message.type = down ? PlatformMessageType::KeyDown : PlatformMessageType::KeyUp;
    message.virtualKey = vk.code;
    message.extended = vk.extended;
    message.repeat = down && key.repeat != 0;
    message.shift = down && (key.keysym.mod & KMOD_SHIFT) != 0;
    queueMessage(message);
}

void translateText(const char* text)
{
    // Text that a held key repeats arrives right after its repeated key
    // press; like the key itself it is dropped.
    if (state.lastKeyDownWasRepeat)
        return;
    const char* const end = text + SDL_strlen(text);
    for (const char* p = text; p < end;) {
        const char32_t c = nextUtf8Character(p, end);
        if (isControlCharacter(c))
            continue;
        PlatformMessage message;
        message.type = PlatformMessageType::Char;
        message.character = static_cast<int>(c);
        queueMessage(message);
    }
}

// After a change of size, the window's size counts as its windowed size
// only while it is an ordinary window. The size is asked for, not taken
// from the event: a change made in full screen may be handed over after
// full screen has been left.
void noteWindowedSize()
{
    const Uint32 flags = SDL_GetWindowFlags(state.window);
    if (state.fullScreen || state.coveringDisplay ||
        (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)))
        return;
    SDL_GetWindowSize(state.window, &state.windowedWidth, &state.windowedHeight);
}

// A window manager holds the window to its smallest size; without one the
// X server resizes it as any program asks, so the game brings it back.
void keepSmallestSize()
{
    if (state.fullScreen || state.coveringDisplay || !x11Window(state.window) ||
        x11WindowManagerRunning(state.window))
        return;
    int width = 0, height = 0, smallestWidth = 0, smallestHeight = 0;
    SDL_GetWindowSize(state.window, &width, &height);
    SDL_GetWindowMinimumSize(state.window, &smallestWidth, &smallestHeight);
    if (width < smallestWidth || height < smallestHeight)
        SDL_SetWindowSize(state.window, std::max(width, smallestWidth), std::max(height, smallestHeight));
}

void translateWindowEvent(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE:
        queueSimple(PlatformMessageType::Close);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        queueSimple(PlatformMessageType::ActivationGained);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        queueSimple(PlatformMessageType::ActivationLost);
        break;
    // Told only when the window really goes or comes back: the first
    // showing of a new window is no return.
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        if (!state.windowAway)
            queueSimple(PlatformMessageType::WindowHidden);
        state.windowAway = true;
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
        if (state.windowAway)
            queueSimple(PlatformMessageType::WindowShown);
        state.windowAway = false;
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        keepSmallestSize();
        noteWindowedSize();
        platformApplyViewport();
        queueSimple(PlatformMessageType::Redraw);
        break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_MOVED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        queueSimple(PlatformMessageType::Redraw);
        break;
    default:
        break;
    }
}

// The window manager changed the window's state. Once it has shown what
// the game last asked for, a full screen that differs from it is the
// window manager's own doing (its key, its menu): SDL and the game are told,
// so that neither brings back a state the player has left.
void followWindowManager()
{
    if (state.coveringDisplay)
        return;
    const bool fullScreen = x11WindowManagedFullScreen(state.window);
    if (!state.windowManagerAgreed) {
        state.windowManagerAgreed = fullScreen == state.fullScreen;
        return;
    }
    if (fullScreen == state.fullScreen)
        return;
    state.fullScreen = fullScreen;
    SDL_SetWindowFullscreen(state.window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    platformApplyViewport();
    PlatformMessage message;
    message.type = PlatformMessageType::FullScreenChanged;
    message.fullScreen = fullScreen;
    queueMessage(message);
}

// Full screen where no window manager could grant it: the window itself
// moves over its display and takes the display's size, and goes back to
// its place afterwards.
void coverDisplay()
{
    SDL_GetWindowPosition(state.window, &state.windowedPlace.x, &state.windowedPlace.y);
    SDL_GetWindowSize(state.window, &state.windowedPlace.w, &state.windowedPlace.h);
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(state.window)), &bounds) != 0)
        return;
    state.coveringDisplay = true;
    SDL_SetWindowPosition(state.window, bounds.x, bounds.y);
    SDL_SetWindowSize(state.window, bounds.w, bounds.h);
    SDL_RaiseWindow(state.window);
}

void uncoverDisplay()
{
    state.coveringDisplay = false;
    SDL_SetWindowSize(state.window, state.windowedPlace.w, state.windowedPlace.h);
    SDL_SetWindowPosition(state.window, state.windowedPlace.x, state.windowedPlace.y);
}

void translateEvent(const SDL_Event& event)
{
    PlatformMessage message;
    switch (event.type) {
    case SDL_QUIT:
        queueSimple(PlatformMessageType::Close);
        break;
    case SDL_WINDOWEVENT:
        translateWindowEvent(event.window);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        translateKey(event.key, event.type == SDL_KEYDOWN);
        break;
    case SDL_TEXTINPUT:
        translateText(event.text.text);
        break;
    case SDL_MOUSEMOTION:
        message.type = PlatformMessageType::MouseMove;
        toFramePixels(event.motion.x, event.motion.y, message.x, message.y);
        queueMessage(message);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        message.type = event.type == SDL_MOUSEBUTTONDOWN ? PlatformMessageType::MouseDown
                                                         : PlatformMessageType::MouseUp;
        toFramePixels(event.button.x, event.button.y, message.x, message.y);
        message.button = gameButton(event.button.button);
        message.clicks = event.button.clicks;
        queueMessage(message);
        break;
    case SDL_MOUSEWHEEL: {
        // Only the vertical wheel: sideways scrolling is another message,
        // which the game does not take.
        float delta = event.wheel.preciseY;
        if (delta == 0.0f)
            break;
        if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED)
            delta = -delta;
        int windowX = 0, windowY = 0;
        SDL_GetMouseState(&windowX, &windowY);
        message.type = PlatformMessageType::MouseWheel;
        toFramePixels(windowX, windowY, message.x, message.y);
        message.wheelDirection = delta > 0.0f ? 1 : -1;
        queueMessage(message);
        break;
    }
    case SDL_DISPLAYEVENT:
        queueSimple(PlatformMessageType::Redraw);
        break;
    case SDL_SYSWMEVENT:
        if (event.syswm.msg && x11WindowStateChanged(state.window, *event.syswm.msg))
            followWindowManager();
        break;
    default:
        break;
    }
}

void clearBorders()
{
    FramePlacement p = drawablePlacement();
    int drawableWidth = 0, drawableHeight = 0;
    SDL_GL_GetDrawableSize(state.window, &drawableWidth, &drawableHeight);
    if (p.width == drawableWidth && p.height == drawableHeight)
        return;
    int left = static_cast<int>(p.left);
    int bottom = drawableHeight - static_cast<int>(p.top) - p.height;
    const int bars[4][4] = {
        {0, 0, left, drawableHeight},
        {left + p.width, 0, drawableWidth - left - p.width, drawableHeight},
        {left, 0, p.width, bottom},
        {left, bottom + p.height, p.width, drawableHeight - bottom - p.height},
    };
    glEnable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    for (const auto& bar : bars) {
        if (bar[2] <= 0 || bar[3] <= 0)
            continue;
        glScissor(bar[0], bar[1], bar[2], bar[3]);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
}

// The game runs on without what failed; the player's terminal hears why.
void reportFailure(const char* what)
{
    std::fprintf(stderr, "umbergrid: %s: %s\n", what, SDL_GetError());
}

// A failure the game cannot run without: reported, and shown where the
// report would go unseen.
void reportFatalFailure(const char* what)
{
    const std::string reason = SDL_GetError();
    reportFailure(what);
    const std::string text = std::string("Umbergrid cannot start: ") + what + ".\n\n" + reason;
    showFatalError(text.c_str());
}

// The window's icon from "icon.bmp"; a file that will not load is reported
// (the game makes its window once) and the window keeps the desktop's
// default icon.
void setWindowIcon()
{
    const char* const fileName = "icon.bmp";
    if (SDL_Surface* icon = SDL_LoadBMP(fileName)) {
        SDL_SetWindowIcon(state.window, icon);
        SDL_FreeSurface(icon);
        return;
    }
    struct stat info;
    const bool missing = stat(fileName, &info) != 0 && errno == ENOENT;
    std::fprintf(stderr, "umbergrid: cannot load \"%s\": %s\n", fileName,
                 missing ? "file is missing" : SDL_GetError());
}

} // namespace

bool platformCreateWindow(const char* title, int width, int height)
{
    if (state.window)
        return true;
#if defined(__GLIBC__)
    // A software GL driver allocates and frees megabytes for every frame it
    // draws; handing them back to the system each time only to fault them in
    // again costs more than the frame. The peak stays what it was.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
#endif
    // The window's class (X11) and app id (Wayland) name the desktop entry,
    // so the desktop shows the entry's name and icon for the window.
    setEnvironment("SDL_VIDEO_X11_WMCLASS", desktopAppId, false);
    setEnvironment("SDL_VIDEO_WAYLAND_WMCLASS", desktopAppId, false);
    // Without a GPU, Mesa's software driver draws on a thread for every
    // core and wakes them all for every frame, however small. Two draw the
    // whole window well inside a frame's time, for two thirds of the
    // processor time, and a second's tick of the clock for a third of it.
    // A setting of the player's own stays.
    setEnvironment("LP_NUM_THREADS", "2", false);
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        reportFatalFailure("cannot start the video system");
        return false;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);

    state.frameWidth = state.windowedWidth = width;
    state.frameHeight = state.windowedHeight = height;
    state.window = SDL_CreateWindow(title, 0, 0, width, height,
                                    SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI |
                                        SDL_WINDOW_RESIZABLE);
    if (!state.window) {
        reportFatalFailure("cannot create the window");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    SDL_SetWindowMinimumSize(state.window, width / 2, height / 2);
    x11GoOnAfterErrors(state.window);
    x11WatchWindowState();
    setWindowIcon();
    state.glContext = SDL_GL_CreateContext(state.window);
    if (state.glContext) {
        SDL_GL_MakeCurrent(state.window, state.glContext);
        findAreaPresent(SDL_GetCurrentVideoDriver());
    } else {
        reportFatalFailure("cannot create the OpenGL context");
    }
    startSignalWatcher();
    return true;
}

void platformDestroyWindow()
{
    closeBeep();
    for (SDL_Cursor*& cursor : state.cursors) {
        if (cursor)
            SDL_FreeCursor(cursor);
        cursor = nullptr;
    }
    state.cursor = PlatformCursor::Arrow;
    if (state.glContext) {
        forgetAreaPresent();
        SDL_GL_MakeCurrent(state.window, nullptr);
        SDL_GL_DeleteContext(state.glContext);
        state.glContext = nullptr;
    }
    if (state.window) {
        stopSignalWatcher();
        SDL_DestroyWindow(state.window);
        state.window = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    state.queue.clear();
    state.discardedKeys.clear();
    state.discardedButtons.clear();
    state.droppingFollowingClicks = false;
    state.frameWidth = state.frameHeight = 0;
    state.lastKeyDownWasRepeat = false;
    state.fullScreen = false;
    state.windowManagerAgreed = true;
    state.coveringDisplay = false;
    state.lastTakenWasMove = false;
    state.windowAway = false;
}

bool platformHasWindow() { return state.window != nullptr; }
bool platformHasGlContext() { return state.glContext != nullptr; }

void platformShowWindow()
{
    if (!state.window)
        return;
    SDL_ShowWindow(state.window);
    if (SDL_GetWindowFlags(state.window) & SDL_WINDOW_MINIMIZED)
        SDL_RestoreWindow(state.window);
}

void platformMinimizeWindow()
{
    if (state.window)
        SDL_MinimizeWindow(state.window);
}

void platformHideWindow()
{
    if (state.window)
        SDL_HideWindow(state.window);
}

bool platformWindowVisible()
{
    if (!state.window)
        return false;
    Uint32 flags = SDL_GetWindowFlags(state.window);
    return (flags & SDL_WINDOW_SHOWN) != 0 && (flags & SDL_WINDOW_MINIMIZED) == 0;
}

void platformCenterWindow()
{
    if (!state.window || state.fullScreen)
        return;
    int display = std::max(0, SDL_GetWindowDisplayIndex(state.window));
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0)
        return;
    int width = 0, height = 0;
    SDL_GetWindowSize(state.window, &width, &height);
    SDL_SetWindowPosition(state.window, usable.x + std::max(0, (usable.w - width) / 2),
                          usable.y + std::max(0, (usable.h - height) / 2));
}

void platformSetWindowSize(int width, int height)
{
    if (!state.window)
        return;
    SDL_SetWindowSize(state.window, width, height);
    SDL_GetWindowSize(state.window, &state.windowedWidth, &state.windowedHeight);
}

bool platformWindowedSize(int& width, int& height)
{
    if (!state.window)
        return false;
    width = state.windowedWidth;
    height = state.windowedHeight;
    return true;
}

bool platformUsableDesktopSize(int& width, int& height)
{
    SDL_Rect usable;
    const int display = state.window ? std::max(0, SDL_GetWindowDisplayIndex(state.window)) : 0;
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0)
        return false;
    width = usable.w;
    height = usable.h;
    return true;
}

void platformSetFullScreen(bool fullScreen)
{
    if (!state.window)
        return;
    state.fullScreen = fullScreen;
    if (state.coveringDisplay && !fullScreen) {
        uncoverDisplay();
    } else if (fullScreen && x11Window(state.window) && !x11WindowManagerRunning(state.window)) {
        if (!state.coveringDisplay)
            coverDisplay();
    } else {
        state.windowManagerAgreed = !x11Window(state.window);
        SDL_SetWindowFullscreen(state.window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        // Back at the size it had before, whatever the driver restores.
        if (!fullScreen && state.windowedWidth > 0)
            SDL_SetWindowSize(state.window, state.windowedWidth, state.windowedHeight);
    }
    platformApplyViewport();
}

void platformApplyViewport()
{
    if (!state.glContext)
        return;
    FramePlacement p = drawablePlacement();
    int drawableWidth = 0, drawableHeight = 0;
    SDL_GL_GetDrawableSize(state.window, &drawableWidth, &drawableHeight);
    glViewport(static_cast<GLint>(p.left), drawableHeight - static_cast<GLint>(p.top) - p.height, p.width, p.height);
}

void platformPresent()
{
    if (!state.window || !state.glContext)
        return;
    clearBorders();
    SDL_GL_SwapWindow(state.window);
}

void platformCatchSignals()
{
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    catchProcessSignals();
    if (state.window)
        startSignalWatcher();
}

PlatformAreaPresent platformAreaPresent()
{
    return state.glContext ? areaPresentFound() : PlatformAreaPresent::WholeOnly;
}

void platformPresentArea(int x, int y, int width, int height)
{
    if (!state.window || !state.glContext)
        return;
    // A swap shows the whole back buffer, borders and all.
    if (areaPresentFound() != PlatformAreaPresent::CopyArea)
        clearBorders();
    if (!presentFoundArea(x, y, width, height))
        SDL_GL_SwapWindow(state.window);
}

namespace {

// The longest one wait of SDL's can be; a longer one is waited in turns.
constexpr Uint64 longestSdlWaitMs = INT32_MAX;

void bringWindowForward()
{
    if (!state.window)
        return;
    platformShowWindow();
    SDL_RaiseWindow(state.window);
}

// Answers what the signals asked for since the last look.
void takeSignalRequests()
{
    if (takeForwardRequest())
        bringWindowForward();
    if (takeEndRequest())
        queueSimple(PlatformMessageType::End);
}

// Takes in everything the window has sent by now.
void takeInPendingEvents()
{
    SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PollEvent(&event))
        translateEvent(event);
}

// While the pointer moves, the X server sends a hundred moves a second or
// more, and waking for each costs far more than handling it. So once a
// move has been handed over and nothing else waits, the wait runs its whole
// time without waking, and then everything sent meanwhile is taken in at
// once: the loop's next frame, the first moment anything could show, sees
// it all. Answers whether it waited.
bool waitOutPointerMoves(Uint64 timeoutMs)
{
    constexpr Uint64 longestMs = 100;
    if (!state.lastTakenWasMove || !state.window || !state.queue.empty() || timeoutMs == 0 ||
        timeoutMs > longestMs)
        return false;
    SDL_Delay(static_cast<Uint32>(timeoutMs));
    takeInPendingEvents();
    return true;
}

} // namespace

bool platformNextMessage(PlatformMessage& message, double timeoutSeconds)
{
    Uint64 start = SDL_GetTicks64();
    Uint64 timeoutMs = timeoutSeconds > 0.0 ? static_cast<Uint64>(std::ceil(timeoutSeconds * 1000.0)) : 0;
    timeoutMs = std::min(timeoutMs, settleIdleAudio()); // a quiet sound stream closes on time
    takeSignalRequests();
    if (waitOutPointerMoves(timeoutMs)) {
        timeoutMs = 0;
        takeSignalRequests();
    }
    while (state.queue.empty()) {
        SDL_Event event;
        Uint64 waited = SDL_GetTicks64() - start;
        bool got;
        if (!state.window) {
            // Nothing can arrive without a window: just let the time pass.
            if (waited < timeoutMs)
                SDL_Delay(static_cast<Uint32>(timeoutMs - waited));
            break;
        }
        if (waited < timeoutMs)
            got = SDL_WaitEventTimeout(&event, static_cast<int>(std::min(timeoutMs - waited, longestSdlWaitMs))) != 0;
        else
            got = SDL_PollEvent(&event) != 0;
        takeSignalRequests();
        if (!got) {
            if (!state.queue.empty())
                break;
            if (SDL_GetTicks64() - start >= timeoutMs)
                break;
            continue;
        }
        translateEvent(event);
    }
    if (state.queue.empty())
        return false;
    message = state.queue.front();
    state.queue.pop_front();
    state.lastTakenWasMove = message.type == PlatformMessageType::MouseMove;
    return true;
}

bool platformPointerPosition(int& x, int& y)
{
    if (!state.window || SDL_GetMouseFocus() != state.window)
        return false;
    int windowX = 0, windowY = 0;
    SDL_GetMouseState(&windowX, &windowY);
    toFramePixels(windowX, windowY, x, y);
    return true;
}

void platformPostMessage(const PlatformMessage& message)
{
    queueMessage(message);
}

std::size_t platformQueuedMessageCount()
{
    return state.queue.size();
}

void platformDiscardQueuedInput()
{
    if (state.window)
        takeInPendingEvents();
    std::deque<PlatformMessage> kept;
    for (const PlatformMessage& message : state.queue) {
        switch (message.type) {
        case PlatformMessageType::KeyDown:
            // A repeat belongs to a press already delivered (or discarded).
            if (!message.repeat)
                state.discardedKeys.push_back(discardKeyId(message));
            break;
        case PlatformMessageType::MouseDown:
            state.discardedButtons.push_back(message.button);
            break;
        case PlatformMessageType::Char:
            break;
        default:
            if (!isDiscardedRelease(message))
                kept.push_back(message);
            break;
        }
    }
    state.queue.swap(kept);
    state.droppingFollowingClicks = true;
}

bool platformSetClipboardText(const char* text)
{
    return text && SDL_SetClipboardText(text) == 0;
}

std::size_t platformClipboardText(char* buffer, std::size_t capacity)
{
    if (capacity == 0)
        return 0;
    buffer[0] = '\0';
    if (!SDL_HasClipboardText())
        return 0;
    // SDL hands over its own copy, an empty one on failure; it is freed in
    // every case.
    char* text = SDL_GetClipboardText();
    if (!text)
        return 0;
    std::size_t length = SDL_strlen(text);
    if (length > capacity - 1)
        length = capacity - 1;
    SDL_memcpy(buffer, text, length);
    buffer[length] = '\0';
    SDL_free(text);
    return length;
}

void platformSetCursor(PlatformCursor cursor)
{
    int index = cursor == PlatformCursor::IBeam ? 1 : 0;
    if (!state.cursors[index])
        state.cursors[index] = SDL_CreateSystemCursor(index ? SDL_SYSTEM_CURSOR_IBEAM : SDL_SYSTEM_CURSOR_ARROW);
    if (state.cursors[index])
        SDL_SetCursor(state.cursors[index]);
    state.cursor = cursor;
}

PlatformCursor platformCursor()
{
    return state.cursor;
}

void platformBeep()
{
    playBeep();
}

void* platformWindowHandle()
{
    return state.window;
}

bool platformX11Window(void*& display, unsigned long& window)
{
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (state.window && SDL_GetWindowWMInfo(state.window, &info) && info.subsystem == SDL_SYSWM_X11) {
        display = info.info.x11.display;
        window = info.info.x11.window;
        return true;
    }
#endif
    display = nullptr;
    window = 0;
    return false;
}

bool platformShowMessageBox(const char* title, const char* text)
{
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, text, state.window) == 0;
}

std::string platformProgramFolder()
{
    char* path = SDL_GetBasePath();
    std::string folder = path ? path : "";
    SDL_free(path);
    return folder;
}
