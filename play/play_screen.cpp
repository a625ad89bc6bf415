// The play screen: handed its state, starting a game, stopping its clock
// for a dialog or while the window is out of sight, and letting it run on
// after.
#include "display/display.h"
#include "play/play_screen.h"
#include "base/utilities.h"
#include "play/play_rules.h"
#include "play/saved_game.h"
#include "play/puzzle_transfer.h"

namespace {

// The loading picture stays up at least this long.
constexpr float minimumLoadingSeconds = 1.0f;

} // namespace

PlayScreen::PlayScreen(GameModel& played, ScreenKit& shared, PlayerProfile& player, LevelRecord& later,
                       uint32_t& appState, PlayScreenOwner& screenOwner)
    : game(played), kit(shared), profile(player), laterLevels(later), state(appState), keptGameWriter(savedGameFileName),
      owner(screenOwner)
{
}

void PlayScreen::startNewGame()
{
    const PuzzleCode code = newPuzzleCode(static_cast<PuzzleKind>(profile.kind), levelInForce(profile, laterLevels));
    startGameWith([&] { return startCodePuzzle(game, code, PuzzleOrigin::Generated); });
}

void PlayScreen::startPuzzle(const ReadPuzzle& puzzle, PuzzleOrigin origin)
{
    startGameWith([&] { return startReadPuzzle(game, puzzle, origin); });
}

void PlayScreen::startDailyGame(int32_t day, PuzzleKind kind)
{
    startGameWith([&] { return startDailyPuzzle(game, day, kind); });
}

void PlayScreen::startGameWith(const std::function<PlayCues()>& putOnBoard)
{
    state = StateLoading;
    gameOnHold = false; // a kept game is replaced by the new one's first save
    const float loadingBegan = getSeconds();
    redraw();

    const PlayCues cues = putOnBoard();
    clockStoppedWhileAway = false;
    game.clock.start(getSeconds());

    waitSeconds(minimumLoadingSeconds - (getSeconds() - loadingBegan));
    // A second click on Play, or anything else pressed while the puzzle was
    // made, must not act on the new board.
    discardQueuedInput();
    state = StatePlaying;
    owner.gameStarted();
    applyPlayCues(cues);
}

void PlayScreen::resumeClock()
{
    game.clock.resume(getSeconds());
}

void PlayScreen::stopClock()
{
    game.clock.stop(getSeconds());
}

void PlayScreen::windowHidden()
{
    if (state != StatePlaying || !game.clock.running())
        return;
    stopClock();
    clockStoppedWhileAway = true;
}

// A dialog opened while the window was away (the exit question of a close)
// stopped the clock itself and lets it run on when it ends.
bool PlayScreen::pauseOnReturn()
{
    if (!clockStoppedWhileAway)
        return false;
    clockStoppedWhileAway = false;
    return state == StatePlaying;
}
