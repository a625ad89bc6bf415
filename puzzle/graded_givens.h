// Givens chosen for a grade: a full solution is thinned to a puzzle in which
// every given is needed, and the puzzle is kept only when the logical solver
// solves it without a guess and its hardest step lies in the level's band.
#pragma once

#include "puzzle/levels.h"
#include "puzzle/puzzle_generator.h"

// On the model's zones and solution, visits the cells in random order and
// takes away every given the puzzle can do without, then grades what is
// left; model.givens holds it. Classic boards keep a given when the puzzle
// would have a second completion without it. Other kinds keep one when the
// logical solver would need a guess without it (a solve without one also
// proves a single completion): on their zones an exact count of a thin
// puzzle can take half a second, a logical solve a few milliseconds.
// Answers whether the grade lies in the band.
bool thinGivensIntoBand(PuzzleModel& model, PuzzleKind kind, GradeBand band, RandomSource random);
