// The exit question's dialog and the help picture of the menu.
#include "menus/exit_and_help.h"

#include "base/utilities.h"
#include "layout/screen_layout.h"
#include "widgets/dialog_buttons.h"
#include "widgets/kt_dialog.h"

ExitAnswer askToExit()
{
    KtButton yes = dialogButton(layout::threeButtons[0], "yes");
    KtButton no = dialogButton(layout::threeButtons[1], "no");
    KtButton mainMenu = dialogButton(layout::threeButtons[2], "main");
    const int32_t answer =
        showDialog(KtString::fromText(dialogBackgroundFile), KtString("dialog_exit.png"), yes, no, mainMenu);
    return answer == 1 ? ExitAnswer::Quit : answer == 3 ? ExitAnswer::ToMenu : ExitAnswer::GoOn;
}

// The help picture is the dialog's card; there is no text picture over it.
void showHelp()
{
    KtButton done = dialogButton(layout::helpDoneButton, "done");
    showDialog(KtString("dialog_help.png"), KtString(), done);
}
