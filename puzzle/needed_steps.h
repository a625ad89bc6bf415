// The way to the next digit a logical solver places, cut down to what that
// digit needs: of the steps that only remove candidates before it, those
// whose removals it rests on, and those these rest on in turn, each with
// only the removals that matter, in the order they were found.
#pragma once

#include "puzzle/candidate_grid.h"
#include "puzzle/solving_step.h"

#include <cstdint>
#include <vector>

// The needed removing steps from `grid` on, then the step that places; empty
// when the grid is solved (or, without a solution to guess from, when no
// technique applies). `solution` as findNextStep takes it.
std::vector<SolvingStep> stepsToNextPlacement(const CandidateGrid& grid, const int32_t* solution);
