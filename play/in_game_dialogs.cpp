// The dialogs the play screen opens itself: the pause, which hides the
// board, and the questions before a reset and before going back to the last
// correct position. Each stops the clock while open.
#include "play/play_screen.h"

#include "base/utilities.h"
#include "layout/screen_layout.h"
#include "play/play_rules.h"
#include "widgets/dialog_buttons.h"
#include "widgets/kt_dialog.h"

// Any answer resumes, the window's close included. The game is kept with
// the clock stopped.
void PlayScreen::pauseGame()
{
    stopClock();
    keepGame(true);
    {
        KtButton play = dialogButton(layout::singleButton, "play");
        // Space and P resume, as they pause.
        showDialog(KtString::fromText(dialogBackgroundFile), KtString("dialog_pause.png"), play, {KeySpace, KeyP});
    }
    resumeClock();
}

// Yes clears the player's digits and marks; the givens, the clock, the undo
// history, the selection, the number and note mode stay, and the board is
// not checked again. A closed window answers 0 and clears nothing.
void PlayScreen::confirmReset()
{
    stopClock();
    const int32_t answer = askYesNo("dialog_reset.png");
    resumeClock();
    if (answer == 1)
        applyPlayCues(resetEntries(game));
}

// Yes undoes until no wrong digit is left and counts as help; the game is
// kept at once, so that a continued game remembers it. A closed window
// answers 0 and changes nothing.
void PlayScreen::confirmBackToCorrect()
{
    stopClock();
    const int32_t answer = askYesNo("dialog_back.png");
    resumeClock();
    if (answer == 1) {
        applyPlayCues(backToLastCorrect(game));
        keepGame(true);
    }
}
