// The one window of the game: its GL display with the fixed 2D state,
// windowed and full-screen modes, presenting frames, the translation of
// window messages into layer events, and the re-entrant main loop.
#pragma once

#include "base/kt_string.h"
#include "base/kt_types.h"

#include <cstdint>

struct PlatformMessage;

// All state of the display, one program-wide record.
struct DisplayState {
    int32_t colourBits = 0;       // colour depth asked for full screen
    int32_t framesPerSecond = 0;  // frame rate of runLoop; 0 means no frames
    int32_t loopDepth = 0;        // runLoop calls in progress
    bool fullScreen = false;
    bool deactivated = false;     // activation lost and not regained
    bool restoreFullScreen = false; // full screen dropped on deactivation
    bool ending = false;          // every loop was ended unasked; no new one runs
    KtString className;           // also the window title
    KtRect screenRect;            // the client area, (0, 0, 800, 600)
    float lastFrameTime = 0.0f;   // getSeconds() at the last frame
    long framesDrawn = 0;         // frames drawn and presented in this run
    long framesDrawnInArea = 0;   // of those, redrawn only in an area
    KtPoint pointer{-1, -1};      // where the last pointer message put it
    unsigned followedStack = 0;   // layerStackChanges() when the pointer was last followed
};

// The display's own record: read through the questions below outside the
// display.
extern DisplayState displayState;

// The window fills the screen.
bool inFullScreen();
// Full screen is the player's choice: the window fills the screen, or did
// until it lost activation and will again when it comes back.
bool fullScreenChosen();
// The client area, (0, 0, 800, 600).
KtRect screenArea();

void createWindow(KtString title, int width, int height, int colourBits, int framesPerSecond);
void destroyWindow();
void enterFullScreen();
void leaveFullScreen();
// Full screen to window or back (F11).
void toggleFullScreen();
void dropFullScreen();
void centerWindow();

// Black over the whole client area; nothing is presented.
void clearScreen();
// An untextured rectangle in client coordinates; alpha below 255 blends.
void fillRect(KtColour colour, KtRect rect);

// Draws every layer now and presents the frame.
void redraw();
// Runs a (nested) loop until endLoop ends it.
void runLoop();
// Ends the innermost loop; the outermost one only if every layer agrees.
void endLoop();
// Ends every loop at once, dialogs' included, without asking any layer, and
// lets no loop run again until the window is destroyed: the program ends
// (a signal asked it to). What runs after a loop returns goes on as when
// the loop was closed.
void endEveryLoop();
bool programEnding();
// How many runLoop calls are in progress: 1 in the main screen's loop, one
// more for each dialog's loop inside it.
int32_t loopDepth();

// Drops the key presses, characters and button presses that queued up while
// the program was blocked (generating a puzzle, a button's pause), with
// their releases, so they cannot act on the screen that follows.
void discardQueuedInput();

// Tells the top layer where the pointer really is (a move there), as the
// platform says or, when the window does not have the pointer, as the last
// pointer message said. The loop does so whenever a layer came or went, so
// that after a dialog or a change of screen no hover stays where the
// pointer was before.
void followPointer();

// Handles one message the way the window would. The loop calls it; tests
// use it to drive the game through the same path.
void windowProc(const PlatformMessage& message);

int screenHeight();
// While a frame redraws only an area of the last one: whether a polygon (GL
// coordinates of the client area, bottom-left origin, right and top edges
// outside) lies so far outside that area that it cannot touch a redrawn
// pixel, so drawing it can be left out. Always false in a whole frame.
bool outsideRedrawnArea(int32_t left, int32_t bottom, int32_t right, int32_t top);
int frameRate();
// An opaque handle of the window, or null when there is none.
void* windowHandle();

// What the frame observer hears, for every frame of the loop and every
// redraw. A drawn frame is told before it is presented, so it can be read
// back; an area frame after, so that what the window shows can be.
enum class FrameEvent {
    Drawn,   // a due frame of the loop, drawn
    Skipped, // a due frame of the loop whose picture cannot have changed
    Redrawn, // drawn at once by redraw()
    // A due frame of the loop, redrawn and presented only where it changed;
    // the back buffer may hold no more than that area of the frame.
    DrawnInArea,
    // Only while frames are checked: the whole picture of the moment an
    // area frame is about to be drawn at, in the back buffer to compare
    // that frame with. It is never presented.
    WholeForChecking,
};
// Only the test harness and the benchmarks set one.
using FrameObserver = void (*)(void* context, FrameEvent event);
void setFrameObserver(FrameObserver observer, void* context);

// Told when the window manager makes the window full screen or takes it out
// of full screen itself, after displayState follows; the application keeps
// the player's option in step.
using FullScreenFollower = void (*)(void* context, bool fullScreen);
void setFullScreenFollower(FullScreenFollower follower, void* context);

// For checking that no skipped frame would have shown anything new: every
// skipped frame is drawn all the same, with the clock held at the moment it
// was found unchanged, and left in the back buffer unpresented for the
// observer to compare with the last frame presented.
void setDrawSkippedFrames(bool draw);
