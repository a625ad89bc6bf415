// Tests of the technique ladder on small fixtures: an empty board, where no
// technique applies, shaped by taking candidates away until exactly one
// pattern stands; the step found must be that technique with exactly the
// eliminations the pattern allows. Also the guess at the ladder's end.
#include "puzzle/candidate_grid.h"
#include "puzzle/house_map.h"
#include "puzzle/step_finder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Shapes candidates by hand, runs the step finder on the result and compares the step it returns
// with one worked out beforehand. A ShapedBoard starts with nine candidates in each cell and can
// only lose them, so the shaping calls come first and the search then reads the grid. expectStep
// takes the step from the board, turns its cell numbers back into columns and rows and compares
// sets of Candidate, which std::set keeps in the order defined here. The expected sets are written
// out or built with crossing and except.
struct Candidate {
    int x, y, digit;
    bool operator<(const Candidate& o) const { return std::tie(x, y, digit) < std::tie(o.x, o.y, o.digit); }
    bool operator==(const Candidate& o) const { return x == o.x && y == o.y && digit == o.digit; }
};

// Numbers the boxes 1 to 9 from left to right, then downwards: cell (4, 4) gives 3 * 1 + 1 + 1 =
// 5, cell (8, 0) gives 0 + 2 + 1 = 3.
void classicZones(int32_t zones[cellCount])
{
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y)
            zones[cellIndex(x, y)] = 3 * (y / 3) + x / 3 + 1;
}

// A shaped empty board: `keep` lists cells and the only digits they keep;
// `lines` takes a digit from whole rows except some columns.
class ShapedBoard {
public:
    explicit ShapedBoard(const int32_t* zoneLayout = nullptr)
    {
        if (zoneLayout)
            std::copy(zoneLayout, zoneLayout + cellCount, zones);
        else
            classicZones(zones);
        houses = new HouseMap(zones);
        // Zeros stand for cells without a given digit, so the shaping methods begin with the full
        // set of candidates.
        const int32_t empty[cellCount] = {};
        grid = new CandidateGrid(*houses, empty);
    }
    ~ShapedBoard()
    {
        // The board owns both objects. The grid was built from the map, so it is deleted first.
        delete grid;
        delete houses;
    }

    // The cell keeps only these digits.
    void keep(int x, int y, std::initializer_list<int> digits)
    {
        // A listed digit that is already gone does not come back. A cell left with one candidate
        // is not filled in; it remains for the search to find.
        for (int d = 1; d <= 9; ++d)
            if (std::find(digits.begin(), digits.end(), d) == digits.end())
                grid->eliminate(cellIndex(x, y), d);
    }
    // Row y keeps `digit` only in the given columns.
    void rowKeeps(int y, int digit, std::initializer_list<int> columns)
    {
        for (int x = 0; x < 9; ++x)
            if (std::find(columns.begin(), columns.end(), x) == columns.end())
                grid->eliminate(cellIndex(x, y), digit);
    }
    void columnKeeps(int x, int digit, std::initializer_list<int> rows)
    {
        for (int y = 0; y < 9; ++y)
            if (std::find(rows.begin(), rows.end(), y) == rows.end())
                grid->eliminate(cellIndex(x, y), digit);
    }
    void remove(int x, int y, int digit) { grid->eliminate(cellIndex(x, y), digit); }

    // The null solution leaves the guess out, so a step found here comes from a technique. EXPECT
    // is needed because a failing ASSERT returns without a value, which a function with a result
    // does not allow.
    SolvingStep nextStep() const
    {
        SolvingStep step;
        EXPECT_TRUE(findNextStep(*grid, nullptr, step)) << "no step found";
        return step;
    }

    int32_t zones[cellCount];
    HouseMap* houses;
    CandidateGrid* grid;
};

std::set<Candidate> eliminationsOf(const SolvingStep& step)
{
    std::set<Candidate> found;
    // Undoes cellIndex, which counts down each column in turn: cell 38 is x = 4, y = 2.
    for (const CellDigit& e : step.eliminations)
        found.insert({e.cell / 9, e.cell % 9, e.digit});
    return found;
}

// The lines 0-8 but the given ones.
std::vector<int> except(std::initializer_list<int> left)
{
    std::vector<int> rest;
    for (int i = 0; i < 9; ++i)
        if (std::find(left.begin(), left.end(), i) == left.end())
            rest.push_back(i);
    return rest;
}

// Every (x, y) of the columns and rows given, with the digits.
std::set<Candidate> crossing(const std::vector<int>& xs, const std::vector<int>& ys, std::initializer_list<int> digits)
{
    std::set<Candidate> set;
    for (int x : xs)
        for (int y : ys)
            for (int d : digits)
                set.insert({x, y, d});
    return set;
}

void expectStep(const ShapedBoard& board, Technique technique, const std::set<Candidate>& eliminations)
{
    const SolvingStep step = board.nextStep();
    EXPECT_EQ(techniqueName(step.technique), std::string(techniqueName(technique)));
    EXPECT_TRUE(step.placements.empty());
    EXPECT_EQ(eliminationsOf(step), eliminations);
    // The set has already merged repeated entries, so the length of the step's own list is what
    // reveals them.
    EXPECT_EQ(step.eliminations.size(), eliminations.size()) << "an elimination is listed twice";
}

TEST(TechniqueLadder, AnEmptyBoardOffersNoLogicalStep)
{
    ShapedBoard board;
    SolvingStep step;
    EXPECT_FALSE(findNextStep(*board.grid, nullptr, step));
}

TEST(TechniqueLadder, SinglesPlaceTheirDigit)
{
    ShapedBoard naked;
    naked.keep(4, 4, {7});
    SolvingStep step = naked.nextStep();
    EXPECT_EQ(step.technique, Technique::NakedSingle);
    ASSERT_EQ(step.placements.size(), 1u);
    EXPECT_EQ(step.placements[0], (CellDigit{cellIndex(4, 4), 7}));

    ShapedBoard hidden;
    // Digit 4 has one place left in column 2, yet cell (2, 6) still holds nine candidates, so it
    // is no naked single. Its row and box have other places for 4, which makes the column the
    // house to report.
    hidden.columnKeeps(2, 4, {6});
    step = hidden.nextStep();
    EXPECT_EQ(step.technique, Technique::HiddenSingle);
    ASSERT_EQ(step.placements.size(), 1u);
    EXPECT_EQ(step.placements[0], (CellDigit{cellIndex(2, 6), 4}));
    EXPECT_EQ(step.houses, std::vector<uint8_t>{columnHouse(2)});
}

TEST(TechniqueLadder, PointingInABoxClearsTheRestOfItsRow)
{
    ShapedBoard board;
    for (int x = 0; x < 3; ++x)
        for (int y = 1; y < 3; ++y)
            board.remove(x, y, 5);
    // Leaves 5 in (0, 0) and (1, 0) of the box. Two places must remain, since one alone would be a
    // hidden single.
    board.remove(2, 0, 5);
    expectStep(board, Technique::LockedCandidates, crossing({3, 4, 5, 6, 7, 8}, {0}, {5}));
}

// Rows as zones, but the last cells of the first two rows swapped between
// zones 1 and 2: zone 1 is row 0 without (8, 0), plus (8, 1).
TEST(TechniqueLadder, LockedCandidatesWorkForAnyZoneShape)
{
    int32_t zones[cellCount];
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y)
            zones[cellIndex(x, y)] = y + 1;
    zones[cellIndex(8, 0)] = 2;
    zones[cellIndex(8, 1)] = 1;
    ShapedBoard board(zones);
    // Zone 1 now has 5 in row 0 alone, so (8, 0), the cell of that row in zone 2, loses it. Row 1
    // and zone 2 would clear the same cell, which is why the houses are checked too: zone 1 and
    // row 0 are the pair expected.
    board.remove(8, 1, 5);
    const SolvingStep step = board.nextStep();
    EXPECT_EQ(step.technique, Technique::LockedCandidates);
    EXPECT_EQ(eliminationsOf(step), (std::set<Candidate>{{8, 0, 5}}));
    EXPECT_EQ(step.houses, (std::vector<uint8_t>{zoneHouse(1), rowHouse(0)}));
}

TEST(TechniqueLadder, NakedSubsetsClearTheirDigitsFromTheRestOfTheHouse)
{
    ShapedBoard pair;
    pair.keep(0, 0, {1, 2});
    // Columns 0 and 4 lie in different boxes, so the row is the one house the pair shares.
    pair.keep(4, 0, {1, 2});
    expectStep(pair, Technique::NakedPair, crossing({1, 2, 3, 5, 6, 7, 8}, {0}, {1, 2}));

    // No cell holds all three digits, and two of the cells together already hold three, so no pair
    // stands in the way.
    ShapedBoard triple;
    triple.keep(0, 0, {1, 2});
    triple.keep(4, 0, {2, 3});
    triple.keep(8, 0, {1, 3});
    expectStep(triple, Technique::NakedTriple, crossing({1, 2, 3, 5, 6, 7}, {0}, {1, 2, 3}));

    // The digits form a ring, 12, 23, 34, 41: whichever three cells are taken hold four digits, so
    // no smaller subset comes first.
    ShapedBoard quad;
    quad.keep(0, 0, {1, 2});
    quad.keep(3, 0, {2, 3});
    quad.keep(6, 0, {3, 4});
    quad.keep(8, 0, {4, 1});
    expectStep(quad, Technique::NakedQuad, crossing({1, 2, 4, 5, 7}, {0}, {1, 2, 3, 4}));
}

TEST(TechniqueLadder, HiddenSubsetsClearEveryOtherDigitFromTheirCells)
{
    const std::initializer_list<int> columns[] = {{0, 4}, {0, 4, 8}, {0, 3, 6, 8}};
    const Technique techniques[] = {Technique::HiddenPair, Technique::HiddenTriple, Technique::HiddenQuad};
    for (int size = 2; size <= 4; ++size) {
        SCOPED_TRACE(size);
        ShapedBoard board;
        std::set<Candidate> expected;
        // Digits 1 to size are confined to as many cells of row 0. The columns span several boxes,
        // or the digits would also be locked in one. For size 2, cells (0, 0) and (4, 0) each lose
        // 3 to 9, 14 eliminations in all.
        for (int d = 1; d <= size; ++d)
            board.rowKeeps(0, d, columns[size - 2]);
        for (int x : columns[size - 2])
            for (int d = size + 1; d <= 9; ++d)
                expected.insert({x, 0, d});
        expectStep(board, techniques[size - 2], expected);
    }
}

TEST(TechniqueLadder, FishClearTheirDigitFromTheCoverLines)
{
    ShapedBoard xWing;
    xWing.rowKeeps(0, 5, {1, 6});
    xWing.rowKeeps(4, 5, {1, 6});
    expectStep(xWing, Technique::XWing, crossing({1, 6}, except({0, 4}), {5}));

    // Each row has two of the three columns and no two rows have the same two, so there is no
    // X-wing inside.
    ShapedBoard swordfish;
    swordfish.rowKeeps(0, 5, {1, 4});
    swordfish.rowKeeps(3, 5, {4, 7});
    swordfish.rowKeeps(6, 5, {1, 7});
    expectStep(swordfish, Technique::Swordfish, crossing({1, 4, 7}, except({0, 3, 6}), {5}));

    // Whichever three of these rows are taken, they spread over all four columns, so no swordfish
    // is found first.
    ShapedBoard jellyfish;
    jellyfish.rowKeeps(0, 5, {0, 3});
    jellyfish.rowKeeps(2, 5, {3, 6});
    jellyfish.rowKeeps(4, 5, {6, 1});
    jellyfish.rowKeeps(6, 5, {0, 1, 3});
    expectStep(jellyfish, Technique::Jellyfish, crossing({0, 1, 3, 6}, except({0, 2, 4, 6}), {5}));
}

TEST(TechniqueLadder, WingsClearTheSharedDigitFromCellsSeeingEveryWing)
{
    ShapedBoard xyWing;
    // If the pivot (4, 4) is 1, then (4, 0) is 3; if it is 2, then (0, 4) is 3. Cell (0, 0) sees
    // both wings and so cannot be 3.
    xyWing.keep(4, 4, {1, 2});
    xyWing.keep(4, 0, {1, 3});
    xyWing.keep(0, 4, {2, 3});
    expectStep(xyWing, Technique::XYWing, {{0, 0, 3}});

    ShapedBoard xyzWing;
    // The pivot can be 3 itself, so a cleared cell must see it as well as both wings. That leaves
    // column 4 inside the middle box.
    xyzWing.keep(4, 4, {1, 2, 3});
    xyzWing.keep(4, 0, {1, 3});
    xyzWing.keep(3, 3, {2, 3});
    expectStep(xyzWing, Technique::XYZWing, {{4, 3, 3}, {4, 5, 3}});
}

TEST(TechniqueLadder, ChainsClearWhatWouldExcludeBothEnds)
{
    // Two columns holding 5 twice, joined in row 6: a skyscraper.
    ShapedBoard xChain;
    // Row 6 takes one 5, so (0, 1) or (4, 2) must hold another. Cells (4, 1) and (0, 2) see both
    // ends too, but lost their 5 in the shaping.
    xChain.columnKeeps(0, 5, {1, 6});
    xChain.columnKeeps(4, 5, {2, 6});
    expectStep(xChain, Technique::XChain, {{3, 1, 5}, {5, 1, 5}, {1, 2, 5}, {2, 2, 5}});

    ShapedBoard xyChain;
    // If (0, 0) is not 1 it is 2, which makes (4, 0) 3, (4, 4) 4 and (8, 4) 1. One end is 1 either
    // way, so the cells seeing both ends lose it.
    xyChain.keep(0, 0, {1, 2});
    xyChain.keep(4, 0, {2, 3});
    xyChain.keep(4, 4, {3, 4});
    xyChain.keep(8, 4, {4, 1});
    expectStep(xyChain, Technique::XYChain, {{8, 0, 1}, {0, 4, 1}});

    // Two two-candidate cells far apart, joined by the only two places of 2
    // in column 4.
    ShapedBoard alternating;
    // If (0, 0) is 2, then (4, 0) is not, (4, 5) is 2 and (8, 5) must be 1. The links in column 4
    // pass through cells with many candidates, which an XY-chain cannot use.
    alternating.keep(0, 0, {1, 2});
    alternating.keep(8, 5, {1, 2});
    alternating.columnKeeps(4, 2, {0, 5});
    expectStep(alternating, Technique::AlternatingChain, {{8, 0, 1}, {0, 5, 1}});
}

// A search that found nothing remembers it; a removal that makes a new
// two-candidate cell or a new pair of places must still bring the pattern
// it completes to light.
TEST(TechniqueLadder, APatternCompletedAfterAFruitlessSearchIsFound)
{
    struct Case {
        const char* name;
        void (*before)(ShapedBoard&);
        void (*completing)(ShapedBoard&);
        Technique technique;
        std::set<Candidate> eliminations;
    };
    const Case cases[] = {
        {"xy-wing, new wing cell", [](ShapedBoard& b) { b.keep(4, 4, {1, 2}), b.keep(4, 0, {1, 3}); },
         [](ShapedBoard& b) { b.keep(0, 4, {2, 3}); }, Technique::XYWing, {{0, 0, 3}}},
        {"xyz-wing, new pivot", [](ShapedBoard& b) { b.keep(4, 0, {1, 3}), b.keep(3, 3, {2, 3}); },
         [](ShapedBoard& b) { b.keep(4, 4, {1, 2, 3}); }, Technique::XYZWing, {{4, 3, 3}, {4, 5, 3}}},
        {"x-chain, new pair of places", [](ShapedBoard& b) { b.columnKeeps(0, 5, {1, 6}); },
         [](ShapedBoard& b) { b.columnKeeps(4, 5, {2, 6}); }, Technique::XChain,
         {{3, 1, 5}, {5, 1, 5}, {1, 2, 5}, {2, 2, 5}}},
        {"xy-chain, new last cell",
         [](ShapedBoard& b) { b.keep(0, 0, {1, 2}), b.keep(4, 0, {2, 3}), b.keep(4, 4, {3, 4}); },
         [](ShapedBoard& b) { b.keep(8, 4, {4, 1}); }, Technique::XYChain, {{8, 0, 1}, {0, 4, 1}}},
        {"alternating chain, new pair of places", [](ShapedBoard& b) { b.keep(0, 0, {1, 2}), b.keep(8, 5, {1, 2}); },
         [](ShapedBoard& b) { b.columnKeeps(4, 2, {0, 5}); }, Technique::AlternatingChain, {{8, 0, 1}, {0, 5, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShapedBoard board;
        c.before(board);
        SolvingStep step;
        // This search must run on the same grid as the next one, so that whatever it remembers is
        // still there when the last removals arrive.
        ASSERT_FALSE(findNextStep(*board.grid, nullptr, step)) << "a step before the pattern is complete";
        c.completing(board);
        expectStep(board, c.technique, c.eliminations);
    }
}

TEST(TechniqueLadder, TheGuessTakesTheSolutionDigitOfTheCellWithFewestCandidates)
{
    ShapedBoard board;
    // Three candidates against four in (6, 7) and nine elsewhere make (3, 2) the cell to guess.
    // The solution there is (3 * 2 + 0 + 3) % 9 + 1 = 1, one of the digits it keeps.
    board.keep(3, 2, {1, 2, 3});
    board.keep(6, 7, {4, 5, 6, 7});
    int32_t solution[cellCount];
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y)
            solution[cellIndex(x, y)] = (3 * (y % 3) + y / 3 + x) % 9 + 1;
    SolvingStep step;
    ASSERT_TRUE(findNextStep(*board.grid, solution, step));
    EXPECT_EQ(step.technique, Technique::Guess);
    ASSERT_EQ(step.placements.size(), 1u);
    EXPECT_EQ(step.placements[0].cell, cellIndex(3, 2));
    EXPECT_EQ(step.placements[0].digit, solution[cellIndex(3, 2)]);
}

} // namespace
