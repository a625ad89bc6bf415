// The exit confirmation, asked when the window closes or the play screen's
// exit button is used during a game, and the help picture of the menu.
#include "app/sudoku.h"

#include "base/utilities.h"
#include "layout/screen_layout.h"
#include "widgets/dialog_buttons.h"
#include "widgets/kt_dialog.h"

namespace {

enum ExitAnswer { ExitQuit = 1, ExitGoOn = 2, ExitToMenu = 3 };

} // namespace

// The clock stands still while the question is open.
bool Sudoku::confirmExit()
{
    stopClock();
    int32_t answer;
    {
        KtButton yes = dialogButton(layout::threeButtons[0], "yes");
        KtButton no = dialogButton(layout::threeButtons[1], "no");
        KtButton mainMenu = dialogButton(layout::threeButtons[2], "main");
        answer = showDialog(KtString::fromText(dialogBackgroundFile), KtString("dialog_exit.png"), yes, no,
                            mainMenu);
    }
    if (answer == ExitToMenu) {
        // The unfinished game is dropped, and not kept either; its time is
        // not filed.
        dropKeptGame();
        state = StateMenu;
        saveProfile();
        return false;
    }
    resumeClock();
    return answer == ExitQuit;
}

// The help picture is the dialog's card; there is no text picture over it.
void Sudoku::showHelp()
{
    KtButton done = dialogButton(layout::helpDoneButton, "done");
    showDialog(KtString("dialog_help.png"), KtString(), done);
}
