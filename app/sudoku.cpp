// The application object: the life of the program, the splash timing and
// the routing of input and drawing by state to the menu and play screens.
#include "app/sudoku.h"

#include "display/display.h"
#include "base/frame_requests.h"
#include "app/start_options.h"
#include "profile/game_options.h"
#include "base/utilities.h"
#include "layout/screen_layout.h"
#include "menus/save_failure.h"
#include "platform/platform.h"
#include "stats/calendar_day.h"

float splashStart = 0.0f;

namespace {

constexpr float splashSeconds = 2.0f;

} // namespace

Sudoku::Sudoku() : menuScreen(*this, profile, levelRecord), playScreen(*this, *this, profile, levelRecord, state, *this),
      entryScreen(*this, playScreen)
{
    options = loadGameOptions();
    // A kind or difficulty from the command line counts as the player's
    // choice: it is stored with the profile.
    if (startOptions.kind >= 0)
        profile.kind = static_cast<int8_t>(startOptions.kind);
    if (startOptions.difficulty >= 0)
        chooseLevel(profile, levelRecord, static_cast<Difficulty>(startOptions.difficulty));
    if (!profile.soundOption)
        disableSound();
    // Every screen draws by state: a change of state is a new picture.
    watchPictureValue(&state);
    // Full screen left or entered through the window manager is the
    // player's choice too.
    setFullScreenFollower([](void* self, bool fullScreen) {
        static_cast<Sudoku*>(self)->keepFullScreenOption(fullScreen);
    }, this);
    createWindow(KtString("Umbergrid"), layout::screenWidth, layout::screenHeight, 32, 15);
    windowShown = platformHasWindow() && platformHasGlContext();
    if (windowShown) {
        if (profile.fullScreenOption)
            enterFullScreen();
        state = StateSplash;
        if (startOptions.puzzleStock)
            playScreen.openStock();
        runLoop();
        // A puzzle still searched for is given up: the game kept before
        // stays as it was.
        playScreen.stopLoading();
        playScreen.closeStock();
        // Quitting, closing the window or a signal on the play screen: the
        // game is kept for the next start.
        playScreen.keepGame(true);
    }
    playScreen.keptGameWriter.finish();
    destroyWindow();
    setFullScreenFollower(nullptr, nullptr);
    watchPictureValue(nullptr);
}

// Members go in reverse order of construction: the screens' media are
// released first, then the profile saves itself.
Sudoku::~Sudoku() = default;

void Sudoku::onDraw()
{
    // The menu offers the game on hold, with the kind, level and time it
    // was kept with.
    menuScreen.continueOffer.shown = playScreen.gameOnHold;
    menuScreen.continueOffer.kind = static_cast<int>(kind);
    menuScreen.continueOffer.level = static_cast<int>(difficulty);
    menuScreen.continueOffer.playedMilliseconds = playScreen.heldInfo.playedMilliseconds;
    menuScreen.dailyRun = statistics.dailyRun.currentOn(today());
    switch (state) {
    case StateSplash:
        if (splashSprite.isEmpty())
            splashSprite.load(KtString("splash.png"));
        splashSprite.draw();
        if (splashStart != 0.0f)
            requestFrameAt(splashStart + splashSeconds); // the menu follows

        break;
    case StateMenu:
        menuScreen.draw();
        break;
    case StateLoading:
        if (loadingOverEntry)
            entryScreen.draw();
        else
            menuScreen.draw();
        loadingSprite.draw();
        playScreen.drawLoadingProgress();
        break;
    case StatePlaying:
        playScreen.draw();
        break;
    case StateEntry:
        entryScreen.draw();
        break;
    default:
        break;
    }
}

bool Sudoku::onCloseQuery()
{
    return state == StatePlaying ? confirmExit() : true;
}

void Sudoku::onKeyDown(int code)
{
    // Ctrl+V plays the clipboard's puzzle from the menu and the board; a
    // text box open in a dialog takes its keys before they come here, and
    // the menu's code box while it has the focus.
    const bool typing = state == StateMenu && menuScreen.codeBoxTyping();
    if ((state == StatePlaying || state == StateMenu) && !typing && isKeyDown(KeyCtrl) && code == KeyA + ('V' - 'A')) {
        pastePuzzle();
        return;
    }
    if (state == StateEntry)
        issueEntryCommand(entryScreen.commandForKey(code));
    else if (state == StatePlaying)
        playScreen.keyDown(code);
    else if (state == StateMenu) {
        int choice = 0;
        const MenuCommand command = menuScreen.commandForKey(code, choice);
        issueMenuCommand(command, choice);
    }
    else
        skipSplash();
}

void Sudoku::onChar(int ch)
{
    if (state == StateMenu)
        menuScreen.charTyped(ch);
}

void Sudoku::onKeyUp(int)
{
    if (state == StateMenu)
        menuScreen.keyReleased();
}

void Sudoku::onMouseDoubleClick(int x, int y, int)
{
    if (state == StateMenu)
        menuScreen.mouseDoubleClicked(x, y);
}

void Sudoku::onMouseDown(int x, int y, int button)
{
    mousePos.set(x, y);
    // A press that ends the splash does nothing else, and its release finds
    // no press of the screens' own.
    if (skipSplash())
        return;
    // While the loading picture is up a press acts on nothing, and its
    // release neither.
    if (state == StateLoading)
        return;
    mouseHeld = true;
    pressPos.set(x, y);
    if (state == StateMenu) {
        int choice = 0;
        const MenuCommand command = menuScreen.commandAtPress(x, y, choice);
        issueMenuCommand(command, choice);
    } else if (state == StatePlaying) {
        playScreen.mouseDown(x, y, button);
    } else if (state == StateEntry) {
        issueEntryCommand(entryScreen.commandAtPress(x, y));
    }
}

void Sudoku::onMouseMove(int x, int y)
{
    mousePos.set(x, y);
    if (state == StatePlaying && mouseHeld)
        playScreen.mouseMove(x, y);
    if (state == StateMenu)
        menuScreen.mouseMoved(x, y);
}

void Sudoku::onMouseUp(int x, int y, int)
{
    mousePos.set(x, y);
    // A release whose press went to a dialog (closed since) or ended the
    // splash is not for the screens.
    const bool pressedHere = mouseHeld;
    mouseHeld = false;
    menuScreen.mouseReleased();
    if (!pressedHere)
        return;
    if (state == StateMenu)
        issueMenuCommand(menuScreen.commandAtRelease(x, y));
    else if (state == StatePlaying)
        playScreen.mouseUp(x, y);
    else if (state == StateEntry)
        issueEntryCommand(entryScreen.commandAtRelease(x, y));
}

void Sudoku::onFrame()
{
    // F11 may have switched the window: the profile keeps what the display
    // does (a full screen dropped while the window is inactive still counts).
    keepFullScreenOption(fullScreenChosen());
    playScreen.keepRunningTime();
    if (state == StateMenu)
        menuScreen.frame();
    tellFailedKeep();
    // Not from inside a dialog's loop: the new game waits until it is gone.
    if (loopDepth() == 1)
        playScreen.loadingFrame();
    if (state != StateSplash)
        return;
    if (splashStart == 0.0f) {
        splashStart = getSeconds();
        loadAssets();
    } else if (getSeconds() - splashStart >= splashSeconds) {
        leaveSplash();
    }
}

// The kept game failing to be saved (a full disk, a read-only folder) is
// told in the game, not only on the standard error stream: once for every
// run of failing saves, when no other dialog is open, with the clock
// stopped meanwhile.
void Sudoku::tellFailedKeep()
{
    StoreFailure failure;
    if (state == StateSplash || loopDepth() != 1 ||
        !playScreen.keptGameWriter.newFailure(failure.file, failure.reason))
        return;
    const bool playing = state == StatePlaying;
    if (playing)
        playScreen.stopClock();
    tellFailure(mainFont, "dialog_game_not_saved.png", failure);
    if (playing)
        playScreen.resumeClock();
}

void Sudoku::leaveSplash()
{
    state = StateMenu;
    splashStart = 0.0f;
    splashSprite.release(); // never shown again: its textures go
    if (!playScreen.offerKeptGame())
        tellFailure(mainFont, "dialog_game_refused.png", playScreen.keptGameRefusal);
    // The puzzle the command line names, once.
    if (!startPuzzle.empty()) {
        const std::string puzzle = startPuzzle;
        startPuzzle.clear();
        playPuzzleText(puzzle, PuzzleOrigin::Typed);
    }
}

bool Sudoku::skipSplash()
{
    // Loading starts the splash's time, and blocks until it is done.
    if (state != StateSplash || splashStart == 0.0f)
        return false;
    leaveSplash();
    return true;
}

// A changed setting is saved at once.
void Sudoku::keepFullScreenOption(bool fullScreen)
{
    const uint8_t option = fullScreen ? 1 : 0;
    if (profile.fullScreenOption == option)
        return;
    profile.fullScreenOption = option;
    profile.save();
}

void Sudoku::onHide()
{
    playScreen.windowHidden();
}

// A dialog opened while the window was away (the exit question of a close)
// stopped the clock itself and lets it run on when it ends.
void Sudoku::onShow()
{
    if (playScreen.pauseOnReturn() && topLayer() == this)
        playScreen.pauseGame();
}
