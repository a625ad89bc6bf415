// The steps a hint shows on its way to a digit: each one the digit needs,
// in the order it needs them, and nothing it does not; and the reasons a
// single's last stage rings. A table of boards with the hint each must
// give, and the property over whole games of generated puzzles.
#include "play/hint.h"
#include "tests/play/stage_checks.h"

#include "base/utilities.h"
#include "puzzle/candidate_grid.h"
#include "puzzle/house_map.h"
#include "puzzle/levels.h"
#include "puzzle/logic_solver.h"
#include "puzzle/puzzle_generator.h"
#include "puzzle/puzzle_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

std::string cellName(int cell) { return "r" + std::to_string(cell % 9 + 1) + "c" + std::to_string(cell / 9 + 1); }

std::string candidates(const char* sign, const std::vector<CellDigit>& list)
{
    std::string text;
    for (const CellDigit& c : list)
        text += " " + std::string(sign) + cellName(c.cell) + ":" + std::to_string(c.digit);
    return text;
}

// "technique -r8c8:6 | hidden-single r6c8=6 -r8c8:6 (r9c1:6 r7c7:6)": each
// stage with its removals, the last with its placement and the digits it
// rings (but the placed candidate itself).
std::string told(const Hint& hint)
{
    std::string text;
    for (const HintStage& stage : hint.stages) {
        if (!text.empty())
            text += " | ";
        text += techniqueName(stage.technique);
        if (&stage == &hint.stages.back())
            text += " " + cellName(hint.placements.at(0).cell) + "=" + std::to_string(hint.placements.at(0).digit);
        text += candidates("-", stage.removals);
        if (&stage == &hint.stages.back()) {
            std::vector<CellDigit> rings;
            for (const CellDigit& reason : stage.reasons)
                if (!(reason == hint.placements.at(0)))
                    rings.push_back(reason);
            text += " (" + candidates("", rings).substr(rings.empty() ? 0 : 1) + ")";
        }
    }
    return text;
}

// A board from its line, its solution found by the solver.
PuzzleModel boardOf(const std::string& line)
{
    const PuzzleLine read = parsePuzzleLine(line);
    EXPECT_TRUE(read.valid) << read.reason;
    PuzzleModel board;
    std::memcpy(board.zones, read.zones, sizeof board.zones);
    std::memcpy(board.givens, read.givens, sizeof board.givens);
    const SolveReport report = solvePuzzle(read.zones, read.givens, false);
    EXPECT_EQ(report.outcome, SolveOutcome::Solved);
    std::memcpy(board.solution, report.solution, sizeof board.solution);
    board.loadPuzzle();
    return board;
}

TEST(HintSteps, BoardsGiveTheStepsTheirDigitNeedsAndRingWhy)
{
    const std::string randomZones =
        " 111188882111888822131989422333999422539999422533344466553447466557777666555777766";
    const std::string hardClassic = ".28.3.5..........17.6.5.84.3......7....748.....4..1.28...2.3..4....8.......4.53..";
    struct Case {
        const char* what;
        std::string board;
        PuzzleKind kind;
        const char* hint;
        std::vector<uint8_t> houses; // of the last stage
    };
    const Case cases[] = {
        {"the 6 in its zone needs the 6s of its row gone, not the 8s of another row",
         "5.248..9...9562......7.95212.7.1.3.91932..87.95.3....24.192.6.7.24...9..6.5.9.2.4" + randomZones,
         PuzzleKind::Random, "locked-candidates -r8c8:6 -r8c9:6 | hidden-single r6c8=6 -r8c8:6 -r8c9:6 (r9c1:6 r7c7:6)",
         {zoneHouse(6)}},
        {"a hidden single rings the 8s that keep the rest of its box out", hardClassic, PuzzleKind::Classic,
         "hidden-single r2c4=8 (r5c6:8 r1c3:8 r8c5:8 r3c7:8)", {zoneHouse(2)}},
        {"two removals in turn, then the naked single shows its row, column and box",
         ".28.3.5.....8....17.6.5.84.3815..47....748...5743.1.28...2.3..4....8.......4.53..", PuzzleKind::Classic,
         "locked-candidates -r5c7:6 | locked-candidates -r5c7:9 | naked-single r5c7=1 -r5c7:6 -r5c7:9 "
         "(r6c8:2 r9c7:3 r5c5:4 r1c7:5 r5c4:7 r5c6:8)",
         {rowHouse(4), columnHouse(6), zoneHouse(6)}},
        {"an X-chain that rests on what an alternating chain removed comes after it",
         ".28.3.5.....8....17.6.5.84.3815..47....7481..5743.1.28...2.3..4..3.8.......4.53..",
         PuzzleKind::Classic,
         "alternating-chain -r8c9:7 | x-chain -r1c6:7 | hidden-single r1c9=7 -r1c6:7 (r3c1:7 r5c4:7 r4c8:7)",
         {rowHouse(0)}},
        {"a hidden single in a scattered zone rings the 1s that keep the zone's other cells out",
         "7..8....3.7.....694.2.3..51.8....37.62....138....935..8....5....1.2..7....1.68.47 "
         "122252683441481453361492793517487596856155929676596173314886126482982753377894793",
         PuzzleKind::Chaos, "hidden-single r2c6=1 (r5c7:1 r8c2:1 r9c3:1)", {zoneHouse(1)}},
    };
    for (const Case& c : cases) {
        const PuzzleModel board = boardOf(c.board);
        const Hint hint = findHint(board, c.kind);
        ASSERT_EQ(hint.kind, HintKind::Step) << c.what;
        EXPECT_EQ(told(hint), c.hint) << c.what;
        EXPECT_TRUE(hint.changed == CellSet::single(hint.placements.at(0).cell)) << c.what;
        EXPECT_EQ(hint.stages.back().houses, c.houses) << c.what;
    }
}

// The candidates of the board's digits, less the removals of the stages
// before the last but `left` (none for a null one).
CandidateGrid candidatesWithout(const HouseMap& houses, const PuzzleModel& board, const Hint& hint,
                                const CellDigit* left)
{
    int32_t digits[cellCount];
    for (int i = 0; i < cellCount; ++i)
        digits[i] = board.cells[i].value;
    CandidateGrid grid(houses, digits);
    for (size_t k = 0; k + 1 < hint.stages.size(); ++k)
        for (const CellDigit& removal : hint.stages[k].removals)
            if (left == nullptr || !(removal == *left))
                grid.eliminate(removal.cell, removal.digit);
    return grid;
}

// Whether the last stage's single holds on the grid: its cell has no other
// candidate, or its house no other place for its digit; a guess's cell has
// only the candidates it names to choose from.
bool singleHolds(const CandidateGrid& grid, const Hint& hint)
{
    const HintStage& last = hint.stages.back();
    const CellDigit placed = hint.placements.at(0);
    if (last.technique == Technique::NakedSingle)
        return grid.candidates(placed.cell) == digitBit(placed.digit);
    if (last.technique == Technique::HiddenSingle)
        return (grid.cellsWith(placed.digit) & grid.houses().cells[last.houses.at(0)]) == CellSet::single(placed.cell);
    unsigned named = 0;
    for (const CellDigit& reason : last.reasons)
        named |= digitBit(reason.digit);
    return grid.candidates(placed.cell) == named;
}

// Whether a removal can matter to a stage: it is in one of the stage's
// cells, or its digit is one of the stage's and its cell shares a house
// with one of the stage's cells.
bool touches(const CellDigit& removal, const HintStage& stage, const HouseMap& houses)
{
    for (const CellDigit& reason : stage.reasons)
        if (reason.cell == removal.cell
            || (reason.digit == removal.digit && houses.peers[reason.cell].has(removal.cell)))
            return true;
    return false;
}

// Every removal a hint shows is sound and bears on a later stage; the
// single follows once they are all made, and no longer follows without any
// one of those it rests on itself, which its stage crosses out again (and
// crosses out nothing else).
void expectEveryRemovalNeeded(const PuzzleModel& board, const Hint& hint, const HouseMap& houses)
{
    ASSERT_FALSE(hint.stages.empty());
    const std::string why = told(hint);
    EXPECT_TRUE(singleHolds(candidatesWithout(houses, board, hint, nullptr), hint)) << why;
    for (size_t k = 0; k + 1 < hint.stages.size(); ++k)
        for (const CellDigit& removal : hint.stages[k].removals) {
            ASSERT_NE(removal.digit, board.solution[removal.cell]) << why;
            bool bears = false;
            for (size_t later = k + 1; later < hint.stages.size() && !bears; ++later)
                bears = touches(removal, hint.stages[later], houses);
            EXPECT_TRUE(bears) << cellName(removal.cell) << ":" << int(removal.digit) << " in " << why;
        }
    const CandidateGrid made = candidatesWithout(houses, board, hint, nullptr);
    for (const CellDigit& removal : hint.stages.back().removals) {
        EXPECT_FALSE(made.has(removal.cell, removal.digit)) << why;
        EXPECT_FALSE(singleHolds(candidatesWithout(houses, board, hint, &removal), hint)) << why;
    }
}

std::string boardLine(const PuzzleModel& board)
{
    int32_t digits[cellCount];
    for (int i = 0; i < cellCount; ++i)
        digits[i] = board.cells[i].value;
    return formatPuzzleLine(digits, board.zones);
}

// The hint's stages played on the board's candidates, each checked before
// its removals are made, all but `left`; then the single. Whether every
// stage and the single held.
bool stagesLeadToTheSingle(const HouseMap& houses, const PuzzleModel& board, const Hint& hint, const CellDigit* left)
{
    int32_t digits[cellCount];
    for (int i = 0; i < cellCount; ++i)
        digits[i] = board.cells[i].value;
    CandidateGrid grid(houses, digits);
    for (size_t k = 0; k + 1 < hint.stages.size(); ++k) {
        if (!stageHolds(grid, hint.stages[k]))
            return false;
        for (const CellDigit& removal : hint.stages[k].removals)
            if (left == nullptr || !(removal == *left))
                grid.eliminate(removal.cell, removal.digit);
    }
    return singleHolds(grid, hint);
}

// The stages, each as its technique defines it, lead to the single, and
// without any one of their removals they no longer do.
void expectTheStagesNeeded(const PuzzleModel& board, const Hint& hint, const HouseMap& houses)
{
    const std::string why = told(hint);
    ASSERT_TRUE(stagesLeadToTheSingle(houses, board, hint, nullptr)) << why;
    for (size_t k = 0; k + 1 < hint.stages.size(); ++k)
        for (const CellDigit& removal : hint.stages[k].removals)
            EXPECT_FALSE(stagesLeadToTheSingle(houses, board, hint, &removal))
                << "without " << cellName(removal.cell) << ":" << int(removal.digit) << ", " << why << "\non the board " << boardLine(board);
}

// Whole games played hint by hint, on generated puzzles of every kind and
// difficulty, and on the same puzzles with a third of their givens taken
// away, which need many more removing steps. Each hint's digit is placed.
TEST(HintSteps, EveryRemovalShownIsNeededOverWholeGames)
{
    static PuzzleModel board;
    int removingStages = 0, longest = 0;
    for (int n = 0; n < 300; ++n) {
        const PuzzleKind kind = static_cast<PuzzleKind>(n % 3);
        seedRandom(9000 + n);
        PuzzleGenerator(board, kind, static_cast<Difficulty>(n / 3 % difficultyCount), randomBelow).generate();
        board.loadPuzzle();
        if (n % 2 == 1)
            for (int i = 0; i < cellCount; i += 3)
                board.cells[i] = Cell{board.cells[i].zone, 0, false, false, {}, {}, {}, {}, 0};
        const HouseMap houses(board.zones);
        for (int placed = 0; placed < cellCount; ++placed) {
            const Hint hint = findHint(board, kind);
            if (hint.kind == HintKind::None)
                break;
            ASSERT_EQ(hint.kind, HintKind::Step);
            expectEveryRemovalNeeded(board, hint, houses);
            expectTheStagesNeeded(board, hint, houses);
            removingStages += static_cast<int>(hint.stages.size()) - 1;
            longest = std::max(longest, static_cast<int>(hint.stages.size()));
            const CellDigit placement = hint.placements.at(0);
            ASSERT_EQ(placement.digit, board.solution[placement.cell]);
            board.cells[placement.cell].value = static_cast<int8_t>(placement.digit);
        }
        ASSERT_EQ(findHint(board, kind).kind, HintKind::None) << "game " << n << " was not solved by its hints";
    }
    EXPECT_GT(removingStages, 500) << "too few removing steps: the test proves little";
    EXPECT_GT(longest, 5);
}

} // namespace
