// The application object: the life of the program, the splash timing and
// the routing of input and drawing by state.
#include "app/sudoku.h"

#include "display/display.h"
#include "base/frame_requests.h"
#include "app/start_options.h"
#include "profile/game_options.h"
#include "base/utilities.h"

float splashStart = 0.0f;

namespace {

constexpr float splashSeconds = 2.0f;

} // namespace

Sudoku::Sudoku()
{
    options = loadGameOptions();
    // A kind or difficulty from the command line counts as the player's
    // choice: it is stored with the profile.
    if (startOptions.kind >= 0)
        profile.kind = static_cast<int8_t>(startOptions.kind);
    if (startOptions.difficulty >= 0)
        profile.difficulty = static_cast<int8_t>(startOptions.difficulty);
    if (!profile.soundOption)
        disableSound();
    // Every screen draws by state: a change of state is a new picture.
    watchPictureValue(&state);
    // Full screen left or entered through the window manager is the
    // player's choice too.
    setFullScreenFollower([](void* self, bool fullScreen) {
        static_cast<Sudoku*>(self)->profile.fullScreenOption = fullScreen ? 1 : 0;
    }, this);
    createWindow(KtString("Umbergrid"), 800, 600, 32, 15);
    if (profile.fullScreenOption)
        enterFullScreen();
    state = StateSplash;
    runLoop();
    destroyWindow();
    setFullScreenFollower(nullptr, nullptr);
    watchPictureValue(nullptr);
}

// Members go in reverse order of construction; the profile saves itself
// when its turn comes, after the media are released.
Sudoku::~Sudoku()
{
    clearUndoSteps();
}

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
}

void Sudoku::onMouseDown(int x, int y, int button)
{
    mouseHeld = true;
    mousePos.set(x, y);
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
    // A release whose press went to a dialog (closed since) is not for the
    // screens.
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
    profile.fullScreenOption = displayState.fullScreen || displayState.restoreFullScreen ? 1 : 0;
    if (state != StateSplash)
        return;
    if (splashStart == 0.0f) {
        splashStart = getSeconds();
        loadAssets();
    } else if (getSeconds() - splashStart >= splashSeconds) {
        state = StateMenu;
        splashStart = 0.0f;
        splashSprite.release(); // never shown again: its textures go
    }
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

