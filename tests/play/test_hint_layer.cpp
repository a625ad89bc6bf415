// The hint in the whole game, as a player uses it: H opens it over the
// board with the clock running on, any key or click closes it without
// acting on the board or the buttons, and a hinted game files no best time
// and says so under the game-over picture. With UMBERGRID_SCREENS set it
// also saves the README's pictures of a hint.
#include "app/sudoku.h"
#include "base/kt_events.h"
#include "menus/game_over.h"
#include "play/hint_layer.h"
#include "play/play_layout.h"
#include "play/play_rules.h"
#include "play/technique_words.h"
#include "play/saved_game.h"
#include "platform/state_files.h"
#include "puzzle/logic_solver.h"
#include "puzzle/puzzle_generator.h"
#include "puzzle/puzzle_line.h"
#include "base/utilities.h"
#include "tests/support/frame_capture.h"
#include "tests/support/game_harness.h"
#include "tests/support/player_actions.h"
#include "tests/support/scripted_run.h"
#include "tests/support/screen_checks.h"
#include "widgets/kt_dialog.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Whether the kept game's file holds a game in which a hint was used.
bool keptGameIsHinted()
{
    // A file that cannot be opened throws nothing: it yields no bytes, and readSavedGame is handed
    // a size of zero. The test polls this function, and each poll reads the file from disk again.
    std::ifstream file(stateFilePath(savedGameFileName), std::ios::binary);
    // The extra parentheses round the first iterator are needed: without them this line would
    // declare a function named bytes.
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    GameModel game;
    SavedGameInfo info;
    std::string reason;
    return readSavedGame(bytes.data(), bytes.size(), game, info, reason) && game.helpUsed(HelpHint);
}

using harness::ScriptedRun;

constexpr int vkH = 0x48;

// The cast gives null when the top layer is of another type, so hintClosed also holds before a
// hint has opened and while something else lies on top of it. A wait for hintClosed proves a
// closing only after a wait for hintOpen.
HintLayer* openHint() { return dynamic_cast<HintLayer*>(topLayer()); }
bool hintOpen(Sudoku&) { return openHint() != nullptr; }
bool hintClosed(Sudoku&) { return openHint() == nullptr; }

// The first open cell in reading order.
KtPoint openCell(const Sudoku& game)
{
    // Open means not given, whatever the cell holds, so a cell the player has already filled is
    // found too.
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x)
            if (!game.puzzle.cell(x, y).given)
                return KtPoint(x, y);
    return KtPoint(-1, -1);
}

// The hint opened again, closed by the input the action posts.
void closeAnotherHintBy(ScriptedRun& run, const std::string& what, const ScriptedRun::Action& action)
{
    // These steps are only queued here. The wait for the open hint must come before the action:
    // input sent earlier would go to the board, and the wait for the closed hint would pass at
    // once.
    run.then([](Sudoku&) { harness::pressKey(vkH); })
        .waitFor(hintOpen, "the hint before " + what)
        .then(action)
        .waitFor(hintClosed, "the hint closed by " + what);
}

TEST(HintLayer, HOpensAnyKeyOrClickClosesWithoutActingAndAHintedGameFilesNoTime)
{
    harness::useOwnSettingsFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Static, so that the first step's lambda can use it without a capture.
    static Cell before[cellCount];
    float clockAtHint = 0.0f;
    float bestBefore[bestTimeCount] = {}; // as many as the profile holds, no more
    // The steps run inside play, so the locals they capture by reference must live until it
    // returns.
    bool lineShown = false;
    ScriptedRun run;
    harness::startGame(run, 1);
    run.then([](Sudoku& g) {
           std::memcpy(before, g.puzzle.cells, sizeof before);
           EXPECT_FALSE(g.helpUsed(HelpHint));
           harness::pressKey(vkH);
       })
        .waitFor(hintOpen, "the hint")
        .then([&](Sudoku& g) {
            EXPECT_EQ(openHint()->hint.kind, HintKind::Step);
            EXPECT_FALSE(openHint()->lines().empty());
            EXPECT_TRUE(g.helpUsed(HelpHint));
            // A pauseStart of zero means that the clock is running.
            EXPECT_EQ(g.clock.pauseStart, 0.0f) << "the hint stopped the clock";
            // The start for the wait below: with the hint opened at 10.0 seconds, that wait ends
            // once the clock has passed 11.2, which a stopped clock would never reach.
            clockAtHint = harness::clockSeconds(g);
        })
        .waitFor([](Sudoku&) { return keptGameIsHinted(); }, "the kept game to count as hinted")
        .waitFor([&](Sudoku& g) { return harness::clockSeconds(g) > clockAtHint + 1.2f; }, "the clock running on", 90)
        .then([](Sudoku& g) {
            EXPECT_TRUE(openHint()) << "the hint closed by itself";
            // The number chosen before the key must differ from 5, or a key that leaked through to
            // the game would leave no trace.
            EXPECT_EQ(g.selectedNumber, 1);
            harness::pressKey('5');
        })
        .waitFor(hintClosed, "the hint closed by a digit key")
        .then([](Sudoku& g) { EXPECT_EQ(g.selectedNumber, 1) << "the closing key chose a number"; });
    // An open cell is the target because it can take the selected digit: a click that got through
    // would show in the cells and in the undo history, which are checked after the last closing.
    closeAnotherHintBy(run, "a click on a cell", [](Sudoku& g) {
        const KtPoint cell = openCell(g);
        harness::clickAt(harness::cellCentre(g, cell.x, cell.y));
    });
    closeAnotherHintBy(run, "a click on Pause", [](Sudoku& g) { harness::clickAt(harness::centreOf(g.playScreen.pauseRect)); });
    // Without a hint Escape asks the exit question, so a leaked Escape, like a leaked click on
    // Pause, would leave a dialog open.
    closeAnotherHintBy(run, "Escape", [](Sudoku&) { harness::pressKey(harness::vkEscape); });
    run.skipFrames(2)
        .then([&](Sudoku& g) {
            EXPECT_FALSE(harness::openDialog()) << "the closing click opened the pause";
            // The comparison is byte for byte, so changed marks or conflict flags fail it as well
            // as changed values.
            EXPECT_EQ(std::memcmp(before, g.puzzle.cells, sizeof before), 0) << "a hint or its closing changed the board";
            EXPECT_FALSE(g.history.canUndo()) << "the closing click reached the board";
            // Taken just before the solving clicks, so a difference found afterwards comes from
            // finishing this game.
            std::memcpy(bestBefore, g.profile.bestTimes, sizeof bestBefore);
            harness::solveByClicks(g);
        })
        .waitFor([&](Sudoku&) {
            // This condition is polled until it holds. The game-over layer is no longer on top
            // once the question covers it, so lineShown must remember a sighting from an earlier
            // poll.
            auto* gameOver = dynamic_cast<GameOverLayer*>(topLayer());
            lineShown = lineShown || (gameOver && !gameOver->hintedLine.isEmpty());
            // A dialog with a text box does not end the wait; the question is the one without.
            if (KtDialogCore* dialog = harness::openDialog())
                return dialog->textbox == nullptr;
            return false;
        }, "the play-again question", 150)
        .then([&](Sudoku& g) {
            EXPECT_TRUE(lineShown) << "the game over did not say why no time is filed";
            EXPECT_EQ(std::memcmp(bestBefore, g.profile.bestTimes, sizeof bestBefore), 0) << "a hinted game filed its time";
            harness::pressKey(harness::vkEscape);
        })
        .waitFor([](Sudoku& g) { return g.state == StateMenu && !harness::openDialog(); }, "the menu");
    EXPECT_TRUE(run.play(5));
}

// A board whose first hint takes two removing steps to a naked single.
void loadThreeStageBoard(Sudoku& game)
{
    // The line lists the board row by row, while cell numbers run down the columns: row 5, column
    // 7 is cell 6 * 9 + 4 = 58. That cell loses 6, then 9, and is left with 1.
    const PuzzleLine read = parsePuzzleLine(
        ".28.3.5.....8....17.6.5.84.3815..47....748...5743.1.28...2.3..4....8.......4.53..");
    // A failed assertion leaves only this helper, not the test: the caller would go on with the
    // board it had before.
    ASSERT_TRUE(read.valid);
    std::memcpy(game.puzzle.zones, read.zones, sizeof read.zones);
    std::memcpy(game.puzzle.givens, read.givens, sizeof read.givens);
    const SolveReport report = solvePuzzle(read.zones, read.givens, false);
    std::memcpy(game.puzzle.solution, report.solution, sizeof report.solution);
    // The cells are made from the zones and givens, so those must be in place before this call,
    // and play starts only after it.
    game.puzzle.loadPuzzle();
    startPlay(game, Difficulty::Hard);
    harness::gameChanged();
}

TEST(HintLayer, AHintOfSeveralStepsGoesOnAndBackOnItsCardAndClosesAfterTheLast)
{
    harness::useOwnSettingsFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    constexpr int vkLeft = 0x25, vkRight = 0x27;
    // The returned condition keeps its own copy of the stage, as it is used long after this call
    // has ended. It tests for null first because the hint may be closed when it is polled.
    auto onStage = [](size_t stage) {
        return [stage](Sudoku&) { return openHint() != nullptr && openHint()->shownStage() == stage; };
    };
    std::vector<std::string> firstLines;
    ScriptedRun run;
    harness::startGame(run, 1);
    run.then([](Sudoku& g) {
           loadThreeStageBoard(g);
           harness::pressKey(vkH);
       })
        .waitFor(onStage(0), "the first step")
        .then([&](Sudoku&) {
            ASSERT_EQ(openHint()->hint.stages.size(), 3u);
            firstLines = openHint()->lines();
            // Searching backwards from position 0 can match only at the very start, so a result of
            // 0 means that the line begins with this text.
            EXPECT_EQ(firstLines.at(0).rfind("Step 1 of 3: Locked", 0), 0u) << firstLines.at(0);
            harness::pressKey(vkRight, true);
        })
        .waitFor(onStage(1), "the second step after the right arrow")
        .then([&](Sudoku&) {
            EXPECT_NE(openHint()->lines(), firstLines);
            harness::pressKey(vkLeft, true);
        })
        .waitFor(onStage(0), "the first step again after the left arrow")
        .then([](Sudoku&) { harness::pressKey(vkH); })
        .waitFor(onStage(1), "the second step after H")
        .then([](Sudoku& g) {
            const KtPoint cell = openCell(g);
            harness::clickAt(harness::cellCentre(g, cell.x, cell.y));
        })
        .waitFor(onStage(2), "the placing step after a click")
        .then([](Sudoku&) { harness::pressKey(vkH); })
        .waitFor(hintClosed, "the hint closed by H on its last step")
        .then([](Sudoku& g) {
            EXPECT_FALSE(g.history.canUndo()) << "a click on the card reached the board";
            // Opening again must start at the first step, not where the last hint ended. Escape is
            // then tried there because H would go on instead of closing.
            harness::pressKey(vkH);
        })
        .waitFor(onStage(0), "the hint again")
        .then([](Sudoku&) { harness::pressKey(harness::vkEscape); })
        .waitFor(hintClosed, "the hint closed by Escape on its first step");
    EXPECT_TRUE(run.play(5));
}

// The crosses a hint lays in the cell it frames sit inside the frame and
// are drawn whole over it, at every edge of the cell: the three-stage
// board's framed cell loses 6 (the middle of its right edge) and 9 (its
// lower right corner).
TEST(HintLayer, TheFrameCoversNoCandidateOfItsCell)
{
    harness::useOwnSettingsFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    auto lastStage = [](Sudoku&) { return openHint() != nullptr && openHint()->shownStage() == 2; };
    ScriptedRun run;
    harness::startGame(run, 1);
    run.then([](Sudoku& g) {
           loadThreeStageBoard(g);
           // The first press opens the hint at stage 0 and the next two take it to stages 1 and 2.
           // A fourth would close it.
           harness::pressKey(vkH);
           harness::pressKey(vkH);
           harness::pressKey(vkH);
       })
        .waitFor(lastStage, "the placing step")
        .then([](Sudoku& g) {
            // This refers into the open layer, so it must not be used once the hint has closed.
            const Hint& hint = openHint()->hint;
            const int framed = hint.changed.first();
            const int w = g.playScreen.zoneSprites[0].width(), h = g.playScreen.zoneSprites[0].height();
            const harness::Frame frame = harness::drawFrameNow();
            int crosses = 0;
            for (const CellDigit& removal : hint.stages.back().removals) {
                if (removal.cell != framed)
                    continue;
                const KtPoint centre = play::hintCandidateCentre(removal.cell, removal.digit, w, h, true);
                const KtSprite& cross = g.playScreen.hintFramedRemovedSprite;
                // The halves are whole numbers: a cross 15 pixels wide would start 7 pixels left
                // of its centre.
                const int left = centre.x - cross.width() / 2, top = centre.y - cross.height() / 2;
                EXPECT_LT(harness::pictureDistance(frame, "hint_removed_framed.png", left, top), 2.0)
                    << "the cross of " << int(removal.digit);
                // Inside the frame's room.
                const int cellLeft = play::boardLeft + w * (framed / 9), cellTop = play::boardTop + h * (framed % 9);
                EXPECT_GE(left, cellLeft + play::hintFrameRoom);
                EXPECT_GE(top, cellTop + play::hintFrameRoom);
                // The sum is one past the cross's last pixel, so a cross that just touches the
                // frame's room still passes.
                EXPECT_LE(left + cross.width(), cellLeft + w - play::hintFrameRoom);
                EXPECT_LE(top + cross.height(), cellTop + h - play::hintFrameRoom);
                ++crosses;
            }
            // Without this count the test would pass even if the loop had found no cross to check.
            EXPECT_EQ(crosses, 2);
            harness::pressKey(harness::vkEscape);
        })
        .waitFor(hintClosed, "the hint closed");
    EXPECT_TRUE(run.play(5));
}

// A puzzle that needs more than singles, filled as the hints say until one
// only removes candidates.
void playHintsUntilARemoval(Sudoku& game)
{
    const PuzzleKind kind = static_cast<PuzzleKind>(game.profile.kind);
    // This relies on the singles coming first in the order of Technique. A game that already needs
    // more is kept as it is, and otherwise new boards are made until one does.
    while (game.grade <= Technique::HiddenSingle) {
        PuzzleGenerator(game.puzzle, kind, Difficulty::Hard, randomBelow).generate();
        game.puzzle.loadPuzzle();
        startPlay(game, Difficulty::Hard);
    }
    for (int n = 0; n < cellCount; ++n) {
        const Hint hint = findHint(game.puzzle, kind);
        // More than one stage means that the first one only removes candidates, which is the
        // picture wanted. The board is left just before that hint's digit is placed.
        if (hint.kind != HintKind::Step || hint.stages.size() > 1)
            break;
        game.puzzle.cells[hint.placements[0].cell].value = static_cast<int8_t>(hint.placements[0].digit);
    }
    // The digits were written straight into the cells, so the board is checked once here, after
    // the last of them.
    game.puzzle.checkBoard(game.difficulty);
    harness::gameChanged();
}

TEST(Screens, SavesHints)
{
    const char* folder = std::getenv("UMBERGRID_SCREENS");
    if (!folder)
        GTEST_SKIP() << "UMBERGRID_SCREENS names no folder";
    harness::useOwnSettingsFolder("hint-screens");
    const std::string into = std::filesystem::absolute(folder).string();
    std::filesystem::create_directories(into);
    // The step refers to the folder's name and keeps only a pointer to the picture's name, so both
    // must outlive the run. It ends by pressing Escape, so a wait for the closed hint must follow
    // it.
    auto save = [&into](const char* name) {
        return [&into, name](Sudoku&) {
            harness::drawFrameNow();
            EXPECT_TRUE(saveFramePng((into + "/" + name + ".png").c_str()));
            harness::pressKey(harness::vkEscape);
        };
    };
    ScriptedRun run;
    harness::startGame(run, 2);
    run.then([](Sudoku& g) {
           playHintsUntilARemoval(g);
           harness::pressKey(vkH);
       })
        .waitFor(hintOpen, "the hint")
        .then(save("hint"))
        .waitFor(hintClosed, "the hint closed")
        .then([](Sudoku&) { harness::pressKey(vkH); })
        .waitFor(hintOpen, "the hint again")
        .then([](Sudoku&) {
            // The reopened hint stands at its first stage, so one press fewer than it has stages
            // reaches the last: two presses for three stages.
            for (size_t k = 1; k < openHint()->hint.stages.size(); ++k)
                harness::pressKey(vkH);
        })
        .waitFor([](Sudoku&) { return openHint() && openHint()->shownStage() + 1 == openHint()->hint.stages.size(); },
                 "the hint's last step")
        .then(save("hint-placement"))
        .waitFor(hintClosed, "the hint closed")
        .then([](Sudoku& g) {
            const KtPoint cell = openCell(g);
            // The digit after the right one, with 9 going round to 1: 4 gives 5 and 9 gives 1. It
            // stays within 1 to 9 and is never the solution's digit.
            g.puzzle.cell(cell.x, cell.y).value = static_cast<int8_t>(g.puzzle.solution[cellIndex(cell.x, cell.y)] % 9 + 1);
            g.puzzle.checkBoard(g.difficulty);
            harness::pressKey(vkH);
        })
        .waitFor(hintOpen, "the hint of a wrong digit")
        .then(save("hint-wrong-digit"))
        .waitFor(hintClosed, "the hint closed");
    EXPECT_TRUE(run.play(9));
}

} // namespace
