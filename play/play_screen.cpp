// The play screen: handed its state, starting a game, stopping its clock
// for a dialog or while the window is out of sight, and letting it run on
// after.
#include "display/display.h"
#include "play/play_screen.h"
#include "base/frame_requests.h"
#include "base/utilities.h"
#include "layout/screen_layout.h"
#include "platform/thread_priority.h"
#include "play/stock_file.h"
#include "puzzle/daily_puzzle.h"

#include <chrono>
#include "play/play_rules.h"
#include "play/saved_game.h"
#include "play/puzzle_transfer.h"

namespace {

// The loading picture stays up at least this long.
constexpr float minimumLoadingSeconds = 1.0f;
// How often a frame looks whether the puzzle is made.
constexpr float loadingPollSeconds = 0.02f;

} // namespace

PlayScreen::PlayScreen(GameModel& played, ScreenKit& shared, PlayerProfile& player, LevelRecord& later,
                       uint32_t& appState, PlayScreenOwner& screenOwner)
    : stock(lowerThisThreadPriority), game(played), kit(shared), profile(player), laterLevels(later), state(appState),
      keptGameWriter(savedGameFileName), owner(screenOwner)
{
}

void PlayScreen::startNewGame()
{
    const PuzzleKind kind = static_cast<PuzzleKind>(profile.kind);
    const Difficulty level = levelInForce(profile, laterLevels);
    PuzzleCode code;
    lastStart = StartTimes();
    lastStart.loading = getSeconds();
    // The loading picture is up, and its second counts, while the stock's
    // file is written.
    showLoading();
    if (stockOpen && stock.take(kind, level, code, stockedPuzzle)) {
        stock.topUp();
        // Off the file before it is shown, so that no crash can offer it
        // again: the file is written on a thread of its own meanwhile, and
        // the puzzle goes on the board once it is (see loadingFrame).
        stockWrite = std::async(std::launch::async, [record = stock.record()] { return saveStockFile(record); });
        stockedCode = code;
        lastStart.fromStock = true;
        startGameWith([this] { return startMadePuzzle(game, stockedPuzzle, stockedCode, PuzzleOrigin::Generated); });
        return;
    }
    makePuzzle(newPuzzleCode(kind, level), PuzzleOrigin::Generated);
}

void PlayScreen::openStock()
{
    stockOpen = true;
    stock.restore(loadStockFile());
    if (stock.topUp())
        saveStockFile(stock.record());
}

void PlayScreen::closeStock()
{
    stock.stop();
}

void PlayScreen::startPuzzle(const ReadPuzzle& puzzle, PuzzleOrigin origin)
{
    startGameWith([this, puzzle, origin] { return startReadPuzzle(game, puzzle, origin); });
}

void PlayScreen::startCodeGame(const PuzzleCode& code)
{
    makePuzzle(code, PuzzleOrigin::Code);
}

void PlayScreen::startDailyGame(int32_t day, PuzzleKind kind)
{
    makePuzzle(dailyCode(calendarDayOf(day), kind), PuzzleOrigin::Daily, day);
}

void PlayScreen::makePuzzle(const PuzzleCode& code, PuzzleOrigin origin, int32_t day)
{
    puzzleJob.start(code, puzzleMaker);
    startGameWith([this, origin, day] {
        PuzzleModel made;
        PuzzleCode madeCode;
        puzzleJob.take(made, madeCode);
        const PlayCues cues = startMadePuzzle(game, made, madeCode, origin);
        game.dailyDay = day;
        return cues;
    });
}

void PlayScreen::showLoading()
{
    state = StateLoading;
    gameOnHold = false; // a kept game is replaced by the new one's first save
    loadingBegan = getSeconds();
    shownTried = -1;
    redraw();
}

void PlayScreen::startGameWith(std::function<PlayCues()> putOnBoard)
{
    if (state != StateLoading)
        showLoading();
    pendingStart = std::move(putOnBoard);
    boardReady = false;
    // A puzzle that waits for nothing goes on the board at once.
    const float now = getSeconds();
    if (!puzzleJob.running() && !stockWrite.valid())
        putPuzzleOnBoard(now);
    requestFrameWorkAt(now);
}

void PlayScreen::putPuzzleOnBoard(float now)
{
    readyCues = pendingStart();
    boardReady = true;
    lastStart.puzzleReady = now;
    clockStoppedWhileAway = false;
    game.clock.start(now);
    // The game has begun with its clock: it counts as started now, while the
    // loading picture is still up, so that storing the count (a write to
    // the disk) delays no frame of the board.
    owner.gameStarted();
}

void PlayScreen::loadingFrame()
{
    if (state != StateLoading || !pendingStart)
        return;
    const float now = getSeconds();
    if (!boardReady) {
        if (stockWrite.valid()) {
            if (stockWrite.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
                requestFrameWorkAt(now + loadingPollSeconds);
                return;
            }
            // The file still offers the stocked puzzle: a fresh one instead.
            if (!stockWrite.get()) {
                lastStart.fromStock = false;
                makePuzzle(newPuzzleCode(stockedCode.kind, stockedCode.difficulty), PuzzleOrigin::Generated);
                return;
            }
        }
        if (puzzleJob.running() && !puzzleJob.done()) {
            // A search past the loading second shows how it goes.
            if (now - loadingBegan >= minimumLoadingSeconds && puzzleJob.tried() != shownTried) {
                shownTried = puzzleJob.tried();
                markPictureChanged();
            }
            requestFrameWorkAt(now + loadingPollSeconds);
            return;
        }
        putPuzzleOnBoard(now);
    }
    if (now - loadingBegan < minimumLoadingSeconds) {
        requestFrameWorkAt(loadingBegan + minimumLoadingSeconds);
        return;
    }
    // A second click on Play, or anything else pressed while the puzzle was
    // made, must not act on the new board.
    discardQueuedInput();
    pendingStart = nullptr;
    shownTried = -1;
    lastStart.playing = now;
    state = StatePlaying;
    applyPlayCues(readyCues);
}

KtString PlayScreen::loadingProgressText() const
{
    return shownTried < 0 ? KtString() : KtString("Searching... %d puzzles tried", shownTried);
}

void PlayScreen::drawLoadingProgress()
{
    const KtString line = loadingProgressText();
    smallFont.drawText(layout::screenWidth / 2 - smallFont.textWidth(line) / 2, layout::loadingProgressY, line);
}

void PlayScreen::stopLoading()
{
    puzzleJob.stop();
    if (stockWrite.valid())
        stockWrite.wait();
    pendingStart = nullptr;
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
