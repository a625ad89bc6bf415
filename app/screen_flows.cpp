// The flows from one screen to another, run by the application object: the
// menu's commands (a new game among them), the end of a solved game, the
// exit question of a game, the saving of the profile they share, and the
// record of games counting each game started and solved.
#include "app/sudoku.h"

#include "base/utilities.h"
#include "display/display.h"
#include "menus/exit_and_help.h"
#include "menus/game_over.h"
#include "menus/replace_question.h"
#include "menus/save_failure.h"
#include "menus/settings_dialog.h"
#include "menus/statistics_screen.h"
#include "play/puzzle_transfer.h"
#include "profile/best_times.h"
#include "stats/calendar_day.h"

#include <algorithm>

void Sudoku::issueMenuCommand(MenuCommand command, int choice)
{
    switch (command) {
    case MenuCommand::ChooseKind:
    case MenuCommand::ChooseLevel:
        menuScreen.choose(command, choice);
        break;
    case MenuCommand::Play:
        redraw();
        // A kept game is not replaced unasked.
        if (!playScreen.gameOnHold || askToReplaceKeptGame())
            playScreen.startNewGame();
        break;
    case MenuCommand::Daily:
        redraw();
        if (!playScreen.gameOnHold || askToReplaceKeptGame())
            playScreen.startDailyGame(today(), static_cast<PuzzleKind>(profile.kind));
        break;
    case MenuCommand::PlayCode:
        playCodeBox();
        break;
    case MenuCommand::TypePuzzle:
        entryScreen.open(static_cast<PuzzleKind>(profile.kind));
        state = StateEntry;
        break;
    case MenuCommand::Continue:
        redraw();
        playScreen.continueHeldGame();
        break;
    case MenuCommand::Help:
        redraw();
        showHelp();
        break;
    case MenuCommand::Statistics: {
        redraw();
        const Difficulty level = levelInForce(profile, levelRecord);
        const PuzzleKind chosenKind = static_cast<PuzzleKind>(profile.kind);
        showStatistics(mainFont, statistics, chosenKind, level, today());
        break;
    }
    case MenuCommand::Settings: {
        redraw();
        SettingsDialog settings;
        settings.open(*this, profile, levelRecord, options, statistics);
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

void Sudoku::issueEntryCommand(const EntryCommand& command)
{
    switch (command.action) {
    case EntryAction::Back:
        state = StateMenu;
        break;
    case EntryAction::Play:
        redraw();
        if (entryPlayable(entryScreen.board) && (!playScreen.gameOnHold || askToReplaceKeptGame())) {
            entryScreen.forget();
            loadingOverEntry = true;
            playScreen.startPuzzle(entryScreen.board.check, PuzzleOrigin::Typed);
            loadingOverEntry = false;
        }
        break;
    case EntryAction::Paste:
        pasteOnEntryBoard();
        break;
    default:
        entryScreen.run(command);
        break;
    }
}

// A qualifying time is filed at once under the name entered last, and the
// solved game is given up only once the stored profile holds it: a kill at
// any moment leaves the time filed or the game kept. The name the player
// then types renames the entry.
void Sudoku::finishGame()
{
    const float elapsed = getSeconds() - clock.startTime;
    clock.finish(getSeconds());
    // A hinted game or a puzzle brought in files no time, however fast; a
    // time goes under the game's own kind and level.
    const BestPlaces best = bestPlacesOf(profile, levelRecord, static_cast<int>(kind), difficulty);
    const bool qualifies = filesBestTime(*this) && qualifiesForBestTimes(best, elapsed);
    const int place = qualifies ? fileBestTime(best, profile, elapsed, profile.playerName) : 0;
    bool filedAndKept = true;
    if (qualifies) {
        const bool laterLevelsKept = saveLevelRecord(levelRecord);
        filedAndKept = profile.save() && laterLevelsKept;
    }
    if (filedAndKept) {
        playScreen.dropKeptGame();
        countSolvedGame(elapsed);
    }
    showGameOver(helpUsed(HelpHint) ? NoTimeReason::Hinted
                 : helpUsed()       ? NoTimeReason::Helped
                 : filesBestTime(*this) ? NoTimeReason::None : NoTimeReason::BroughtIn,
                 finishSound, *this);
    if (qualifies) {
        const KtString name = askPlayerName(mainFont, profile.playerName);
        nameBestTime(best, profile, place, name.text());
    }
    saveProfile();
    playScreen.dropKeptGame();
    if (!filedAndKept)
        countSolvedGame(elapsed);
    if (askToPlayAgain())
        playScreen.startNewGame();
    else
        state = StateMenu;
}

void Sudoku::gameStarted()
{
    countStart(statistics, kind, difficulty);
    saveStatistics(statistics);
}

// A puzzle of the player's own or a shared one counts in no kind and level;
// the day's puzzle also lengthens the run of days and keeps its time in the
// daily record: its own day counts, even when it was kept and finished a
// day later.
void Sudoku::countSolvedGame(float elapsed)
{
    if (origin != PuzzleOrigin::Generated && origin != PuzzleOrigin::Daily)
        return;
    playScreen.keptGameWriter.finish();
    const double milliseconds = std::min(std::max(elapsed * 1000.0, 0.0), 4e9);
    const int32_t day = today();
    const uint32_t time = static_cast<uint32_t>(milliseconds + 0.5);
    countSolve(statistics, kind, difficulty, time, helpUsed(), day);
    if (origin == PuzzleOrigin::Daily)
        countDailySolve(statistics, dailyDay, kind, difficulty, time, helpUsed());
    saveStatistics(statistics);
}

// The clock stands still while the question is open.
bool Sudoku::confirmExit()
{
    playScreen.stopClock();
    const ExitAnswer answer = askToExit();
    if (answer == ExitAnswer::ToMenu) {
        // The unfinished game is kept, with the clock as it stopped for the
        // question, to be continued like any kept game; its time is not
        // filed.
        playScreen.holdGame();
        state = StateMenu;
        saveProfile();
        return false;
    }
    playScreen.resumeClock();
    return answer == ExitAnswer::Quit;
}

void Sudoku::saveProfile()
{
    saveLevelRecord(levelRecord);
    saveProfileTelling(profile, mainFont, saveFailureTold);
}
