// The application object: the life of the program, the splash timing and
// the routing of input and drawing by state.
#include "app/sudoku.h"

#include "display/display.h"
#include "base/frame_requests.h"
#include "app/start_options.h"
#include "profile/game_options.h"
#include "base/utilities.h"
#include "layout/screen_layout.h"
#include "play/saved_game.h"
#include "platform/platform.h"

float splashStart = 0.0f;

namespace {

constexpr float splashSeconds = 2.0f;

} // namespace

Sudoku::Sudoku() : keptGameWriter(savedGameFileName)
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
        runLoop();
        // Quitting, closing the window or a signal on the play screen: the
        // game is kept for the next start.
        keepGame(true);
    }
    keptGameWriter.finish();
    destroyWindow();
    setFullScreenFollower(nullptr, nullptr);
    watchPictureValue(nullptr);
}

// Members go in reverse order of construction; the profile saves itself
// when its turn comes, after the media are released.
Sudoku::~Sudoku() = default;

void Sudoku::onDraw()
{
    switch (state) {
    case StateSplash:
        if (splashSprite.isEmpty())
            splashSprite.load(KtString("splash.png"));
        splashSprite.draw();
        if (splashStart != 0.0f)
            requestFrameAt(splashStart + splashSeconds); // the menu follows

        break;
    case StateMenu:
        drawMenu();
        break;
    case StateLoading:
        drawMenu();
        loadingSprite.draw();
        break;
    case StatePlaying:
        drawBoard();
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
    if (state == StatePlaying)
        playKeyDown(code);
    else if (state == StateMenu)
        menuKeyDown(code);
    else
        skipSplash();
}

void Sudoku::onMouseDown(int x, int y, int button)
{
    mousePos.set(x, y);
    // A press that ends the splash does nothing else, and its release finds
    // no press of the screens' own.
    if (skipSplash())
        return;
    mouseHeld = true;
    pressPos.set(x, y);
    if (state == StateMenu)
        menuMouseDown(x, y, button);
    else if (state == StatePlaying)
        playMouseDown(x, y, button);
}

void Sudoku::onMouseMove(int x, int y)
{
    mousePos.set(x, y);
}

void Sudoku::onMouseUp(int x, int y, int button)
{
    mousePos.set(x, y);
    // A release whose press went to a dialog (closed since) or ended the
    // splash is not for the screens.
    const bool pressedHere = mouseHeld;
    mouseHeld = false;
    if (!pressedHere)
        return;
    if (state == StateMenu)
        menuMouseUp(x, y, button);
    else if (state == StatePlaying)
        playMouseUp(x, y);
}

void Sudoku::onFrame()
{
    // F11 may have switched the window: the profile keeps what the display
    // does (a full screen dropped while the window is inactive still counts).
    keepFullScreenOption(displayState.fullScreen || displayState.restoreFullScreen);
    keepRunningTime();
    if (state != StateSplash)
        return;
    if (splashStart == 0.0f) {
        splashStart = getSeconds();
        loadAssets();
    } else if (getSeconds() - splashStart >= splashSeconds) {
        leaveSplash();
    }
}

void Sudoku::leaveSplash()
{
    state = StateMenu;
    splashStart = 0.0f;
    splashSprite.release(); // never shown again: its textures go
    offerKeptGame();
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

void Sudoku::drawButton(const KtSprite images[3], const KtRect& rect) const
{
    int image = 0;
    if (mouseHeld && rect.contains(pressPos) && rect.contains(mousePos))
        image = 1;
    else if (rect.contains(mousePos))
        image = 2;
    images[image].drawAt(rect.x, rect.y);
}

