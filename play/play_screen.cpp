// The play screen: starting a game, stopping its clock for a dialog or
// while the window is out of sight, and letting it run on after.
#include "display/display.h"
#include "app/sudoku.h"
#include "base/utilities.h"
#include "play/play_rules.h"
#include "puzzle/puzzle_generator.h"

namespace {

// The loading picture stays up at least this long.
constexpr float minimumLoadingSeconds = 1.0f;

} // namespace

void Sudoku::startNewGame()
{
    state = StateLoading;
    const float loadingBegan = getSeconds();
    redraw();

    const PuzzleKind chosenKind = static_cast<PuzzleKind>(profile.kind);
    const Difficulty chosenLevel = levelInForce(profile, levelRecord);
    PuzzleGenerator(puzzle, chosenKind, chosenLevel, randomBelow).generate();
    puzzle.loadPuzzle();
    const PlayCues cues = startPlay(*this, chosenLevel, chosenKind, PuzzleOrigin::Generated);
    clockStoppedWhileAway = false;
    clock.start(getSeconds());

    waitSeconds(minimumLoadingSeconds - (getSeconds() - loadingBegan));
    // A second click on Play, or anything else pressed while the puzzle was
    // made, must not act on the new board.
    discardQueuedInput();
    state = StatePlaying;
    applyPlayCues(cues);
}

void Sudoku::resumeClock()
{
    clock.resume(getSeconds());
}

void Sudoku::stopClock()
{
    clock.stop(getSeconds());
}

void Sudoku::onHide()
{
    if (state != StatePlaying || !clock.running())
        return;
    stopClock();
    clockStoppedWhileAway = true;
}

// A dialog opened while the window was away (the exit question of a close)
// stopped the clock itself and lets it run on when it ends.
void Sudoku::onShow()
{
    if (!clockStoppedWhileAway)
        return;
    clockStoppedWhileAway = false;
    if (state == StatePlaying && topLayer() == this)
        pauseGame();
}
