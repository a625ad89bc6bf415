// The game-over flow of a solved board: the clock stops, a qualifying time
// of an unhinted game filed and saved at once, the finishing sound and the
// game-over picture, the time named by the name the player types, the
// profile saved, and the question whether to play again.
#include "menus/game_over.h"

#include "display/display.h"
#include "base/frame_requests.h"
#include "app/sudoku.h"
#include "base/utilities.h"
#include "layout/screen_layout.h"
#include "profile/best_times.h"
#include "widgets/dialog_buttons.h"
#include "widgets/kt_dialog.h"
#include "widgets/kt_textbox.h"

namespace {

const KtColour nameFill(0xFFE46730);
const KtColour nameSelection(0x80808080);

// The name entry, starting with the name entered last, wholly selected.
KtString askPlayerName(const KtFont& font, const char* lastName)
{
    KtTextbox box(&font, nameFill, nameSelection, KtString::fromText(lastName), layout::nameTextbox);
    KtButton done = dialogButton(layout::singleButton, "done");
    return showTextDialog(KtString::fromText(dialogBackgroundFile), KtString("dialog_textbox.png"), done, box);
}

} // namespace

GameOverLayer::GameOverLayer(bool hinted)
    : startTime(getSeconds()), loopLevel(loopDepth() + 1)
{
    picture.load(KtString("game_over.png"));
    if (hinted)
        hintedLine.load(KtString("game_over_hinted.png"));
}

void GameOverLayer::onDraw()
{
    const float t = getSeconds() - startTime;
    if (t >= gameOverBlinkSeconds || static_cast<int>(2.0f * t) % 2 == 1) {
        picture.draw();
        hintedLine.draw();
    }
    // While it blinks, the picture shows or hides at every half second.
    if (t < gameOverBlinkSeconds)
        requestFrameAt(startTime + (static_cast<int>(2.0f * t) + 1) * 0.5f);
}

// Only the loop the layer was built for is ended: when the window's close
// has ended it already, no other loop may go in its place.
void GameOverLayer::onFrame()
{
    if (getSeconds() - startTime < gameOverSeconds) {
        requestFrameWorkAt(startTime + gameOverSeconds); // the frame that ends it
        return;
    }
    if (loopDepth() == loopLevel)
        endLoop();
}

// A qualifying time is filed at once under the name entered last, and the
// solved game is given up only once the stored profile holds it: a kill at
// any moment leaves the time filed or the game kept. The name the player
// then types renames the entry.
void Sudoku::finishGame()
{
    const float elapsed = getSeconds() - clock.startTime;
    clock.finish(getSeconds());
    // A hinted game files no time, however fast.
    const BestPlaces best = bestPlacesOf(profile, levelRecord, profile.kind, levelInForce(profile, levelRecord));
    const bool qualifies = !hintUsed && qualifiesForBestTimes(best, elapsed);
    const int place = qualifies ? fileBestTime(best, profile, elapsed, profile.playerName) : 0;
    bool filedAndKept = true;
    if (qualifies) {
        const bool laterLevelsKept = saveLevelRecord(levelRecord);
        filedAndKept = profile.save() && laterLevelsKept;
    }
    if (filedAndKept)
        dropKeptGame();
    finishSound.play();
    redraw();
    {
        GameOverLayer gameOver(hintUsed);
        runLoop();
    }
    // The release of the press that solved the board went to the layer: the
    // screens must not go on drawing their buttons as held.
    mouseHeld = false;
    if (qualifies) {
        const KtString name = askPlayerName(mainFont, profile.playerName);
        nameBestTime(best, profile, place, name.text());
    }
    saveProfile();
    dropKeptGame();
    if (askYesNo("dialog_again.png") == 1)
        startNewGame();
    else
        state = StateMenu;
}
