// A step told in one plain-English sentence, for a hint that teaches:
// "Hidden single: 4 fits nowhere else in this column." The sentence speaks of
// "this cell", "these rows" and so on, meaning the cells and houses of the
// step, which the hint shows on the board.
#pragma once

#include "puzzle/puzzle_model.h"
#include "puzzle/solving_step.h"

#include <string>

// Zones are called boxes in a Classic puzzle.
std::string describeStep(const SolvingStep& step, PuzzleKind kind);
