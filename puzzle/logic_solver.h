// Solves a puzzle the way a player would, one logical step at a time, and
// grades it by the hardest technique it needed.
#pragma once

#include "puzzle/puzzle_model.h"
#include "puzzle/solving_step.h"

#include <cstdint>
#include <vector>

enum class SolveOutcome {
    Solved,           // exactly one completion
    SeveralSolutions, // more than one
    NoSolution,       // none, also when givens clash
};

struct SolveReport {
    SolveOutcome outcome = SolveOutcome::NoSolution;
    // For a solved puzzle: the hardest technique of its steps (naked single
    // for a board that needed none), the solution, and the steps when asked
    // for, each the easiest one on the board it was found on.
    Technique grade = Technique::NakedSingle;
    int32_t solution[cellCount] = {};
    std::vector<SolvingStep> steps;
};

// Zones 1-9 with nine cells each; givens 0 (open) or 1-9; both index
// cellIndex(x, y).
SolveReport solvePuzzle(const int32_t zones[cellCount], const int32_t givens[cellCount], bool keepSteps);
