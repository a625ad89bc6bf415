// The solve loop: the exact completion count first, then the easiest step
// again and again until the board is full.
#include "puzzle/logic_solver.h"

#include "puzzle/candidate_grid.h"
#include "puzzle/house_map.h"
#include "puzzle/solution_counter.h"
#include "puzzle/step_finder.h"

SolveReport solvePuzzle(const int32_t zones[cellCount], const int32_t givens[cellCount], bool keepSteps)
{
    SolveReport report;
    const int completions = countCompletions(zones, givens, 2, report.solution);
    if (completions != 1) {
        report.outcome = completions == 0 ? SolveOutcome::NoSolution : SolveOutcome::SeveralSolutions;
        return report;
    }
    report.outcome = SolveOutcome::Solved;
    const HouseMap houses(zones);
    CandidateGrid grid(houses, givens);
    SolvingStep step;
    // Every step places or removes at least one candidate, so this ends.
    while (findNextStep(grid, report.solution, step)) {
        if (step.technique > report.grade)
            report.grade = step.technique;
        grid.apply(step);
        if (keepSteps)
            report.steps.push_back(std::move(step));
    }
    return report;
}
