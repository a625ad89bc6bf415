// The game-over picture of a solved board with its finishing sound, the
// entry of the name a best time is filed under, and the question whether
// to play again.
#include "menus/game_over.h"

#include "display/display.h"
#include "base/frame_requests.h"
#include "base/utilities.h"
#include "layout/screen_layout.h"
#include "widgets/dialog_buttons.h"
#include "widgets/kt_dialog.h"
#include "widgets/kt_textbox.h"

namespace {

const KtColour nameFill(0xFFE46730);
const KtColour nameSelection(0x80808080);

} // namespace

// The name entry, starting with the name entered last, wholly selected.
KtString askPlayerName(const KtFont& font, const char* lastName)
{
    KtTextbox box(&font, nameFill, nameSelection, KtString::fromText(lastName), layout::nameTextbox);
    KtButton done = dialogButton(layout::singleButton, "done");
    return showTextDialog(KtString::fromText(dialogBackgroundFile), KtString("dialog_textbox.png"), done, box);
}

GameOverLayer::GameOverLayer(const char* noTimePicture)
    : startTime(getSeconds()), loopLevel(loopDepth() + 1)
{
    picture.load(KtString("game_over.png"));
    if (noTimePicture)
        hintedLine.load(KtString::fromText(noTimePicture));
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

void showGameOver(NoTimeReason noTime, KtSound& finishSound, ScreenKit& kit)
{
    finishSound.play();
    redraw();
    {
        const char* const pictures[] = {nullptr, "game_over_hinted.png", "game_over_helped.png", "game_over_own.png"};
        GameOverLayer gameOver(pictures[static_cast<int>(noTime)]);
        runLoop();
    }
    // The release of the press that solved the board went to the layer: the
    // screens must not go on drawing their buttons as held.
    kit.mouseHeld = false;
}

bool askToPlayAgain()
{
    return askYesNo("dialog_again.png") == 1;
}
