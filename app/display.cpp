// The window, its GL display and modes, the window procedure and the
// re-entrant main loop. The loop blocks while it waits: for a message, at
// most until the next frame is due. A due frame always runs every layer's
// onFrame, but draws and presents only when the picture may have changed.
#include "app/display.h"

#include "app/frame_requests.h"
#include "app/kt_events.h"
#include "app/utilities.h"
#include "platform/platform.h"

#include <GL/gl.h>

#include <cctype>

DisplayState displayState;

namespace {

FrameObserver frameObserver = nullptr;
void* frameObserverContext = nullptr;
bool drawingSkippedFrames = false;

// How long the loop waits for a message when no frames are due at all.
constexpr double idleWaitSeconds = 0.5;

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

// Draws every layer for a frame that is presented.
void drawForPresenting(FrameEvent event)
{
    startDrawnFrame();
    drawLayers();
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

void runDueFrame()
{
    frameLayers();
    if (drawingSkippedFrames)
        holdClock();
    bool wanted = frameWanted(getSeconds());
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

// Seconds until the next frame is due, by the same single-precision test
// that decides it; 0 when it is due now.
double secondsToNextFrame()
{
    if (displayState.framesPerSecond == 0)
        return idleWaitSeconds;
    float period = 1.0f / displayState.framesPerSecond;
    float elapsed = getSeconds() - displayState.lastFrameTime;
    return elapsed >= period ? 0.0 : period - elapsed;
}

bool frameIsDue()
{
    return displayState.framesPerSecond != 0 &&
           getSeconds() - displayState.lastFrameTime >= 1.0f / displayState.framesPerSecond;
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

int keyCode(const PlatformMessage& message)
{
    return translateKey(message.virtualKey + (message.extended ? 1000 : 0));
}

// The window procedure's work for one message.
void handleMessage(const PlatformMessage& message)
{
    switch (message.type) {
    case PlatformMessageType::Redraw:
        redraw();
        break;
    case PlatformMessageType::ActivationGained:
        activate(true);
        break;
    case PlatformMessageType::ActivationLost:
        activate(false);
        break;
    case PlatformMessageType::Close:
        endLoop();
        break;
    case PlatformMessageType::KeyDown:
        if (!message.repeat)
            sendKeyDown(keyCode(message));
        break;
    case PlatformMessageType::KeyUp:
        sendKeyUp(keyCode(message));
        break;
    case PlatformMessageType::Char:
        if (message.character >= 0 && message.character <= 255 && std::isprint(message.character) &&
            !message.repeat)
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
    markPictureChanged();
    platformCreateWindow(title.c_str(), width, height);
    if (platformHasGlContext())
        setFixedGlState();
    centerWindow();
    clearScreen();
}

void destroyWindow()
{
    if (displayState.fullScreen)
        dropFullScreen();
    platformDestroyWindow();
    displayState.className = static_cast<const char*>(nullptr);
    displayState.screenRect = KtRect();
    displayState.colourBits = 0;
    displayState.framesPerSecond = 0;
    displayState.loopDepth = 0;
    displayState.fullScreen = false;
    displayState.deactivated = false;
    displayState.restoreFullScreen = false;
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

void leaveFullScreen()
{
    if (!platformHasWindow() || !displayState.fullScreen)
        return;
    displayState.fullScreen = false;
    platformSetFullScreen(false);
    centerWindow();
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
    centerWindow();
    // Out of the way until activation brings full screen back; minimised
    // rather than hidden so that the player can always reach it again.
    platformMinimizeWindow();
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
    int level = ++displayState.loopDepth;
    if (platformHasWindow() && !platformWindowVisible())
        platformShowWindow();
    while (level <= displayState.loopDepth) {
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

void discardQueuedInput()
{
    platformDiscardQueuedInput();
}

void windowProc(const PlatformMessage& message)
{
    // Whatever the handler changes, before a loop it runs or after it.
    markPictureChanged();
    handleMessage(message);
    markPictureChanged();
}

int screenHeight()
{
    return displayState.screenRect.h;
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

void setDrawSkippedFrames(bool draw)
{
    drawingSkippedFrames = draw;
}
