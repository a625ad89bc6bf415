// The yes-or-no question of a new game over a kept one.
#include "menus/replace_question.h"

#include "widgets/dialog_buttons.h"

bool askToReplaceKeptGame()
{
    return askYesNo("dialog_replace.png") == 1;
}
