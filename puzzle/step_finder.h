// The next step of a logical solve: the easiest technique that places or
// removes something on the board, and a guess when none does.
#pragma once

#include "puzzle/candidate_grid.h"
#include "puzzle/solving_step.h"

#include <cstdint>

// The easiest step on the grid, into `step` (which is cleared first).
// Without a logical step it guesses: on the open cell with the fewest
// candidates it places the solution's digit (`solution`, index
// cellIndex(x, y)); with no solution given it answers false instead. The
// grid's digits and candidates should agree with that solution. Answers
// false also when the grid is solved.
bool findNextStep(const CandidateGrid& grid, const int32_t* solution, SolvingStep& step);
