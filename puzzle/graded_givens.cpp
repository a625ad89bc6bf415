// Thinning a solution to a puzzle of few givens and grading it.
#include "puzzle/graded_givens.h"

#include "puzzle/candidate_grid.h"
#include "puzzle/house_map.h"
#include "puzzle/logic_solver.h"
#include "puzzle/solution_counter.h"
#include "puzzle/step_finder.h"
#include "puzzle/technique_finders.h"

#include <algorithm>

namespace {

// The cells in random order (a Fisher-Yates shuffle).
void shuffleCells(int (&cells)[cellCount], RandomSource random)
{
    for (int i = 0; i < cellCount; ++i)
        cells[i] = i;
    for (int i = cellCount - 1; i > 0; --i)
        std::swap(cells[i], cells[random(i + 1)]);
}

// The hardest technique of a solve without a guess, using only singles when
// asked to; Guess when the solver gets stuck.
Technique logicalGrade(const HouseMap& houses, const int32_t givens[cellCount], bool singlesOnly)
{
    CandidateGrid grid(houses, givens);
    SolvingStep step;
    Technique grade = Technique::NakedSingle;
    while (!grid.solved()) {
        const bool found = singlesOnly
            ? findNakedSingle(grid, step) || (step = SolvingStep(), findHiddenSingle(grid, step))
            : findNextStep(grid, nullptr, step);
        if (!found)
            return Technique::Guess;
        grade = std::max(grade, step.technique);
        grid.apply(step);
        step = SolvingStep();
    }
    return grade;
}

// Takes away each given in turn and puts it back where `stillSound` says the
// puzzle needs it.
template <class StillSound>
void thinGivens(PuzzleModel& model, const int (&order)[cellCount], StillSound stillSound)
{
    for (int cell : order) {
        const int32_t digit = model.givens[cell];
        if (digit == 0)
            continue;
        model.givens[cell] = 0;
        if (!stillSound())
            model.givens[cell] = digit;
    }
}

} // namespace

bool thinGivensIntoBand(PuzzleModel& model, PuzzleKind kind, GradeBand band, RandomSource random)
{
    std::copy(model.solution, model.solution + cellCount, model.givens);
    int order[cellCount];
    shuffleCells(order, random);
    if (kind == PuzzleKind::Classic) {
        thinGivens(model, order, [&] { return countCompletions(model.zones, model.givens, 2) == 1; });
        return band.holds(solvePuzzle(model.zones, model.givens, false).grade);
    }
    // Singles first: they are quick, and most givens can go on their account.
    const HouseMap houses(model.zones);
    for (bool singlesOnly : {true, false})
        thinGivens(model, order, [&] { return logicalGrade(houses, model.givens, singlesOnly) != Technique::Guess; });
    return band.holds(logicalGrade(houses, model.givens, false));
}
