// The flows from one screen to another, run by the application object: the
// menu's commands (a new game among them), the end of a solved game, the
// exit question of a game, and the saving of the profile they share.
#include "app/sudoku.h"

#include "base/utilities.h"
#include "display/display.h"
#include "menus/exit_and_help.h"
#include "menus/game_over.h"
#include "menus/save_failure.h"
#include "menus/settings_dialog.h"

void Sudoku::issueMenuCommand(MenuCommand command, int choice)
{
    switch (command) {
    case MenuCommand::ChooseKind:
    case MenuCommand::ChooseLevel:
        menuScreen.choose(command, choice);
        break;
    case MenuCommand::Play:
        redraw();
        playScreen.startNewGame();
        break;
    case MenuCommand::Help:
        redraw();
        showHelp();
        break;
    case MenuCommand::Settings: {
        redraw();
        SettingsDialog settings;
        settings.open(*this, profile, options);
        break;
    }
    case MenuCommand::Exit:
        redraw();
        endLoop();
        break;
    case MenuCommand::None:
        break;
    }
}

void Sudoku::finishGame()
{
    const float elapsed = getSeconds() - clock.startTime;
    clock.finish(getSeconds());
    if (endSolvedGame(*this, elapsed, profile, *this, finishSound, saveFailureTold))
        playScreen.startNewGame();
    else
        state = StateMenu;
}

// The clock stands still while the question is open.
bool Sudoku::confirmExit()
{
    playScreen.stopClock();
    const ExitAnswer answer = askToExit();
    if (answer == ExitAnswer::ToMenu) {
        // The unfinished game is dropped, and not kept either; its time is
        // not filed.
        playScreen.dropKeptGame();
        state = StateMenu;
        saveProfile();
        return false;
    }
    playScreen.resumeClock();
    return answer == ExitAnswer::Quit;
}

void Sudoku::saveProfile()
{
    saveProfileTelling(profile, mainFont, saveFailureTold);
}
