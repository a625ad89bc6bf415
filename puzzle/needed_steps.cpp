// Walks the solver to its next placement, then back from it: a removing step
// stays when it removes a candidate that a later kept step (or the placement)
// needs gone.
#include "puzzle/needed_steps.h"

#include "puzzle/step_finder.h"
#include "puzzle/step_reliance.h"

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
    return std::vector<SolvingStep>(kept.rbegin(), kept.rend());
}
