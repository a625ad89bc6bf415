// Walks the solver to its next placement, then back from it: a removing step
// stays when it removes a candidate that a later kept step (or the placement)
// needs gone. Then each kept removal is tried without.
#include "puzzle/needed_steps.h"

#include "puzzle/step_finder.h"
#include "puzzle/step_reliance.h"

#include <algorithm>
#include <cstddef>

namespace {

// The step's removals that `gone` asks for.
std::vector<CellDigit> neededRemovals(const SolvingStep& step, const CandidateMask& gone)
{
    std::vector<CellDigit> needed;
    for (const CellDigit& removal : step.eliminations)
        if (gone.has(removal))
            needed.push_back(removal);
    return needed;
}

// Whether the steps, each with the removals it keeps, still hold one after
// the other from `start`, and so the last one, which places.
bool stillHold(const std::vector<SolvingStep>& steps, const CandidateGrid& start)
{
    CandidateGrid grid = start;
    for (const SolvingStep& step : steps) {
        if (!stepHolds(step, grid))
            return false;
        grid.apply(step);
    }
    return true;
}

// A removal kept because a link or a house it lies on was the first choice
// may be needless when another choice holds already: each removal in turn is
// left out, and stays out when the steps still hold without it. A step left
// with no removals goes.
void dropNeedlessRemovals(std::vector<SolvingStep>& steps, const CandidateGrid& start)
{
    for (size_t k = 0; k + 1 < steps.size(); ++k) {
        std::vector<CellDigit>& removals = steps[k].eliminations;
        for (size_t r = 0; r < removals.size();) {
            const CellDigit removal = removals[r];
            removals.erase(removals.begin() + static_cast<std::ptrdiff_t>(r));
            if (stillHold(steps, start))
                continue;
            removals.insert(removals.begin() + static_cast<std::ptrdiff_t>(r), removal);
            ++r;
        }
    }
    steps.erase(std::remove_if(steps.begin(), steps.end() - 1,
                               [](const SolvingStep& step) { return step.eliminations.empty(); }),
                steps.end() - 1);
}

} // namespace

std::vector<SolvingStep> stepsToNextPlacement(const CandidateGrid& grid, const int32_t* solution)
{
    std::vector<SolvingStep> removing;
    std::vector<CandidateGrid> before; // the grid each removing step was found on
    CandidateGrid now = grid;
    SolvingStep placing;
    // Every step removes a candidate, so this ends.
    while (true) {
        if (!findNextStep(now, solution, placing))
            return {};
        if (!placing.placements.empty())
            break;
        before.push_back(now);
        now.apply(placing);
        removing.push_back(std::move(placing));
    }
    CandidateMask gone;
    addCandidatesRelied(placing, now, grid, gone);
    std::vector<SolvingStep> kept{std::move(placing)};
    for (size_t k = removing.size(); k-- > 0;) {
        std::vector<CellDigit> needed = neededRemovals(removing[k], gone);
        if (needed.empty())
            continue;
        addCandidatesRelied(removing[k], before[k], grid, gone);
        removing[k].eliminations = std::move(needed);
        kept.push_back(std::move(removing[k]));
    }
    std::vector<SolvingStep> steps(kept.rbegin(), kept.rend());
    dropNeedlessRemovals(steps, grid);
    return steps;
}
