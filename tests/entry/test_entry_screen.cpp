// The entry board in the whole game, through the window's messages: a
// puzzle typed in by keys, its clash shown by Check on the board and in
// its line, then put right, checked, played as the player's own and solved
// to a game over that files no best time; a pasted line bringing its zones;
// Escape back to the menu with a kept game left as it was; and the focus
// over the board and the buttons, as a table of keys.
#include "app/sudoku.h"
#include "base/utilities.h"
#include "menus/game_over.h"
#include "platform/state_files.h"
#include "play/saved_game.h"
#include "puzzle/puzzle_line.h"
#include "tests/support/game_harness.h"
#include "tests/support/platform_messages.h"
#include "tests/support/player_actions.h"
#include "tests/support/scripted_run.h"
#include "tests/support/screen_checks.h"
#include "widgets/kt_dialog.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using harness::ScriptedRun;

// Drives the running game by posted keys and clicks, then compares its fields, a drawn frame and
// the kept-game file with what is expected. Each test queues steps on a ScriptedRun, and the
// closing play() carries them out in order. Input sent in one step has its effect checked in a
// later one, because the game has to handle the messages in between; waitFor holds the queue until
// the game reaches a given state. Locals that steps capture by reference carry values from step to
// step, so they have to outlive play().
constexpr int vkTab = 0x09;
constexpr int vkUp = 0x26;
constexpr int vkControl = 0x11;
constexpr int vkRight = 0x27;
constexpr int vkDown = 0x28;
constexpr int vkDelete = 0x2E;
constexpr int vkT = 0x54;

// One character per cell, row by row, with a dot for an empty cell, so column c of row r (both
// from 0) is at 9 * r + c.
const std::string classic = "..6....4895.2..6.....1.59..62....38.....94.1.7....2...3..45.1.2.72......1..8.3.5.";
const std::string randomCells = "546.3.2.9.89213..76.8.5..2121546..9..971.2.5483.6.41.5.6..2.7387...4691.9.157834.";
// One digit per cell, in the order of randomCells, naming the zone the cell belongs to. Each of
// the nine zones has nine cells: zone 1 has the last two cells of rows 1 to 3 and the last cell of
// rows 4 to 6.
const std::string randomZones = "299999911299555911222755511227755561227776661337776661333448866334444888334448888";

// Control goes down first and comes up last, so the other key is both pressed and released while
// it is held, and the keys of later steps come without it.
void pressWithControl(int virtualKey)
{
    harness::post(keyDownMessage(vkControl));
    harness::post(keyDownMessage(virtualKey));
    harness::post(keyUpMessage(virtualKey));
    harness::post(keyUpMessage(vkControl));
}

// Types the line's givens by keys, row by row: the first Right selects the
// top-left cell, each Right goes one cell on (wrapping to the row's start
// after its ninth), each Down one row on.
void typeByKeys(const std::string& cells)
{
    // Needs a board with nothing selected: with a cell already selected, this Right would move on
    // from it and shift every digit that follows.
    harness::pressKey(vkRight, true);
    for (int row = 0; row < 9; ++row) {
        for (int column = 0; column < 9; ++column) {
            const char c = cells[9 * row + column];
            // A dot types nothing, but the Right below still moves on, so position and index stay
            // in step. For '5' the key is vkDigit0 + 5.
            if (c >= '1' && c <= '9')
                harness::pressKey(harness::vkDigit0 + (c - '0'));
            harness::pressKey(vkRight, true);
        }
        harness::pressKey(vkDown, true);
    }
}

// The whole file as raw bytes, so two readings can be compared exactly. A file that cannot be
// opened gives an empty vector, which is why the caller asserts that its first reading is not
// empty.
std::vector<uint8_t> keptBytes()
{
    std::ifstream in(stateFilePath(savedGameFileName), std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The state alone does not tell whether a question stands over the board, so the dialog is ruled
// out too. The wait after No relies on this to go on only once the question has closed.
bool onEntryBoard(Sudoku& g)
{
    return g.state == StateEntry && !harness::openDialog();
}

TEST(EntryScreen, ATypedPuzzleIsCheckedPutRightAndPlayedToItsGameOver)
{
    // Each test names a settings folder of its own and does so before its run, so that a kept game
    // or profile from one cannot turn up in another.
    harness::useOwnSettingsFolder("entry-typed");
    ScriptedRun run;
    bool lineShown = false;
    run.then([](Sudoku& g) { harness::clickAt(harness::centreOf(g.menuScreen.typeInRect)); })
        .waitFor(onEntryBoard, "the entry board")
        .then([](Sudoku& g) {
            EXPECT_EQ(g.entryScreen.board.kind, PuzzleKind::Classic);
            // Row 3 gets a second 5 in its first cell.
            std::string clash = classic;
            // Index 18 is 9 * 2 + 0, the first cell of row 3, whose sixth cell already holds a 5.
            // The new 5 also meets the one in row 2 within the same box, yet the message expected
            // below names the row.
            clash[18] = '5';
            typeByKeys(clash);
        })
        .then([](Sudoku& g) {
            // The first 19 characters are rows 1 and 2 and the added 5; the remaining 62 must
            // match the untouched puzzle, which shows that no key slipped by a cell.
            EXPECT_EQ(formatGrid(g.entryScreen.board.givens).substr(0, 19), "..6....4895.2..6..5");
            EXPECT_EQ(formatGrid(g.entryScreen.board.givens).substr(19), classic.substr(19));
            // The focus: the board, then Check.
            harness::pressKey(vkTab);
            harness::pressKey(vkTab);
            harness::pressKey(harness::vkEnter);
        })
        .then([](Sudoku& g) {
            const EntryBoard& board = g.entryScreen.board;
            EXPECT_EQ(entryMessage(board), "Not yet a puzzle: row 3 has two 5s.");
            EXPECT_TRUE(entryClashAt(board, cellIndex(0, 2)) && entryClashAt(board, cellIndex(5, 2)))
                << "the two 5s are not marked";
            const harness::Frame frame = harness::drawFrameNow();
            const KtRect cell = harness::cellArea(g, 0, 2);
            // Counts the pixels of the cell drawn in the conflict font's ink. The marks checked
            // above are board data; this shows that they reach the picture as well.
            EXPECT_GT(harness::inkIn(frame, cell, harness::fontInk(g.playScreen.conflictFont)).count, 20)
                << "the clashing 5 is not drawn as a clash";
            harness::saveScreenshot("entry-board");
            // The focus back on the board, the first cell of row 3 emptied.
            PlatformMessage shiftTab = keyDownMessage(vkTab);
            shiftTab.shift = true;
            harness::post(shiftTab);
            harness::post(keyUpMessage(vkTab));
            harness::clickAt(KtPoint(749, 75 + 50 * 5 + 25)); // the panel's 5
            harness::clickAt(harness::cellCentre(g, 0, 2)); // the 5 again: empties the cell
        })
        .then([](Sudoku& g) {
            EXPECT_EQ(formatGrid(g.entryScreen.board.givens), classic);
            // Changing a cell must drop the earlier verdict, so the message is empty even though
            // nothing has been checked again. The click on Play that follows is meant to have no
            // effect, as the next step confirms.
            EXPECT_EQ(entryMessage(g.entryScreen.board), "") << "the check outlived a change";
            harness::clickAt(harness::centreOf(g.entryScreen.playRect));
        })
        .then([](Sudoku& g) {
            EXPECT_EQ(g.state, StateEntry) << "an unchecked board was played";
            harness::clickAt(harness::centreOf(g.entryScreen.checkRect));
        })
        .then([](Sudoku& g) {
            // A failed ASSERT returns from this lambda, so Enter is not pressed on a board that
            // cannot be played.
            ASSERT_TRUE(entryPlayable(g.entryScreen.board)) << entryMessage(g.entryScreen.board);
            harness::pressKey(harness::vkEnter); // plays the checked board
        })
        .waitFor([](Sudoku& g) { return g.state == StatePlaying; }, "the typed puzzle on the board", 200)
        .then([](Sudoku& g) {
            EXPECT_EQ(g.origin, PuzzleOrigin::Typed);
            EXPECT_EQ(formatGrid(g.puzzle.givens), classic);
            EXPECT_EQ(g.kind, PuzzleKind::Classic);
            harness::solveByClicks(g);
        })
        .waitFor(
            [&](Sudoku&) {
                // The cast gives null while some other layer is on top, so the wait goes on. The
                // line is read in the same call that finds the picture, because returning true
                // ends the wait.
                auto* gameOver = dynamic_cast<GameOverLayer*>(topLayer());
                lineShown = lineShown || (gameOver && !gameOver->hintedLine.isEmpty());
                return gameOver != nullptr;
            },
            "the game-over picture", 400)
        .waitFor(harness::dialogOpen, "the question after the game over", 90)
        .then([&](Sudoku&) {
            EXPECT_TRUE(lineShown) << "the game over says no best time is filed";
            EXPECT_FALSE(harness::openDialog()->textbox) << "no name is asked for";
            harness::pressKey(harness::vkEscape);
        })
        .waitFor([](Sudoku& g) { return g.state == StateMenu && !harness::openDialog(); }, "the menu")
        .then([](Sudoku&) { harness::pressKey(vkT); })
        .waitFor(onEntryBoard, "the entry board again")
        .then([](Sudoku& g) {
            // Playing the board empties it: 81 dots are 81 empty cells. Leaving by Escape keeps
            // the contents instead, as the next test shows.
            EXPECT_EQ(formatGrid(g.entryScreen.board.givens), std::string(81, '.'))
                << "a board played is not offered again";
        });
    EXPECT_TRUE(run.play());
}

TEST(EntryScreen, APastedLineBringsItsZonesAndEscapeLeavesTheKeptGameAsItWas)
{
    harness::useOwnSettingsFolder("entry-kept");
    ScriptedRun run;
    std::vector<uint8_t> kept;
    harness::startGame(run, 0);
    run.then([](Sudoku& g) { harness::clickAt(harness::centreOf(g.playScreen.exitGameRect)); })
        .waitFor(harness::dialogOpen, "the exit question")
        .then([](Sudoku&) { harness::clickAt(KtPoint(499 + 20, 364 + 10)); }) // main menu
        .waitFor([](Sudoku& g) { return g.state == StateMenu && !harness::openDialog(); }, "the menu")
        .then([&](Sudoku& g) {
            // The writer is made to finish before the file is read, so that the bytes remembered
            // here are those of the completed save.
            g.playScreen.keptGameWriter.finish();
            kept = keptBytes();
            ASSERT_FALSE(kept.empty());
            ASSERT_TRUE(g.playScreen.gameOnHold);
            // The clipboard holds cells and zones on two lines, while formatPuzzleLine joins them
            // with a space; the comparison after the paste therefore uses a space where this text
            // has a line break.
            ASSERT_TRUE(platformSetClipboardText((randomCells + "\n" + randomZones + "\n").c_str()));
            harness::pressKey(vkT);
        })
        .waitFor(onEntryBoard, "the entry board")
        .then([](Sudoku&) { pressWithControl('V'); })
        .then([](Sudoku& g) {
            const EntryBoard& board = g.entryScreen.board;
            EXPECT_EQ(board.kind, PuzzleKind::Random) << "the kind follows the pasted zones";
            EXPECT_EQ(formatPuzzleLine(board.givens, board.zones), randomCells + " " + randomZones);
            // Enter serves for both: the first press checks the pasted board, and since it passes,
            // the second asks to play it. With a game on hold, that brings up the question instead
            // of starting at once.
            harness::pressKey(harness::vkEnter); // check
            harness::pressKey(harness::vkEnter); // play
        })
        .waitFor(harness::dialogOpen, "the question before the kept game is replaced")
        .then([](Sudoku&) { harness::pressKey(harness::vkEscape); }) // no
        .waitFor(onEntryBoard, "the entry board after No")
        .then([&](Sudoku&) {
            EXPECT_EQ(keptBytes(), kept) << "No replaced the kept game";
            // Its effect is checked at the end of the test, where the reopened board must still
            // hold every pasted cell.
            harness::pressKey(vkDelete); // nothing selected: nothing emptied
            harness::pressKey(harness::vkEscape);
        })
        .waitFor([](Sudoku& g) { return g.state == StateMenu && !harness::openDialog(); }, "the menu again")
        .then([&](Sudoku& g) {
            g.playScreen.keptGameWriter.finish();
            EXPECT_TRUE(g.playScreen.gameOnHold) << "the kept game is no longer offered";
            EXPECT_EQ(keptBytes(), kept) << "the entry board changed the kept game";
            // The pasted zones made the board Random, so the profile is set to match before the
            // board is opened again. The contents are expected to survive for a matching kind;
            // nothing is claimed here for a different one.
            g.profile.kind = static_cast<int8_t>(PuzzleKind::Random);
            harness::pressKey(vkT);
        })
        .waitFor(onEntryBoard, "the entry board of the same kind")
        .then([](Sudoku& g) {
            EXPECT_EQ(formatPuzzleLine(g.entryScreen.board.givens, g.entryScreen.board.zones),
                      randomCells + " " + randomZones)
                << "Back lost what was on the board";
        });
    EXPECT_TRUE(run.play());
}

// Keys from a fresh Classic board with nothing focused or selected: the
// control focused after them, where the selection is, what the first cell
// holds, whether the board was checked and whether Back was acted on.
TEST(EntryScreen, TabAndTheArrowsReachEveryControlAndTheBoardKeepsItsKeys)
{
    harness::useOwnSettingsFolder("entry-focus");
    struct Key {
        int virtualKey;
        // Sent with the arrow keys: Windows sets this flag for the separate arrow keys and leaves
        // it clear for the same virtual keys on the numeric pad.
        bool extended;
        bool shift;
    };
    const Key tab{vkTab, false, false}, shiftTab{vkTab, false, true}, right{vkRight, true, false},
        down{vkDown, true, false}, up{vkUp, true, false}, enter{harness::vkEnter, false, false},
        space{harness::vkSpace, false, false}, seven{harness::vkDigit0 + 7, false, false};
    // Tab goes round all five controls, while Up and Down with a button focused go round the four
    // buttons: Up from Check (1) lands on Back (4), not on the board (0). In the Clear case,
    // Shift+Tab gives 4, Up gives 3, and Space empties the typed 7 but leaves the selection at {0,
    // 0}.
    const struct {
        const char* what;
        std::vector<Key> keys;
        int focused; // -1: none; 0 the board, 1 Check, 2 Play, 3 Clear, 4 Back
        KtPoint selected;
        int firstCell;
        bool checked;
        bool back;
    } cases[] = {
        {"no key", {}, -1, {-1, -1}, 0, false, false},
        {"Tab focuses the board", {tab}, 0, {-1, -1}, 0, false, false},
        {"Tab again to Check", {tab, tab}, 1, {-1, -1}, 0, false, false},
        {"Shift+Tab to Back", {shiftTab}, 4, {-1, -1}, 0, false, false},
        {"Down along the buttons", {tab, tab, down}, 2, {-1, -1}, 0, false, false},
        {"Up wraps the buttons", {tab, tab, up}, 4, {-1, -1}, 0, false, false},
        {"Tab wraps to the board", {shiftTab, tab}, 0, {-1, -1}, 0, false, false},
        {"arrows on the board move the selection", {tab, right, down}, 0, {0, 1}, 0, false, false},
        {"a digit types with a button focused", {right, tab, tab, seven}, 1, {0, 0}, 7, false, false},
        {"Enter on Check checks", {tab, tab, enter}, 1, {-1, -1}, 0, true, false},
        {"Enter on a greyed Play does nothing", {tab, tab, down, enter}, 2, {-1, -1}, 0, false, false},
        {"Space on Clear empties the board", {right, seven, shiftTab, up, space}, 3, {0, 0}, 0, false, false},
        {"Space on Back goes back", {shiftTab, space}, 4, {-1, -1}, 0, false, true},
    };
    ScriptedRun run;
    for (const auto& c : cases) {
        // Capturing c by reference is sound because it names an element of cases, which lives
        // until after play(), and not a copy made for this turn of the loop.
        run.then([&c](Sudoku& g) {
               // The cases share one run, so each starts by setting the board, focus and state
               // afresh; otherwise a selection, digit or focus left by the case before would alter
               // the result. The entry state is set directly, without going through the menu.
               startEntry(g.entryScreen.board, PuzzleKind::Classic, randomBelow);
               g.entryScreen.opened = true;
               g.entryScreen.focus.clear();
               g.state = StateEntry;
               harness::gameChanged();
               for (const Key& key : c.keys) {
                   PlatformMessage pressed = keyDownMessage(key.virtualKey, key.extended);
                   pressed.shift = key.shift;
                   harness::post(pressed);
                   harness::post(keyUpMessage(key.virtualKey, key.extended));
               }
           })
            .then([&c](Sudoku& g) {
                const EntryBoard& board = g.entryScreen.board;
                EXPECT_EQ(g.entryScreen.focus.focused(), c.focused) << c.what;
                EXPECT_TRUE(board.selectedCell.x == c.selected.x && board.selectedCell.y == c.selected.y)
                    << c.what << ": the selection is at " << board.selectedCell.x << ", " << board.selectedCell.y;
                EXPECT_EQ(board.givens[0], c.firstCell) << c.what;
                EXPECT_EQ(board.checked, c.checked) << c.what;
                EXPECT_EQ(g.state, c.back ? StateMenu : StateEntry) << c.what;
            });
    }
    EXPECT_TRUE(run.play());
}

} // namespace
