// Tests of the entry board without a display: the check of what was typed
// (accepted, or each refusal with its words and the clashing cells it
// marks), typing and taking back givens by keys and presses, the zones of
// a fresh board of each kind and those of a pasted text.
#include "play/entry_board.h"

#include "base/kt_events.h"
#include "base/utilities.h"
#include "puzzle/puzzle_line.h"
#include "puzzle/zone_kind.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A Classic puzzle with one solution, graded Hidden single.
const std::string classic = "..6....4895.2..6.....1.59..62....38.....94.1.7....2...3..45.1.2.72......1..8.3.5.";
// A Random puzzle with its zones.
const std::string randomCells = "546.3.2.9.89213..76.8.5..2121546..9..971.2.5483.6.41.5.6..2.7387...4691.9.157834.";
// The nth character is the zone of the nth cell in reading order: the first row, 299999911, puts
// its first cell in zone 2, the next six in zone 9 and the last two in zone 1.
const std::string randomZones = "299999911299555911222755511227755561227776661337776661333448866334444888334448888";

// The board holding the cells of a line (row by row) on its zones.
EntryBoard boardOf(const std::string& cells, const std::string& zones = "")
{
    // A failed paste is reported with EXPECT, since ASSERT returns without a value and cannot
    // stand in a function that returns a board.
    EntryBoard board;
    std::string refusal;
    EXPECT_TRUE(pasteEntry(board, zones.empty() ? cells : cells + " " + zones, refusal)) << refusal;
    return board;
}

// The line with the cell of row, column (from 1) changed.
std::string with(std::string cells, int row, int column, char c)
{
    // Row 3, column 1 gives index 9 * 2 + 0 = 18, the first character of the third row. Rows and
    // columns count from 1 here, as in the messages, while cellIndex counts from 0.
    cells[9 * (row - 1) + column - 1] = c;
    return cells;
}

// The first n givens of the line kept, the rest open.
std::string firstGivens(const std::string& cells, int n)
{
    std::string kept = cells;
    // The dot is tested first, so n goes down for givens alone. With n = 2 the first two givens
    // see 2 and 1 and stay; the third sees 0 and is opened, like all after it.
    for (char& c : kept)
        if (c != '.' && n-- <= 0)
            c = '.';
    return kept;
}

// The line with every cell holding one of the digits opened.
std::string without(std::string cells, const std::string& digits)
{
    for (char& c : cells)
        if (digits.find(c) != std::string::npos)
            c = '.';
    return cells;
}

// The command is looked up on the board as it stands, because the same key can mean different
// things: Enter checks an unchecked board and plays an accepted one.
void press(EntryBoard& board, int code, bool ctrl = false)
{
    runEntryCommand(board, entryCommandForKey(board, code, ctrl));
}

// Some cases break more than one rule, and their messages fix which is named. The 5 typed in row 3
// also meets the 5 of row 2 in its box, yet the row is named. The board without a solution has
// nine givens, fewer than 17, yet is told of the missing solution: row 1 needs a 9 in its last
// cell, whose box already holds one. The 16 givens show eight digits, all but 7, so the rule on
// digits lets them through to the rule of 17.
TEST(EntryBoard, TheCheckAcceptsAPuzzleOrSaysWhyNotAndMarksTheClash)
{
    const struct {
        const char* what;
        EntryBoard board;
        std::string message;
        // A pair of -1 expects no marks, because the loop below compares it with indices from 0
        // up.
        int clash[2]; // cellIndex(x, y) of the two marked cells
    } cases[] = {
        {"one solution", boardOf(classic), "One solution: Classic (Normal). Needs: Hidden single. Press Play.",
         {-1, -1}},
        {"two 5s in row 3", boardOf(with(classic, 3, 1, '5')), "Not yet a puzzle: row 3 has two 5s.",
         {cellIndex(0, 2), cellIndex(5, 2)}},
        {"two 6s in a column", boardOf(with(classic, 9, 3, '6')), "Not yet a puzzle: column 3 has two 6s.",
         {cellIndex(2, 0), cellIndex(2, 8)}},
        {"two 8s in a zone", boardOf(with(randomCells, 1, 4, '8'), randomZones),
         "Not yet a puzzle: zone 9 has two 8s.", {cellIndex(1, 1), cellIndex(3, 0)}},
        {"no solution", boardOf("12345678.........9" + std::string(63, '.')),
         "Not yet a puzzle: the puzzle has no solution.", {-1, -1}},
        {"several solutions", boardOf(firstGivens(classic, 20)),
         "Not yet a puzzle: the puzzle has more than one solution.", {-1, -1}},
        {"nothing typed", boardOf(std::string(81, '.')),
         "Not yet a puzzle: too few givens: at least eight of the nine digits must be given (0 are).", {-1, -1}},
        {"a digit never given", boardOf(without(classic, "78")),
         "Not yet a puzzle: too few givens: at least eight of the nine digits must be given (7 are).", {-1, -1}},
        {"fewer than 17 givens", boardOf(firstGivens(classic, 16)),
         "Not yet a puzzle: too few givens: a Classic puzzle needs at least 17 (it has 16).", {-1, -1}},
    };
    // The case is copied, as the table is const and the check changes the board.
    for (auto c : cases) {
        EXPECT_EQ(entryMessage(c.board), "") << c.what << ": nothing is checked before Check";
        press(c.board, KeyEnter);
        EXPECT_EQ(entryMessage(c.board), c.message) << c.what;
        // rfind from position 0 finds only a prefix. The missing marks alone would not do: a
        // puzzle with several solutions has none either, and is not playable.
        EXPECT_EQ(entryPlayable(c.board), c.clash[0] < 0 && c.message.rfind("One", 0) == 0) << c.what;
        // Going through the whole board also catches a mark on a cell that has no part in the
        // clash.
        for (int i = 0; i < cellCount; ++i)
            EXPECT_EQ(entryClashAt(c.board, i), i == c.clash[0] || i == c.clash[1]) << c.what << ", cell " << i;
    }
}

// Entries are counted as they are made, because the undo steps at the end depend on the number:
// choosing a digit and moving the selection add none, while each emptying of a filled cell adds
// one.
TEST(EntryBoard, GivensAreTypedByKeysAndPressesAndTakenBack)
{
    EntryBoard board;
    startEntry(board, PuzzleKind::Classic, randomBelow);
    press(board, Key0 + 5);
    EXPECT_EQ(board.selectedNumber, 5) << "without a selection a digit only chooses";
    EXPECT_EQ(formatGrid(board.givens), std::string(81, '.'));

    press(board, KeyRight); // the first arrow selects the top-left cell
    press(board, KeyRight);
    press(board, Key0 + 3);
    press(board, KeyDown);
    press(board, KeyPad0 + 7);
    EXPECT_EQ(board.givens[cellIndex(0, 0)], 0);
    EXPECT_EQ(board.givens[cellIndex(1, 0)], 3) << "the first arrow selects, the next one moves";
    EXPECT_EQ(board.givens[cellIndex(1, 1)], 7);
    EXPECT_EQ(board.selectedNumber, 7);

    // The chosen number is still the 7 typed last, so the press needs no digit key.
    runEntryCommand(board, entryCommandForPress(board, 8, 8));
    EXPECT_EQ(board.givens[cellIndex(8, 8)], 7) << "a press places the chosen number";
    runEntryCommand(board, entryCommandForPress(board, 8, 8));
    EXPECT_EQ(board.givens[cellIndex(8, 8)], 0) << "the same number again empties the cell";
    // The press also selected the cell (8, 8), so Up leads to (8, 7).
    press(board, KeyUp);
    press(board, Key0 + 4);
    press(board, KeyDelete);
    EXPECT_EQ(board.givens[cellIndex(8, 7)], 0) << "Delete empties the selected cell";
    press(board, Key0 + 2);
    press(board, KeyBackspace);
    EXPECT_EQ(board.givens[cellIndex(8, 7)], 0) << "Backspace empties the selected cell";

    // Eight entries so far; Ctrl+Z and Z take them back, newest first, with
    // the selection each found.
    press(board, KeyZ, true);
    EXPECT_EQ(board.givens[cellIndex(8, 7)], 2);
    press(board, KeyZ);
    // The second undo took the 2 away; this one takes back the Delete, which returns the 4.
    press(board, KeyZ, true);
    EXPECT_EQ(board.givens[cellIndex(8, 7)], 4);
    EXPECT_TRUE(board.selectedCell.x == 8 && board.selectedCell.y == 7);
    // These four take back the 4, the emptying of (8, 8), the 7 placed there and the 7 in (1, 1).
    // Only the 3 is left.
    for (int i = 0; i < 4; ++i)
        press(board, KeyZ, true);
    EXPECT_EQ(board.givens[cellIndex(1, 0)], 3);
    EXPECT_EQ(board.givens[cellIndex(1, 1)], 0);
    press(board, KeyZ, true);
    press(board, KeyZ, true); // nothing left to take back
    EXPECT_EQ(formatGrid(board.givens), std::string(81, '.'));
    EXPECT_TRUE(board.selectedCell.x == 1 && board.selectedCell.y == 0) << "the selection of the first entry";
}

TEST(EntryBoard, ClearEmptiesTheBoardAsOneEntryTakenBackWhole)
{
    EntryBoard board = boardOf(classic);
    // This 1 repeats the one at the foot of column 1, so the check that follows refuses the board;
    // clearing must drop a refused check as well.
    runEntryCommand(board, entryCommandForPress(board, 0, 0)); // a 1 where none stood
    press(board, KeyEnter);
    // The command is built by hand, with no cell and no number. The result tells whether the board
    // changed.
    ASSERT_TRUE(runEntryCommand(board, {EntryAction::Clear, KtPoint(-1, -1), 0, KtPoint()}));
    EXPECT_EQ(formatGrid(board.givens), std::string(81, '.'));
    EXPECT_FALSE(board.checked) << "the check outlived the clearing";
    // If this second clearing were kept as an entry, the first undo below would take back only
    // that and leave the board empty.
    EXPECT_FALSE(runEntryCommand(board, {EntryAction::Clear, KtPoint(-1, -1), 0, KtPoint()}))
        << "an empty board was cleared again";
    press(board, KeyZ);
    EXPECT_EQ(formatGrid(board.givens), "1" + classic.substr(1)) << "one undo takes the whole clearing back";
    press(board, KeyZ);
    EXPECT_EQ(formatGrid(board.givens), classic) << "the entry before it is taken back on its own";
}

TEST(EntryBoard, EnterChecksThenPlaysAndAChangeUndoesTheCheck)
{
    EntryBoard board = boardOf(classic);
    EXPECT_EQ(entryCommandForKey(board, KeyEnter, false).action, EntryAction::Check);
    press(board, KeyEnter);
    ASSERT_TRUE(entryPlayable(board));
    // The check holds its own givens and kind, and they must be those of the board it accepted.
    EXPECT_EQ(formatGrid(board.check.givens), classic);
    EXPECT_EQ(board.check.kind, PuzzleKind::Classic);
    EXPECT_EQ(entryCommandForKey(board, KeyPadEnter, false).action, EntryAction::Play);
    // The press fills the open first cell, which is enough to turn Enter from Play back to Check.
    runEntryCommand(board, entryCommandForPress(board, 0, 0));
    EXPECT_FALSE(entryPlayable(board)) << "a puzzle changed since its check is not played";
    EXPECT_EQ(entryMessage(board), "");
    EXPECT_EQ(entryCommandForKey(board, KeyEnter, false).action, EntryAction::Check);
    EXPECT_EQ(entryCommandForKey(board, KeyEscape, false).action, EntryAction::Back);
    // The letter codes follow one another from KeyA, so the distance between the characters gives
    // the code of V.
    EXPECT_EQ(entryCommandForKey(board, KeyA + ('V' - 'A'), true).action, EntryAction::Paste);
}

TEST(EntryBoard, AFreshBoardHasTheZonesOfItsKind)
{
    for (const PuzzleKind kind : {PuzzleKind::Classic, PuzzleKind::Random, PuzzleKind::Chaos}) {
        // Seeding anew for each kind makes its zones the same on every run, whatever the kinds
        // before it drew.
        seedRandom(5);
        EntryBoard board;
        startEntry(board, kind, randomBelow);
        EXPECT_EQ(board.kind, kind);
        EXPECT_EQ(zoneSizeRefusal(board.zones), "") << puzzleKindName(kind);
        // The kind is worked out from the zones alone, so a board that carries the right kind on
        // the wrong zones fails here.
        EXPECT_EQ(kindOfZones(board.zones), kind) << puzzleKindName(kind);
        EXPECT_EQ(formatGrid(board.givens), std::string(81, '.')) << puzzleKindName(kind);
    }
}

TEST(EntryBoard, APastedTextBringsItsGivensAndZonesOrIsRefused)
{
    EntryBoard board;
    startEntry(board, PuzzleKind::Classic, randomBelow);
    // Without a press first, the test for an empty history below would hold even if a paste left
    // the history alone.
    runEntryCommand(board, entryCommandForPress(board, 4, 4));
    std::string refusal;
    // Cells and zones are parted by a line break here and by a space in the refused texts; both
    // forms are read.
    ASSERT_TRUE(pasteEntry(board, randomCells + "\n" + randomZones, refusal)) << refusal;
    EXPECT_EQ(board.kind, PuzzleKind::Random) << "the kind follows the zones";
    EXPECT_EQ(formatPuzzleLine(board.givens, board.zones), randomCells + " " + randomZones);
    EXPECT_TRUE(board.history.empty()) << "a paste is not taken back entry by entry";

    // Changing the first zone digit from 2 to 3 leaves zone 2 with 8 cells and zone 3 with 10; the
    // refusal names zone 2.
    const struct {
        const char* what;
        std::string text;
        std::string refusal;
    } refused[] = {
        {"prose", "Here is a puzzle", "no puzzle in the text"},
        {"zones of other sizes", randomCells + " " + with(randomZones, 1, 1, '3'), "zone 2 has 8 cells, not nine"},
    };
    for (const auto& c : refused) {
        EXPECT_FALSE(pasteEntry(board, c.text, refusal)) << c.what;
        EXPECT_EQ(refusal, c.refusal) << c.what;
        EXPECT_EQ(formatPuzzleLine(board.givens, board.zones), randomCells + " " + randomZones)
            << c.what << ": the board changed";
    }
    // Givens that clash are brought all the same: the check names them.
    ASSERT_TRUE(pasteEntry(board, with(classic, 3, 1, '5'), refusal)) << refusal;
    // The board was Random until now: a text without zones brings back the Classic ones and does
    // not keep those of the paste before.
    EXPECT_EQ(board.kind, PuzzleKind::Classic);
}

} // namespace
