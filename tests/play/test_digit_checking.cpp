// What the board tells the player about the digits, without a display: how
// many of each digit are left to place.
#include "play/play_rules.h"

#include "base/kt_events.h"
#include "base/utilities.h"
#include "puzzle/puzzle_generator.h"

#include <gtest/gtest.h>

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

    GameModel game;
};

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

} // namespace
