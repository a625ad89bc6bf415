// The exit question's dialog and the help picture of the menu.
#include "menus/exit_and_help.h"

#include "base/utilities.h"
#include "layout/screen_layout.h"
#include "widgets/dialog_buttons.h"
#include "media/kt_sprite.h"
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

namespace {

// The help's pages: the picture, and the button that turns to the other
// page with where it stands among the page's two buttons in reading order.
struct HelpPageButtons {
    const char* picture;
    KtPoint turnPosition;
    const char* turnStem;
    int turnIndex;
};

constexpr HelpPageButtons helpPages[2] = {
    {"dialog_help.png", layout::helpKeysButton, "help_keys", 1},
    {"dialog_help_keys.png", layout::helpRulesButton, "help_rules", 0},
};

constexpr int32_t turnAnswer = 3;

// Shows one page; whether its turn button answered, and whether by the
// keyboard's ring (the next page then starts with the ring on its own).
bool showHelpPage(const HelpPageButtons& page, int focusedButton, bool& byKeyboard)
{
    KtButton done = dialogButton(layout::helpDoneButton, "done");
    KtButton turn = dialogButton(page.turnPosition, page.turnStem);
    KtSprite background{KtString(page.picture)};
    KtSprite noText;
    // The turn button is the third: Escape, like Enter with no ring, is Done.
    KtDialogCore dialog(&background, &noText, &done, nullptr, &turn, nullptr, {}, nullptr, focusedButton);
    byKeyboard = dialog.focus.focused() >= 0;
    return dialog.result == turnAnswer;
}

} // namespace

// The help's pictures are the dialog's cards; there is no text picture over
// them. The first page opens; its Keys button turns to the second, whose
// Rules button turns back.
void showHelp()
{
    int page = 0;
    int focusedButton = -1;
    bool byKeyboard = false;
    while (showHelpPage(helpPages[page], focusedButton, byKeyboard)) {
        page = 1 - page;
        focusedButton = byKeyboard ? helpPages[page].turnIndex : -1;
    }
}
