// What the board tells the player about the digits, without a display: how
// many of each digit are left to place, what each digit check flags, the
// way back to the last correct position, and the help each counts as.
#include "play/play_rules.h"

#include "play/digit_check.h"
#include "play/mark_keeping.h"
#include "play/puzzle_transfer.h"

#include "base/kt_events.h"
#include "base/utilities.h"
#include "puzzle/puzzle_generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

class DigitChecking : public ::testing::Test {
protected:
    void SetUp() override
    {
        seedRandom(11);
        PuzzleGenerator(game.puzzle, PuzzleKind::Classic, Difficulty::Easy, randomBelow).generate();
        game.puzzle.loadPuzzle();
        startPlay(game, Difficulty::Easy);
    }

    // The open cells whose solution is d.
    std::vector<KtPoint> openCellsOf(int d) const
    {
        std::vector<KtPoint> cells;
        for (int i = 0; i < cellCount; ++i)
            if (!game.puzzle.cells[i].given && game.puzzle.solution[i] == d)
                cells.push_back(KtPoint(i / boardSize, i % boardSize));
        return cells;
    }
    int givensOf(int d) const
    {
        int count = 0;
        for (const Cell& cell : game.puzzle.cells)
            count += cell.given && cell.value == d ? 1 : 0;
        return count;
    }
    void place(KtPoint cell, int d)
    {
        game.selectedNumber = d;
        pressCell(game, cell.x, cell.y, MouseLeft);
    }

    // An open cell and a digit that is not its solution's yet clashes with
    // nothing on the board as the puzzle starts.
    bool findQuietlyWrong(KtPoint& cell, int& digit) const
    {
        bool candidates[9];
        for (int i = 0; i < cellCount; ++i) {
            if (game.puzzle.cells[i].given)
                continue;
            candidatesOf(game.puzzle, i / boardSize, i % boardSize, candidates);
            for (int d = 1; d <= 9; ++d)
                if (candidates[d - 1] && d != game.puzzle.solution[i]) {
                    cell.set(i / boardSize, i % boardSize);
                    digit = d;
                    return true;
                }
        }
        return false;
    }
    // An open cell and a digit given in its row.
    void findClashing(KtPoint& cell, int& digit) const
    {
        for (int i = 0; i < cellCount; ++i) {
            if (game.puzzle.cells[i].given)
                continue;
            cell.set(i / boardSize, i % boardSize);
            for (int x = 0; x < boardSize; ++x)
                if (game.puzzle.cell(x, cell.y).given) {
                    digit = game.puzzle.cell(x, cell.y).value;
                    return;
                }
        }
    }
    int flaggedCells() const
    {
        int flagged = 0;
        for (const Cell& cell : game.puzzle.cells)
            flagged += cell.conflict ? 1 : 0;
        return flagged;
    }
    int flaggedMarks() const
    {
        int flagged = 0;
        for (const Cell& cell : game.puzzle.cells)
            for (bool mark : cell.markConflicts)
                flagged += mark ? 1 : 0;
        return flagged;
    }

    GameModel game;
};

// Each digit check, a placement of each kind, through the play rules: the
// cell flagged or not, and how many cells and marks the board flags in all.
TEST_F(DigitChecking, EachCheckFlagsWhatItShould)
{
    enum Placement { Right, QuietlyWrong, Clashing, ClashingMark };
    struct Case {
        const char* name;
        DigitCheck check;
        Placement placement;
        bool flagged;  // the cell (or its mark)
        int cells;     // flagged in all: the clash flags its given too
    };
    const Case cases[] = {
        {"clashes: a right digit", DigitCheck::Clashes, Right, false, 0},
        {"clashes: a wrong digit that clashes with nothing", DigitCheck::Clashes, QuietlyWrong, false, 0},
        {"clashes: a clash", DigitCheck::Clashes, Clashing, true, 2},
        {"clashes: a clashing mark", DigitCheck::Clashes, ClashingMark, true, 0},
        {"solution: a right digit", DigitCheck::Solution, Right, false, 0},
        {"solution: a wrong digit that clashes with nothing", DigitCheck::Solution, QuietlyWrong, true, 1},
        {"solution: a clash", DigitCheck::Solution, Clashing, true, 2},
        {"solution: a clashing mark", DigitCheck::Solution, ClashingMark, true, 0},
        {"off: a right digit", DigitCheck::Off, Right, false, 0},
        {"off: a wrong digit that clashes with nothing", DigitCheck::Off, QuietlyWrong, false, 0},
        {"off: a clash", DigitCheck::Off, Clashing, false, 0},
        {"off: a clashing mark", DigitCheck::Off, ClashingMark, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        game.options.check = c.check;
        KtPoint cell;
        int digit = 0;
        if (c.placement == QuietlyWrong) {
            ASSERT_TRUE(findQuietlyWrong(cell, digit));
        } else if (c.placement == Right) {
            findClashing(cell, digit);
            digit = game.puzzle.solution[cellIndex(cell.x, cell.y)];
        } else {
            findClashing(cell, digit);
        }
        game.selectedNumber = digit;
        pressCell(game, cell.x, cell.y, c.placement == ClashingMark ? MouseRight : MouseLeft);
        const Cell& at = game.puzzle.cell(cell.x, cell.y);
        ASSERT_EQ(c.placement == ClashingMark ? at.marks[digit - 1] : at.value == digit, true);
        EXPECT_EQ(c.placement == ClashingMark ? at.markConflicts[digit - 1] : at.conflict, c.flagged);
        EXPECT_EQ(flaggedCells(), c.cells);
        EXPECT_EQ(flaggedMarks(), c.placement == ClashingMark && c.flagged ? 1 : 0);
    }
}

// With checking off the full board shows its clashes, and whatever the
// check a board of the solution's digits is solved and one with a clash is
// not.
TEST_F(DigitChecking, EveryCheckKnowsASolvedBoardAndOffFlagsTheFullOne)
{
    for (DigitCheck check : {DigitCheck::Clashes, DigitCheck::Solution, DigitCheck::Off}) {
        SCOPED_TRACE(static_cast<int>(check));
        SetUp();
        game.options.check = check;
        KtPoint last(-1, -1);
        for (int i = 0; i < cellCount; ++i)
            if (!game.puzzle.cells[i].given)
                last.set(i / boardSize, i % boardSize);
        for (int i = 0; i < cellCount; ++i)
            if (!game.puzzle.cells[i].given && !(i / boardSize == last.x && i % boardSize == last.y))
                place(KtPoint(i / boardSize, i % boardSize), game.puzzle.solution[i]);
        const int right = game.puzzle.solution[cellIndex(last.x, last.y)];
        const int clash = right % 9 + 1;
        place(last, clash);
        EXPECT_FALSE(checkDigits(game)) << "a full board with a clash";
        EXPECT_TRUE(game.puzzle.cell(last.x, last.y).conflict) << "the full board's clash";
        game.selectedNumber = right;
        EXPECT_TRUE(pressCell(game, last.x, last.y, MouseLeft).solved);
        EXPECT_EQ(flaggedCells(), 0);
    }
}

// Nine less those on the board: givens, placements, clashing ones too, and
// never below nought however many stand there.
TEST_F(DigitChecking, DigitsLeftCountWhatTheBoardStillNeeds)
{
    for (int d = 1; d <= 9; ++d)
        EXPECT_EQ(digitsLeft(game.puzzle, d), 9 - givensOf(d)) << "digit " << d << " at the start";

    const std::vector<KtPoint> fives = openCellsOf(5), sixes = openCellsOf(6);
    ASSERT_GE(fives.size(), 2u);
    ASSERT_FALSE(sixes.empty());
    place(fives[0], 5);
    EXPECT_EQ(digitsLeft(game.puzzle, 5), 8 - givensOf(5)) << "a placement";
    place(sixes[0], 5);
    EXPECT_EQ(digitsLeft(game.puzzle, 5), 7 - givensOf(5)) << "a wrong 5 in a 6's cell";
    EXPECT_EQ(digitsLeft(game.puzzle, 6), 9 - givensOf(6)) << "the 6 is still to place";
    place(sixes[0], 5); // the same digit again empties the cell
    EXPECT_EQ(digitsLeft(game.puzzle, 5), 8 - givensOf(5)) << "an emptied cell";

    for (int i = 0; i < cellCount; ++i)
        if (!game.puzzle.cells[i].given)
            game.puzzle.cells[i].value = 5;
    EXPECT_EQ(digitsLeft(game.puzzle, 5), 0) << "more 5s than nine";
}

// Right digits, a wrong one, more right ones and marks, another wrong one
// and more: going back undoes to just before the first wrong digit, counts
// as help, and Redo goes forward again step by step; with nothing wrong it
// changes nothing, yet still counts.
TEST_F(DigitChecking, BackToTheLastCorrectPositionUndoesPastEveryWrongTurnAndRedoComesBack)
{
    std::vector<KtPoint> rights;
    for (int i = 0; i < cellCount && rights.size() < 5; ++i)
        if (!game.puzzle.cells[i].given)
            rights.push_back(KtPoint(i / boardSize, i % boardSize));
    KtPoint wrong;
    int wrongDigit = 0;
    ASSERT_TRUE(findQuietlyWrong(wrong, wrongDigit));
    KtPoint second;
    int secondDigit = 0;
    findClashing(second, secondDigit);
    auto solutionAt = [&](KtPoint cell) { return game.puzzle.solution[cellIndex(cell.x, cell.y)]; };
    std::vector<KtPoint> others;
    for (const KtPoint& cell : rights)
        if (!(cell.x == wrong.x && cell.y == wrong.y) && !(cell.x == second.x && cell.y == second.y))
            others.push_back(cell);
    ASSERT_GE(others.size(), 3u);

    place(others[0], solutionAt(others[0]));
    const size_t correctDepth = game.history.undoableCount();
    Cell correct[cellCount];
    std::copy(game.puzzle.cells, game.puzzle.cells + cellCount, correct);
    place(wrong, wrongDigit);
    place(others[1], solutionAt(others[1]));
    game.selectedNumber = solutionAt(others[2]);
    pressCell(game, others[2].x, others[2].y, MouseRight); // a mark
    place(second, secondDigit);
    place(others[2], solutionAt(others[2]));
    const size_t fullDepth = game.history.undoableCount();
    ASSERT_TRUE(anyWrongDigit(game.puzzle));
    EXPECT_TRUE(filesBestTime(game));

    backToLastCorrect(game);
    EXPECT_FALSE(anyWrongDigit(game.puzzle));
    EXPECT_EQ(game.history.undoableCount(), correctDepth) << "not the last correct position";
    for (int i = 0; i < cellCount; ++i)
        EXPECT_EQ(game.puzzle.cells[i].value, correct[i].value) << "cell " << i;
    EXPECT_TRUE(game.helpUsed(HelpBackToCorrect));
    EXPECT_FALSE(filesBestTime(game)) << "going back is help";

    size_t redone = 0;
    Command redo;
    redo.name = PlayCommand::Redo;
    for (; game.history.canRedo() && redone < fullDepth; ++redone)
        runCommand(game, redo);
    EXPECT_EQ(redone, fullDepth - correctDepth) << "Redo goes forward step by step";
    EXPECT_EQ(game.puzzle.cell(wrong.x, wrong.y).value, wrongDigit);
    EXPECT_EQ(game.puzzle.cell(others[2].x, others[2].y).value, solutionAt(others[2]));

    // Nothing wrong: nothing undone, but it is help all the same.
    SetUp();
    place(others[0], solutionAt(others[0]));
    EXPECT_FALSE(backToLastCorrect(game).solved);
    EXPECT_EQ(game.puzzle.cell(others[0].x, others[0].y).value, solutionAt(others[0]));
    EXPECT_TRUE(game.history.canUndo());
    EXPECT_TRUE(game.helpUsed(HelpBackToCorrect));
}

// B asks the screen (which asks the player) and changes nothing itself; a
// board checked against the solution counts as help from its first check,
// the other checks do not.
TEST_F(DigitChecking, BIsTheScreensQuestionAndTheSolutionCheckIsHelp)
{
    KtPoint wrong;
    int digit = 0;
    ASSERT_TRUE(findQuietlyWrong(wrong, digit));
    place(wrong, digit);
    EXPECT_EQ(pressKey(game, KeyB).command, PlayCommand::BackToCorrect);
    EXPECT_EQ(game.puzzle.cell(wrong.x, wrong.y).value, digit) << "B went back without the question";
    EXPECT_FALSE(game.helpUsed());

    for (DigitCheck check : {DigitCheck::Clashes, DigitCheck::Off, DigitCheck::Solution}) {
        SetUp();
        game.options.check = check;
        place(wrong, game.puzzle.solution[cellIndex(wrong.x, wrong.y)]);
        EXPECT_EQ(game.helpUsed(HelpSolutionCheck), check == DigitCheck::Solution) << static_cast<int>(check);
        EXPECT_EQ(filesBestTime(game), check != DigitCheck::Solution) << static_cast<int>(check);
    }
}

} // namespace
