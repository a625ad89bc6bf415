// The technique ladder, easiest first, and the guess at its end.
#include "puzzle/step_finder.h"

#include "puzzle/technique_finders.h"

namespace {

using Finder = bool (*)(const CandidateGrid&, SolvingStep&);

// Finds the next step by trying the finders in this order and keeping the first success, so the
// order of the table decides which technique is reported. Subsets and fish share one finder per
// family, called with sizes 2, 3 and 4. When the whole ladder fails, guess takes a digit from the
// known solution, if there is one.
constexpr Finder ladder[] = {
    findNakedSingle,
    findHiddenSingle,
    findLockedCandidates,
    [](const CandidateGrid& grid, SolvingStep& step) { return findNakedSubset(grid, 2, step); },
    [](const CandidateGrid& grid, SolvingStep& step) { return findHiddenSubset(grid, 2, step); },
    [](const CandidateGrid& grid, SolvingStep& step) { return findNakedSubset(grid, 3, step); },
    [](const CandidateGrid& grid, SolvingStep& step) { return findHiddenSubset(grid, 3, step); },
    [](const CandidateGrid& grid, SolvingStep& step) { return findNakedSubset(grid, 4, step); },
    [](const CandidateGrid& grid, SolvingStep& step) { return findHiddenSubset(grid, 4, step); },
    [](const CandidateGrid& grid, SolvingStep& step) { return findFish(grid, 2, step); },
    [](const CandidateGrid& grid, SolvingStep& step) { return findFish(grid, 3, step); },
    [](const CandidateGrid& grid, SolvingStep& step) { return findFish(grid, 4, step); },
    findXYWing,
    findXYZWing,
    findXChain,
    findXYChain,
    findAlternatingChain,
};
// With 18 techniques this demands 17 finders. It checks the number only; the order has to be kept
// by hand.
static_assert(sizeof ladder / sizeof ladder[0] == techniqueCount - 1, "every technique but the guess has a finder");

// The open cell with the fewest candidates (the lowest index among equals)
// takes its solution digit.
void guess(const CandidateGrid& grid, const int32_t* solution, SolvingStep& step)
{
    // Needs an open cell, which is why findNextStep returns early on a solved grid. The strict
    // comparison below keeps the earlier cell on a tie.
    int chosen = grid.openCells().first();
    for (int cell : grid.openCells())
        if (bitCount(grid.candidates(cell)) < bitCount(grid.candidates(chosen)))
            chosen = cell;
    step.technique = Technique::Guess;
    step.placements.push_back({static_cast<uint8_t>(chosen), static_cast<uint8_t>(solution[chosen])});
    // The pattern shows all candidates of the cell, although just one of them is placed.
    addCandidates(step.pattern, grid, CellSet::single(chosen), allCandidates);
    step.digits = grid.candidates(chosen);
}

} // namespace

bool findNextStep(const CandidateGrid& grid, const int32_t* solution, SolvingStep& step)
{
    step = SolvingStep();
    if (grid.solved())
        return false;
    for (Finder find : ladder) {
        if (find(grid, step))
            return true;
        // Finders append to the step's lists, so anything a failed one left behind must not reach
        // the next.
        step = SolvingStep();
    }
    // Tested after the ladder, so a caller without a solution still gets the logical steps.
    if (solution == nullptr)
        return false;
    guess(grid, solution, step);
    return true;
}
