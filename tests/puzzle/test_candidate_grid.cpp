// Tests of the solver's board: the counts it keeps as candidates go (the
// places of each digit in each house, the houses where a digit has two
// places, the cells with one, two and three candidates) must agree with the candidates
// themselves after every step of whole solves of every kind.
#include "puzzle/candidate_grid.h"

#include "base/utilities.h"
#include "puzzle/house_map.h"
#include "puzzle/logic_solver.h"
#include "puzzle/puzzle_generator.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The first count that disagrees with the candidates, or "".
std::string disagreement(const CandidateGrid& grid)
{
    const HouseMap& houses = grid.houses();
    for (int d = 1; d <= boardSize; ++d)
        for (int house = 0; house < houseCount; ++house) {
            const int places = (grid.cellsWith(d) & houses.cells[house]).count();
            if (grid.placesIn(house, d) != places)
                return "places of " + std::to_string(d) + " in house " + std::to_string(house);
            if ((grid.housesWithTwoPlaces(d) >> house & 1) != (places == 2 ? 1u : 0u))
                return "two places of " + std::to_string(d) + " in house " + std::to_string(house);
        }
    CellSet singles, pairs, triples;
    for (int cell : grid.openCells()) {
        if (__builtin_popcount(grid.candidates(cell)) == 1)
            singles.add(cell);
        if (__builtin_popcount(grid.candidates(cell)) == 2)
            pairs.add(cell);
        if (__builtin_popcount(grid.candidates(cell)) == 3)
            triples.add(cell);
    }
    if (singles != grid.oneCandidateCells())
        return "the one-candidate cells";
    if (pairs != grid.twoCandidateCells())
        return "the two-candidate cells";
    if (triples != grid.threeCandidateCells())
        return "the three-candidate cells";
    return "";
}

TEST(CandidateGrid, ItsCountsFollowEveryPlacementAndRemoval)
{
    static PuzzleModel model;
    for (PuzzleKind kind : {PuzzleKind::Classic, PuzzleKind::Random, PuzzleKind::Chaos}) {
        seedRandom(5200 + static_cast<int>(kind));
        for (int n = 0; n < 5; ++n) {
            PuzzleGenerator(model, kind, Difficulty::Extreme, randomBelow).generate();
            const SolveReport report = solvePuzzle(model.zones, model.givens, true);
            const HouseMap houses(model.zones);
            CandidateGrid grid(houses, model.givens);
            ASSERT_EQ(disagreement(grid), "") << "on the givens";
            for (const SolvingStep& step : report.steps) {
                grid.apply(step);
                ASSERT_EQ(disagreement(grid), "") << "after a " << techniqueName(step.technique);
            }
        }
    }
}

} // namespace
