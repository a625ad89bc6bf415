// Tests of the board model: loading a generated puzzle into the cells and
// the clash, mark-clash and solved-board rules of checkBoard.
#include "puzzle/puzzle_model.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// A valid Classic grid: row y is the row 0 shifted by 3 (y mod 3) + y div 3.
int referenceDigit(int x, int y)
{
    // The row shifts are 0, 3, 6, 1, 4, 7, 2, 5, 8. All differ, so no column repeats a digit, and
    // the three rows of a band lie 3 apart, so no box does either. Cell (0, 3) gets (0 + 1 + 0) %
    // 9 + 1 = 2.
    return (3 * (y % 3) + y / 3 + x) % 9 + 1;
}

int boxOf(int x, int y)
{
    // Boxes count from 1, left to right and then down: (4, 7) gives 3 * 2 + 1 + 1 = 8.
    return 3 * (y / 3) + x / 3 + 1;
}

struct Place {
    int x, y, digit;
};
using Spot = std::pair<int, int>;
// One pencil mark: digit 1-9 noted in cell (x, y). Expected and found marks are compared as sets,
// which need the ordering to store them and the equality to compare them.
struct Mark {
    int x, y, digit;
    bool operator<(const Mark& o) const
    {
        return std::tie(x, y, digit) < std::tie(o.x, o.y, o.digit);
    }
    bool operator==(const Mark& o) const { return x == o.x && y == o.y && digit == o.digit; }
};

// GoogleTest finds this operator through the namespace of Mark and uses it to print readable marks
// when two sets differ.
std::ostream& operator<<(std::ostream& out, const Mark& m)
{
    return out << "mark " << m.digit << " at (" << m.x << ", " << m.y << ")";
}

// How the board is filled before a case's own changes are applied.
enum class Start {
    Empty,          // Classic boxes, no digits
    Reference,      // the reference grid, all entered by the player
    Swapped12,      // the reference grid with 1 and 2 exchanged, all but 1s and 2s given
};

// One board and the verdict expected for it. The changes are applied on top of the start in the
// order givens, entries, marks, zone moves. Both conflict sets are complete: a flag that is
// missing from them fails the case just as an absent one does.
struct BoardCase {
    const char* name;
    Start start;
    Difficulty difficulty;
    std::vector<Place> givens;
    std::vector<Place> entries; // 0 empties the cell
    std::vector<Mark> marks;
    // The cell and its new zone label; zones need not keep nine cells here.
    std::vector<std::pair<Spot, int>> zoneMoves;
    std::set<Spot> conflicts;
    std::set<Mark> markConflicts;
    bool solved;
};

// The positions isolate one rule at a time. The 8s at (2, 1) and (2, 7) share only a column, the
// 3s at (0, 0) and (1, 2) only a box. On Easy, the marks at (3, 0), (0, 6) and (1, 1) meet the 5
// through row, column and box, while (4, 4) shares none of them and the 6 is another digit. In the
// last case no digit clashes, but the empty cell keeps the board unsolved.
const BoardCase boardCases[] = {
    {"entry repeating a given flags both", Start::Empty, Difficulty::Easy,
     {{0, 0, 5}}, {{4, 0, 5}}, {}, {},
     {{0, 0}, {4, 0}}, {}, false},
    {"repeats in a column and a box", Start::Empty, Difficulty::Hard,
     {}, {{2, 1, 8}, {2, 7, 8}, {0, 0, 3}, {1, 2, 3}}, {}, {},
     {{2, 1}, {2, 7}, {0, 0}, {1, 2}}, {}, false},
    {"far-apart cells of one scattered zone clash", Start::Empty, Difficulty::Normal,
     {}, {{0, 0, 7}, {8, 8, 7}}, {}, {{{8, 8}, 1}},
     {{0, 0}, {8, 8}}, {}, false},
    {"marks clash with a placed digit on Easy", Start::Empty, Difficulty::Easy,
     {{0, 0, 5}}, {}, {{3, 0, 5}, {0, 6, 5}, {1, 1, 5}, {4, 4, 5}, {3, 0, 6}}, {},
     {}, {{3, 0, 5}, {0, 6, 5}, {1, 1, 5}}, false},
    {"marks clash with a placed digit on Normal", Start::Empty, Difficulty::Normal,
     {}, {{0, 0, 5}}, {{3, 0, 5}, {4, 4, 5}}, {},
     {}, {{3, 0, 5}}, false},
    {"no mark is flagged on Hard", Start::Empty, Difficulty::Hard,
     {{0, 0, 5}}, {}, {{3, 0, 5}, {0, 6, 5}, {1, 1, 5}}, {},
     {}, {}, false},
    {"marks under a digit are never flagged", Start::Empty, Difficulty::Easy,
     {}, {{0, 0, 5}, {5, 0, 3}}, {{5, 0, 5}}, {},
     {}, {}, false},
    {"a full grid without clash is solved", Start::Reference, Difficulty::Normal,
     {}, {}, {}, {},
     {}, {}, true},
    {"another valid completion of the givens is solved", Start::Swapped12, Difficulty::Hard,
     {}, {}, {}, {},
     {}, {}, true},
    // (1, 0) and (0, 3) hold the 2 that now repeats at (0, 0).
    {"one clash on a full grid is not solved", Start::Reference, Difficulty::Easy,
     {}, {{0, 0, 2}}, {}, {},
     {{0, 0}, {1, 0}, {0, 3}}, {}, false},
    {"removing the clashing digit clears both flags", Start::Reference, Difficulty::Easy,
     {}, {{0, 0, 0}}, {}, {},
     {}, {}, false},
};

class CheckBoard : public ::testing::TestWithParam<BoardCase> {};

// The test never fills model.solution, so a solved verdict has to come from the cells themselves.
// That matters for the exchanged grid, which is valid but differs from the reference.
TEST_P(CheckBoard, FlagsClashesAndJudgesTheBoard)
{
    const BoardCase& c = GetParam();
    PuzzleModel model;
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            Cell& cell = model.cell(x, y);
            cell.zone = static_cast<int8_t>(boxOf(x, y));
            int digit = referenceDigit(x, y);
            if (c.start == Start::Reference)
                cell.value = static_cast<int8_t>(digit);
            if (c.start == Start::Swapped12) {
                // Exchanging 1 and 2 everywhere keeps each row, column and box free of repeats.
                // Digits 3-9 become givens; the 1s and 2s count as the player's entries.
                cell.given = digit > 2;
                cell.value = static_cast<int8_t>(digit == 1 ? 2 : digit == 2 ? 1 : digit);
            }
            // Stale flags from an earlier check must not survive.
            cell.conflict = true;
            std::memset(cell.markConflicts, 1, sizeof cell.markConflicts);
        }
    }
    for (const Place& g : c.givens) {
        model.cell(g.x, g.y).value = static_cast<int8_t>(g.digit);
        model.cell(g.x, g.y).given = true;
    }
    // Entries overwrite the start grid, and a 0 empties the cell, as in the case that removes (0,
    // 0).
    for (const Place& e : c.entries)
        model.cell(e.x, e.y).value = static_cast<int8_t>(e.digit);
    // Marks are stored from index 0, so digit 5 sits in slot 4.
    for (const Mark& m : c.marks)
        model.cell(m.x, m.y).marks[m.digit - 1] = true;
    // Moves come after the boxes are laid out, or the boxes would overwrite them.
    for (const auto& move : c.zoneMoves)
        model.cell(move.first.first, move.first.second).zone = static_cast<int8_t>(move.second);

    EXPECT_EQ(model.checkBoard(c.difficulty), c.solved);

    // The flags of all 81 cells are gathered after the check, so leftover flags show up as extra
    // members of the sets.
    std::set<Spot> conflicts;
    std::set<Mark> markConflicts;
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            const Cell& cell = model.cell(x, y);
            if (cell.conflict)
                conflicts.insert({x, y});
            for (int d = 1; d <= 9; ++d)
                if (cell.markConflicts[d - 1])
                    markConflicts.insert({x, y, d});
        }
    }
    EXPECT_EQ(conflicts, c.conflicts);
    EXPECT_EQ(markConflicts, c.markConflicts);
}

INSTANTIATE_TEST_SUITE_P(Cases, CheckBoard, ::testing::ValuesIn(boardCases),
                         [](const ::testing::TestParamInfo<BoardCase>& info) {
                             // GoogleTest accepts no spaces or punctuation in these names, so only
                             // letters and digits are kept; case names must still differ after
                             // that. The cast matters because isalnum is undefined for negative
                             // char values.
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p)))
                                     name += *p;
                             return name;
                         });

// Shared by the two tests below, whose SCOPED_TRACE adds the index of the failing cell.
void expectNoMarksOrFlags(const Cell& cell)
{
    EXPECT_FALSE(cell.conflict);
    for (int k = 0; k < 9; ++k) {
        EXPECT_FALSE(cell.marks[k]) << "mark " << k + 1;
        EXPECT_FALSE(cell.markConflicts[k]) << "mark " << k + 1;
    }
}

TEST(PuzzleModel, LoadPuzzleCopiesZonesAndGivensOntoClearedCells)
{
    PuzzleModel model;
    // Every third cell is given, yet each cell has a solution digit. At i = 4 the solution is 8
    // and the given 0, so a load that copied the solution would be caught.
    for (int i = 0; i < cellCount; ++i) {
        model.zones[i] = i % 9 + 1;
        model.solution[i] = (i * 4) % 9 + 1;
        model.givens[i] = i % 3 == 0 ? model.solution[i] : 0;
        std::memset(&model.cells[i], 1, sizeof(Cell)); // leftovers of the last game
    }
    model.loadPuzzle();
    for (int i = 0; i < cellCount; ++i) {
        SCOPED_TRACE(i);
        const Cell& cell = model.cells[i];
        EXPECT_EQ(cell.zone, model.zones[i]);
        EXPECT_EQ(cell.value, model.givens[i]);
        EXPECT_EQ(cell.given, model.givens[i] != 0);
        expectNoMarksOrFlags(cell);
    }
}

TEST(PuzzleModel, ClearEntriesKeepsOnlyTheGivens)
{
    PuzzleModel model;
    for (int i = 0; i < cellCount; ++i) {
        // The fill must come first, since it overwrites the whole cell, including zone, value and
        // given. It leaves each mark and flag set, on givens too, so the clean-up is tested on
        // both sorts of cell.
        std::memset(&model.cells[i], 1, sizeof(Cell));
        model.cells[i].zone = static_cast<int8_t>(i % 9 + 1);
        model.cells[i].value = static_cast<int8_t>(i % 9 + 1);
        model.cells[i].given = i % 2 == 0;
    }
    model.clearEntries();
    for (int i = 0; i < cellCount; ++i) {
        SCOPED_TRACE(i);
        const Cell& cell = model.cells[i];
        EXPECT_EQ(cell.zone, i % 9 + 1);
        // Cell 2 is given and keeps its 3; cell 3 is an entry, so its 4 becomes 0.
        EXPECT_EQ(cell.value, cell.given ? i % 9 + 1 : 0);
        expectNoMarksOrFlags(cell);
    }
}

} // namespace
