// The window, its GL display and modes, the window procedure and the
// re-entrant main loop. The loop blocks while it waits: for a message, at
// most until the next frame is due. A frame is due at the loop's pace, but
// only when something asks for one: a message, a change of the picture, a
// timed request of it, or work a layer's onFrame asked for. A due frame runs
// every layer's onFrame, but draws and presents only when the picture may
// have changed, and when it changed only inside an area asked for, redraws
// just that area over a kept copy of the last frame.
#include "display/display.h"

#include "display/frame_keeper.h"
#include "display/window_memory.h"
#include "display/picture_signature.h"
#include "base/frame_requests.h"
#include "base/kt_events.h"
#include "base/latin1_text.h"
#include "base/utilities.h"
#include "platform/platform.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

DisplayState displayState;

namespace {

FrameObserver frameObserver = nullptr;
// F11 went down and switched the window; its release is not the layers'.
bool fullScreenKeyHeld = false;
void* frameObserverContext = nullptr;
FullScreenFollower fullScreenFollower = nullptr;
void* fullScreenFollowerContext = nullptr;
bool drawingSkippedFrames = false;
// The window is minimised or hidden: out of the player's sight.
bool windowAway = false;

// Whether the pointer has moved since the frame presented last: a move
// changes the picture only through what the layers draw from the pointer's
// place, which the next due frame finds out from their drawing calls.
bool pointerMoved = false;

// The longest the loop waits for a message: when no frame is asked for, or
// when frames are off.
constexpr double idleWaitSeconds = 0.5;

// A copy of the frame presented last, for frames that redraw only an area
// where the window can show no area alone. Copying a frame costs about as
// much as drawing one, so a frame is kept only when it was itself due to
// area requests alone: the first tick of an idle clock is drawn whole and
// kept, the ticks after it redraw the clock. Any whole frame presented since
// makes the copy out of date.
FrameKeeper keptFrame;
bool keptFrameCurrent = false;

// While a frame redraws only an area: that area in GL coordinates
// (bottom-left origin), widened by a margin, outside which nothing drawn can
// reach a pixel of the frame's scissor box.
bool redrawingArea = false;
int32_t areaLeft = 0, areaBottom = 0, areaRight = 0, areaTop = 0;

// Scissor box and polygon test are both widened around the area asked for:
// the box by one client pixel, then out to whole drawable pixels; the test
// by three client pixels, which holds while a client pixel is at least half
// a drawable pixel wide.
constexpr int32_t scissorMargin = 1;
constexpr int32_t polygonMargin = 3;
constexpr double smallestScale = 0.5;

void setFixedGlState()
{
    const KtRect& screen = displayState.screenRect;
    platformApplyViewport();
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, screen.w, 0, screen.h, -32768, 32768);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

// An untextured quad over a client rectangle (top-left origin).
void drawFlatRect(float red, float green, float blue, float alpha, const KtRect& rect)
{
    const float colour[4] = {red, green, blue, alpha};
    if (recordDrawingCall(DrawingCall().add(colour), rect))
        return;
    int height = screenHeight();
    glDisable(GL_TEXTURE_2D);
    glColor4f(red, green, blue, alpha);
    glBegin(GL_QUADS);
    glVertex2i(rect.x, height - rect.y - rect.h);
    glVertex2i(rect.x + rect.w, height - rect.y - rect.h);
    glVertex2i(rect.x + rect.w, height - rect.y);
    glVertex2i(rect.x, height - rect.y);
    glEnd();
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    glEnable(GL_TEXTURE_2D);
}

void present()
{
    if (platformWindowVisible())
        platformPresent();
}

void notifyObserver(FrameEvent event)
{
    if (frameObserver)
        frameObserver(frameObserverContext, event);
}

// The scissor box of a client area (top-left origin) in the drawable's
// pixels, widened to whole pixels; false when the frame is drawn too small
// for the polygon test's margin to hold.
bool scissorBoxOf(const KtRect& area, PixelRect& box)
{
    const PixelRect viewport = currentViewport();
    const KtRect& screen = displayState.screenRect;
    if (screen.w <= 0 || screen.h <= 0)
        return false;
    const double sx = static_cast<double>(viewport.w) / screen.w;
    const double sy = static_cast<double>(viewport.h) / screen.h;
    if (sx < smallestScale || sy < smallestScale)
        return false;
    const int32_t bottom = screen.h - (area.y + area.h) - scissorMargin;
    const int32_t top = screen.h - area.y + scissorMargin;
    const auto x0 = static_cast<int32_t>(std::floor((area.x - scissorMargin) * sx));
    const auto x1 = static_cast<int32_t>(std::ceil((area.x + area.w + scissorMargin) * sx));
    const auto y0 = static_cast<int32_t>(std::floor(bottom * sy));
    const auto y1 = static_cast<int32_t>(std::ceil(top * sy));
    box.x = viewport.x + (x0 > 0 ? x0 : 0);
    box.y = viewport.y + (y0 > 0 ? y0 : 0);
    box.w = (x1 < viewport.w ? x1 : viewport.w) - (x0 > 0 ? x0 : 0);
    box.h = (y1 < viewport.h ? y1 : viewport.h) - (y0 > 0 ? y0 : 0);
    return box.w > 0 && box.h > 0;
}

// Whether the window shows an area presented alone, the rest as it was:
// then an area frame needs no copy of the last frame, since every screen
// starts its drawing with an opaque background that covers the area.
bool areaShownAlone()
{
    return platformAreaPresent() == PlatformAreaPresent::CopyArea;
}

// Whether the frame can be redrawn in the area only; if so, the scissor box
// of the area. Where a present shows the whole back buffer, the rest of it
// must first be the last frame again: the kept copy must be current.
bool canRedrawOnly(const KtRect& area, PixelRect& box)
{
    if (!areaShownAlone() && !(keptFrameCurrent && keptFrame.holdsViewport()))
        return false;
    return scissorBoxOf(area, box);
}

// Draws every layer for a frame that is presented, keeping its records.
void drawPresentedLayers()
{
    startPictureRecords();
    drawLayers();
    keepPresentedRecords();
    pointerMoved = false;
}

// Draws every layer inside the area and its scissor box only: over the kept
// copy of the last frame, whose box then takes the new pixels, unless the
// window shows the box alone.
void drawAreaOnly(const KtRect& area, const PixelRect& box)
{
    const bool shownAlone = areaShownAlone();
    if (!shownAlone)
        keptFrame.restore();
    glEnable(GL_SCISSOR_TEST);
    glScissor(box.x, box.y, box.w, box.h);
    const int32_t height = screenHeight();
    areaLeft = area.x - polygonMargin;
    areaRight = area.x + area.w + polygonMargin;
    areaBottom = height - (area.y + area.h) - polygonMargin;
    areaTop = height - area.y + polygonMargin;
    redrawingArea = true;
    drawPresentedLayers();
    redrawingArea = false;
    glDisable(GL_SCISSOR_TEST);
    if (!shownAlone)
        keptFrame.keepArea(box);
}

void presentArea(const PixelRect& box)
{
    if (platformWindowVisible())
        platformPresentArea(box.x, box.y, box.w, box.h);
}

// Draws every layer for a frame that is presented.
void drawForPresenting(FrameEvent event)
{
    startDrawnFrame();
    drawPresentedLayers();
    keptFrameCurrent = false;
    notifyObserver(event);
    present();
    ++displayState.framesDrawn;
}

// Draws a skipped frame for checking only: the picture of the very moment
// the frame was found unchanged, leaving the frame requests as they were.
void drawForChecking()
{
    FrameRequests requests = currentFrameRequests();
    drawLayers();
    restoreFrameRequests(requests);
}

// A frame whose picture changed only inside the area: redrawn there over
// the last frame and presented there when it can be, whole otherwise. When
// frames are checked, the whole picture of the same moment is drawn first
// for the observer to compare the window's contents with once the area
// frame is presented.
void drawAreaForPresenting(const KtRect& area)
{
    PixelRect box;
    const bool onlyArea = canRedrawOnly(area, box);
    if (drawingSkippedFrames && onlyArea) {
        drawForChecking();
        notifyObserver(FrameEvent::WholeForChecking);
    }
    startDrawnFrame();
    if (onlyArea) {
        drawAreaOnly(area, box);
        presentArea(box);
        ++displayState.framesDrawn;
        ++displayState.framesDrawnInArea;
        notifyObserver(FrameEvent::DrawnInArea);
        return;
    }
    drawPresentedLayers();
    // The next tick finds this frame kept, when it asks for one and needs it.
    keptFrameCurrent = currentFrameRequests().hasAreaRequest && !areaShownAlone();
    if (keptFrameCurrent)
        keptFrame.keepFrame();
    notifyObserver(FrameEvent::Drawn);
    present();
    ++displayState.framesDrawn;
}

void followPointerIfLayersChanged()
{
    if (displayState.followedStack != layerStackChanges())
        followPointer();
}

// After pointer moves, a frame is wanted only when the layers now draw
// something else than the frame presented last (a hover changed), and only
// where they do.
void settlePointerMoves()
{
    if (!pointerMoved)
        return;
    pointerMoved = false;
    KtRect area;
    const float now = getSeconds();
    if (frameWanted(now) && !frameChangesOnlyIn(now, area))
        return; // drawn whole anyway
    if (layersDrawOtherwise(area))
        requestAreaFrameAt(now, area);
}

void runDueFrame()
{
    startFrameWork();
    frameLayers();
    followPointerIfLayersChanged();
    if (drawingSkippedFrames)
        holdClock();
    settlePointerMoves();
    bool wanted = frameWanted(getSeconds());
    KtRect area;
    if (wanted && frameChangesOnlyIn(getSeconds(), area)) {
        drawAreaForPresenting(area);
        if (drawingSkippedFrames)
            releaseClock();
        return;
    }
    if (drawingSkippedFrames) {
        if (!wanted)
            drawForChecking();
        releaseClock();
    }
    if (wanted) {
        drawForPresenting(FrameEvent::Drawn);
    } else {
        notifyObserver(FrameEvent::Skipped);
    }
}

// Whether a frame must run now: a message, a change or a request of the
// picture, work a layer asked for, or the pointer moved since the last.
bool frameRunNeeded(float now)
{
    return pointerMoved || frameRunWanted(now);
}

// Seconds until the loop's pace allows the next frame; 0 when it does now.
double secondsToPace(float now)
{
    float period = 1.0f / displayState.framesPerSecond;
    float elapsed = now - displayState.lastFrameTime;
    return elapsed >= period ? 0.0 : period - elapsed;
}

// Seconds the loop may wait for a message: until the next frame is due, by
// the same single-precision tests that decide it, or for a while when none
// is asked for.
double secondsToNextFrame()
{
    if (displayState.framesPerSecond == 0)
        return idleWaitSeconds;
    const float now = getSeconds();
    const double untilPace = secondsToPace(now);
    if (frameRunNeeded(now))
        return untilPace;
    float moment = 0.0f;
    if (!nextRequestedMoment(moment))
        return idleWaitSeconds;
    return std::min(idleWaitSeconds, std::max(untilPace, static_cast<double>(moment - now)));
}

bool frameIsDue()
{
    if (displayState.framesPerSecond == 0)
        return false;
    const float now = getSeconds();
    return secondsToPace(now) == 0.0 && frameRunNeeded(now);
}

void activate(bool gained)
{
    if (gained) {
        if (!displayState.deactivated)
            return;
        if (displayState.restoreFullScreen) {
            enterFullScreen();
            displayState.restoreFullScreen = false;
        }
        activateLayers();
        displayState.deactivated = false;
    } else {
        if (displayState.deactivated)
            return;
        deactivateLayers();
        displayState.deactivated = true;
        if (displayState.fullScreen) {
            dropFullScreen();
            displayState.restoreFullScreen = true;
        }
    }
}

// The window manager made the window full screen, or took it out, itself:
// the game's state follows what the window now is.
void followFullScreen(bool fullScreen)
{
    displayState.fullScreen = fullScreen;
    displayState.restoreFullScreen = false;
    if (fullScreenFollower)
        fullScreenFollower(fullScreenFollowerContext, fullScreen);
    redraw();
}

// The layers hear once that the window went out of sight, and once that it
// came back; a window restored from a maximised size was never away.
void setWindowAway(bool away)
{
    if (away == windowAway)
        return;
    windowAway = away;
    if (away)
        hideLayers();
    else
        showLayers();
}

int keyCode(const PlatformMessage& message)
{
    return translateKey(message.virtualKey + (message.extended ? 1000 : 0));
}

// The window procedure's work for one message.
void handleMessage(const PlatformMessage& message)
{
    switch (message.type) {
    case PlatformMessageType::Redraw:
        noteWindowSize();
        redraw();
        break;
    case PlatformMessageType::FullScreenChanged:
        if (message.fullScreen != displayState.fullScreen)
            followFullScreen(message.fullScreen);
        break;
    case PlatformMessageType::ActivationGained:
        activate(true);
        break;
    case PlatformMessageType::ActivationLost:
        activate(false);
        break;
    case PlatformMessageType::WindowHidden:
        setWindowAway(true);
        break;
    case PlatformMessageType::WindowShown:
        setWindowAway(false);
        break;
    case PlatformMessageType::Close:
        endLoop();
        break;
    case PlatformMessageType::End:
        endEveryLoop();
        break;
    case PlatformMessageType::KeyDown:
        if (message.repeat)
            break;
        // F11 switches the window anywhere but where the player types.
        fullScreenKeyHeld = keyCode(message) == KeyF11 && !(topLayer() && topLayer()->takesTyping());
        if (fullScreenKeyHeld) {
            toggleFullScreen();
        } else {
            setKeyShift(message.shift);
            sendKeyDown(keyCode(message));
            setKeyShift(false);
        }
        break;
    case PlatformMessageType::KeyUp:
        // The layers never saw F11 go down; they do not see it go up.
        if (keyCode(message) == KeyF11 && fullScreenKeyHeld)
            fullScreenKeyHeld = false;
        else
            sendKeyUp(keyCode(message));
        break;
    case PlatformMessageType::Char:
        // Any letter goes to the layers, Latin-1 or not: the text box
        // refuses what it cannot keep, audibly.
        if (message.character >= 0 && message.character <= 0x10FFFF &&
            !isControlCharacter(static_cast<char32_t>(message.character)) && !message.repeat)
            sendChar(message.character);
        break;
    case PlatformMessageType::MouseMove:
        sendMouseMove(message.x, message.y);
        break;
    case PlatformMessageType::MouseDown:
        sendMouseDown(message.x, message.y, message.button);
        break;
    case PlatformMessageType::MouseUp:
        sendMouseUp(message.x, message.y, message.button);
        break;
    case PlatformMessageType::MouseWheel:
        sendMouseWheel(message.x, message.y, 0, message.wheelDirection);
        break;
    }
}

} // namespace

void createWindow(KtString title, int width, int height, int colourBits, int framesPerSecond)
{
    displayState.className = title;
    displayState.colourBits = colourBits;
    displayState.screenRect = KtRect(0, 0, width, height);
    displayState.framesPerSecond = framesPerSecond < 0 ? 10000 : framesPerSecond;
    displayState.framesDrawn = 0;
    displayState.framesDrawnInArea = 0;
    markPictureChanged();
    platformCreateWindow(title.c_str(), width, height);
    sizeWindowForStart(width, height);
    if (platformHasGlContext())
        setFixedGlState();
    centerWindow();
    clearScreen();
}

void destroyWindow()
{
    noteWindowSize();
    keepWindowSizeForNextStart();
    if (displayState.fullScreen)
        dropFullScreen();
    if (platformHasGlContext())
        keptFrame.release();
    keptFrameCurrent = false;
    platformDestroyWindow();
    displayState.className = static_cast<const char*>(nullptr);
    displayState.screenRect = KtRect();
    displayState.colourBits = 0;
    displayState.framesPerSecond = 0;
    displayState.loopDepth = 0;
    displayState.ending = false;
    displayState.fullScreen = false;
    displayState.deactivated = false;
    displayState.restoreFullScreen = false;
    displayState.pointer = KtPoint(-1, -1);
    windowAway = false;
}

void enterFullScreen()
{
    if (!platformHasWindow() || displayState.fullScreen)
        return;
    displayState.fullScreen = true;
    platformSetFullScreen(true);
    if (!platformWindowVisible())
        platformShowWindow();
    redraw();
}

void toggleFullScreen()
{
    if (displayState.fullScreen)
        leaveFullScreen();
    else
        enterFullScreen();
}

void leaveFullScreen()
{
    if (!platformHasWindow() || !displayState.fullScreen)
        return;
    // Back where the player had it: the platform puts the window back at
    // its place and size.
    displayState.fullScreen = false;
    platformSetFullScreen(false);
    if (!platformWindowVisible())
        platformShowWindow();
    redraw();
}

void dropFullScreen()
{
    if (!platformHasWindow() || !displayState.fullScreen)
        return;
    displayState.fullScreen = false;
    platformSetFullScreen(false);
    // Out of the way until activation brings full screen back; minimised
    // rather than hidden so that the player can always reach it again.
    platformMinimizeWindow();
}

bool inFullScreen()
{
    return displayState.fullScreen;
}

bool fullScreenChosen()
{
    return displayState.fullScreen || displayState.restoreFullScreen;
}

KtRect screenArea()
{
    return displayState.screenRect;
}

void centerWindow()
{
    platformCenterWindow();
}

void clearScreen()
{
    if (platformHasGlContext())
        drawFlatRect(0.0f, 0.0f, 0.0f, 1.0f, displayState.screenRect);
}

void fillRect(KtColour colour, KtRect rect)
{
    if (platformHasGlContext())
        drawFlatRect(colour.red(), colour.green(), colour.blue(), colour.alpha(), rect);
}

void redraw()
{
    drawForPresenting(FrameEvent::Redrawn);
}

void runLoop()
{
    if (displayState.ending)
        return;
    int level = ++displayState.loopDepth;
    if (platformHasWindow() && !platformWindowVisible())
        platformShowWindow();
    while (level <= displayState.loopDepth) {
        followPointerIfLayersChanged();
        PlatformMessage message;
        if (platformNextMessage(message, secondsToNextFrame()))
            windowProc(message);
        if (frameIsDue()) {
            displayState.lastFrameTime = getSeconds();
            runDueFrame();
        }
    }
}

void endLoop()
{
    if (displayState.loopDepth > 1)
        displayState.loopDepth -= 1;
    else if (displayState.loopDepth == 1 && queryCloseLayers())
        displayState.loopDepth -= 1;
}

void endEveryLoop()
{
    displayState.ending = true;
    displayState.loopDepth = 0;
}

bool programEnding()
{
    return displayState.ending;
}

void discardQueuedInput()
{
    platformDiscardQueuedInput();
}

// A layer that came or went marked the picture changed already, and this
// runs before that frame is judged: the move's effect shows in it.
void followPointer()
{
    displayState.followedStack = layerStackChanges();
    int x = 0, y = 0;
    if (platformPointerPosition(x, y))
        displayState.pointer = KtPoint(x, y);
    else if (displayState.pointer.x < 0)
        return;
    sendMouseMove(displayState.pointer.x, displayState.pointer.y);
}

void windowProc(const PlatformMessage& message)
{
    switch (message.type) {
    case PlatformMessageType::MouseMove:
    case PlatformMessageType::MouseDown:
    case PlatformMessageType::MouseUp:
        // The top layer learns the pointer's place from the message itself.
        displayState.pointer = KtPoint(message.x, message.y);
        displayState.followedStack = layerStackChanges();
        break;
    default:
        break;
    }
    // A pointer move is judged by what the layers then draw (see
    // settlePointerMoves), not taken as a change of the picture.
    if (message.type == PlatformMessageType::MouseMove) {
        handleMessage(message);
        pointerMoved = true;
        followPointerIfLayersChanged();
        return;
    }
    // Whatever the handler changes, before a loop it runs or after it.
    markPictureChanged();
    handleMessage(message);
    followPointerIfLayersChanged();
    markPictureChanged();
}

int32_t loopDepth()
{
    return displayState.loopDepth;
}

int screenHeight()
{
    return displayState.screenRect.h;
}

bool outsideRedrawnArea(int32_t left, int32_t bottom, int32_t right, int32_t top)
{
    return redrawingArea && (right <= areaLeft || left >= areaRight || top <= areaBottom || bottom >= areaTop);
}

int frameRate()
{
    return displayState.framesPerSecond;
}

void* windowHandle()
{
    return platformWindowHandle();
}

void setFrameObserver(FrameObserver observer, void* context)
{
    frameObserver = observer;
    frameObserverContext = context;
}

void setFullScreenFollower(FullScreenFollower follower, void* context)
{
    fullScreenFollower = follower;
    fullScreenFollowerContext = context;
}

void setDrawSkippedFrames(bool draw)
{
    drawingSkippedFrames = draw;
}
